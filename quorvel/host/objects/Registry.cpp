/*
 * Keeps two name-keyed maps in one process-wide instance: global values, and factories that build
 * objects of registered classes. Looking up a missing name answers an absent Value or nullptr
 * instead of failing. Storing under a name that is already present replaces the earlier entry.
 */
#include "quorvel/host/objects/Registry.h"

#include "quorvel/host/objects/Object.h"

namespace quorvel::host {

Registry& Registry::global() {
    // A function-local static, created on the first call and shared by every later caller.
    static Registry registry;
    return registry;
}

Value Registry::at(const std::string& name) const {
    auto it = m_globals.find(name);
    return it == m_globals.end() ? Value() : it->second;
}

void Registry::atPut(const std::string& name, Value value) {
    m_globals[name] = std::move(value);
}

bool Registry::includesKey(const std::string& name) const {
    return m_globals.count(name) != 0;
}

void Registry::removeKey(const std::string& name) {
    m_globals.erase(name);
}

void Registry::registerClass(const std::string& name, Factory factory) {
    m_classes[name] = std::move(factory);
}

void Registry::unregisterClass(const std::string& name) {
    m_classes.erase(name);
}

bool Registry::hasClass(const std::string& name) const {
    return m_classes.count(name) != 0;
}

std::vector<std::string> Registry::classNames() const {
    std::vector<std::string> names;
    // std::map iterates in key order, which is why the names come out sorted.
    for (const auto& entry : m_classes) names.push_back(entry.first);
    return names;
}

std::shared_ptr<Object> Registry::newInstanceOf(const std::string& name) const {
    auto it = m_classes.find(name);
    // Runs the factory afresh on every request.
    return it == m_classes.end() ? nullptr : it->second();
}

}  // namespace quorvel::host
