#include "quorvel/foundation/QuorvelLibrary.h"

#include <iostream>
#include <set>

#include "quorvel/host/graphics/BitmapDictionary.h"
#include "quorvel/host/objects/ColorConstants.h"
#include "quorvel/host/objects/HostError.h"
#include "quorvel/host/windows/MessageTable.h"
#include "quorvel/host/objects/Registry.h"
#include "quorvel/host/windows/Window.h"

namespace quorvel {

using namespace host;

namespace {

std::optional<std::string>& lastError() {
    static std::optional<std::string> error;
    return error;
}

bool& loaded() {
    static bool flag = false;
    return flag;
}

// Says a bitmap file's fault on standard error, once for each distinct fault while the
// program runs: the panes lose their arrows and check marks without it, and the library may
// be loaded again and again (every test does) with the same damaged file.
void sayOnce(const std::string& fileName, const std::string& fault) {
    static std::set<std::string> said;
    const std::string line = "quorvel: bitmap file " + fileName + " not loaded: " + fault;
    if (said.insert(line).second) std::cerr << line << std::endl;
}

// Loads both bitmap files; answers the faults, if any, as one text.
std::optional<std::string> loadBitmapFiles(bool sayFaults) {
    std::string faults;
    auto attempt = [&faults, sayFaults](const std::string& fileName, auto&& step) {
        try {
            step(fileName);
        } catch (const HostError& e) {
            if (!faults.empty()) faults += "; ";
            faults += e.what();
            if (sayFaults) sayOnce(fileName, e.what());
        }
    };
    attempt("bitmaps.bdt",
            [](const std::string& name) { BitmapDictionary::global()->addBitmaps(name); });
    attempt("system.bdt",
            [](const std::string& name) { BitmapDictionary::global()->addSystemBitmaps(name); });
    if (faults.empty()) return std::nullopt;
    return faults;
}

void addWindowDefaultHandlers() {
    auto absent = [](Object&, const MethodTable::Arguments&) { return Value(); };
    MethodTable& window = Window::classMethods();
    for (const char* selector : {"wmKeyup:with:", "wmGettext:with:", "wmUser99:with:"})
        window.add(selector, absent, QuorvelLibrary::HandlerMarker);
}

void routeMessages() {
    MessageTable& table = MessageTable::global();
    table.route(WM_NCHITTEST, "wmNchittest:with:");
    table.route(WM_KEYUP, "wmKeyup:with:");
    table.route(WM_GETTEXT, "wmGettext:with:");
    table.route(WM_USER + 99, "wmUser99:with:");
}

// `load` keeps a fault and says it; `startUp` throws it, which says it to its caller.
std::optional<std::string> runSteps(const std::string& version, Color chiseledGray,
                                    bool sayFaults) {
    auto fault = loadBitmapFiles(sayFaults);
    Registry::global().atPut("QuorvelVersion", Value(version));
    ColorConstants::pool().atPut("ClrChiseledgray", chiseledGray);
    routeMessages();
    addWindowDefaultHandlers();
    return fault;
}

}  // namespace

void QuorvelLibrary::load() {
    loaded() = true;
    lastError() = runSteps(LoadVersion, LoadChiseledGray, true);
}

void QuorvelLibrary::ensureLoaded() {
    if (!loaded()) load();
}

void QuorvelLibrary::startUp(const std::string& version, Color chiseledGray) {
    if (auto fault = runSteps(version, chiseledGray, false)) throw HostError(*fault);
}

const std::optional<std::string>& QuorvelLibrary::startUpError() {
    return lastError();
}

}  // namespace quorvel
