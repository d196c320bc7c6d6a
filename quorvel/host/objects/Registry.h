#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "quorvel/host/objects/Value.h"

namespace quorvel::host {

class Object;

// The host's global registry: globals by name (CPBitmapDict, QuorvelVersion, ...) and class
// factories by name (the builder's classes are found here when a pane asks for them).
class Registry {
public:
    using Factory = std::function<std::shared_ptr<Object>()>;

    static Registry& global();

    // The global's value, or absent.
    Value at(const std::string& name) const;
    void atPut(const std::string& name, Value value);
    bool includesKey(const std::string& name) const;
    void removeKey(const std::string& name);

    void registerClass(const std::string& name, Factory factory);
    void unregisterClass(const std::string& name);
    bool hasClass(const std::string& name) const;
    // The names of the registered classes, sorted.
    std::vector<std::string> classNames() const;
    // A new instance of the named class, or nullptr when no such class is registered.
    std::shared_ptr<Object> newInstanceOf(const std::string& name) const;

private:
    std::map<std::string, Value> m_globals;
    std::map<std::string, Factory> m_classes;
};

}  // namespace quorvel::host
