#include "quorvel/foundation/QuorvelLibrary.h"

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

// Loads both bitmap files; answers the faults, if any, as one text.
std::optional<std::string> loadBitmapFiles() {
    std::string faults;
    auto attempt = [&faults](auto&& step) {
        try {
            step();
        } catch (const HostError& e) {
            if (!faults.empty()) faults += "; ";
            faults += e.what();
        }
    };
    attempt([] { BitmapDictionary::global()->addBitmaps("bitmaps.bdt"); });
    attempt([] { BitmapDictionary::global()->addSystemBitmaps("system.bdt"); });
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

std::optional<std::string> runSteps(const std::string& version, Color chiseledGray) {
    auto fault = loadBitmapFiles();
    Registry::global().atPut("QuorvelVersion", Value(version));
    ColorConstants::pool().atPut("ClrChiseledgray", chiseledGray);
    routeMessages();
    addWindowDefaultHandlers();
    return fault;
}

}  // namespace

void QuorvelLibrary::load() {
    loaded() = true;
    lastError() = runSteps(LoadVersion, LoadChiseledGray);
}

void QuorvelLibrary::ensureLoaded() {
    // A fresh host context starts with an empty registry: the library loads into it again.
    if (!loaded() || !Registry::global().includesKey("QuorvelVersion")) load();
}

void QuorvelLibrary::startUp(const std::string& version, Color chiseledGray) {
    if (auto fault = runSteps(version, chiseledGray)) throw HostError(*fault);
}

const std::optional<std::string>& QuorvelLibrary::startUpError() {
    return lastError();
}

}  // namespace quorvel
