/*
 * Keeps the named colours as an ordered list of name-colour pairs that every query scans from the
 * front. pool() answers one function-local instance, made on first use. The constructor fills it
 * through reset with the sixteen standard colours. atPut changes a present name in place and
 * appends a new one, so first-inserted order decides what keyAtValue answers.
 */
#include "quorvel/host/objects/ColorConstants.h"

#include "quorvel/host/objects/HostError.h"

namespace quorvel::host {

ColorConstants& ColorConstants::pool() {
    static ColorConstants instance;
    return instance;
}

ColorConstants::ColorConstants() {
    reset();
}

void ColorConstants::reset() {
    // Assigning replaces the whole list: names added by atPut are dropped and changed standard
    // values are restored.
    m_entries = {
        {"ClrBlack", ClrBlack},       {"ClrWhite", ClrWhite},
        {"ClrPalegray", ClrPalegray}, {"ClrDarkgray", ClrDarkgray},
        {"ClrRed", ClrRed},           {"ClrGreen", ClrGreen},
        {"ClrBlue", ClrBlue},         {"ClrYellow", ClrYellow},
        {"ClrCyan", ClrCyan},         {"ClrMagenta", ClrMagenta},
        {"ClrDarkred", ClrDarkred},   {"ClrDarkgreen", ClrDarkgreen},
        {"ClrDarkblue", ClrDarkblue}, {"ClrBrown", ClrBrown},
        {"ClrDarkcyan", ClrDarkcyan}, {"ClrDarkmagenta", ClrDarkmagenta},
    };
}

std::optional<Color> ColorConstants::lookup(const std::string& name) const {
    for (const auto& [key, value] : m_entries)
        if (key == name) return value;
    return std::nullopt;
}

Color ColorConstants::at(const std::string& name) const {
    if (auto value = lookup(name)) return *value;
    throw HostError::badValue("Unknown colour: " + ErrorText::brief(name));
}

void ColorConstants::atPut(const std::string& name, Color value) {
    for (auto& entry : m_entries) {
        if (entry.first == name) {
            entry.second = value;
            return;
        }
    }
    // A name reaches here only when absent, so each name appears once.
    m_entries.emplace_back(name, value);
}

bool ColorConstants::includesKey(const std::string& name) const {
    return lookup(name).has_value();
}

std::optional<std::string> ColorConstants::keyAtValue(Color value) const {
    // Scans in insertion order, so a value held by two names answers the earlier name.
    for (const auto& [key, entry] : m_entries)
        if (entry == value) return key;
    return std::nullopt;
}

}  // namespace quorvel::host
