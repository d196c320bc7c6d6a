#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "quorvel/host/objects/Color.h"

namespace quorvel::host {

// The host's pool of named colours (ClrBlack, ClrWhite, ClrPalegray, ClrDarkgray, ...).
// Names keep their insertion order, so `keyAtValue` answers the first name given a value.
class ColorConstants {
public:
    // The pool of the current host context (CurrentInstance).
    static ColorConstants& pool();
    // A pool of the standard colours only.
    ColorConstants();

    // The colour of a name; HostError "Unknown colour: name" when the pool lacks it.
    Color at(const std::string& name) const;
    std::optional<Color> lookup(const std::string& name) const;
    void atPut(const std::string& name, Color value);
    bool includesKey(const std::string& name) const;
    // The first name holding the value, or nullopt.
    std::optional<std::string> keyAtValue(Color value) const;
    const std::vector<std::pair<std::string, Color>>& entries() const { return m_entries; }
    // Back to the host's standard colours only (tests use it to undo start-up additions).
    void reset();

private:
    std::vector<std::pair<std::string, Color>> m_entries;
};

// The standard colours, for C++ callers that need no lookup.
inline constexpr Color ClrBlack = rgb(0, 0, 0);
inline constexpr Color ClrWhite = rgb(255, 255, 255);
inline constexpr Color ClrPalegray = rgb(192, 192, 192);
inline constexpr Color ClrDarkgray = rgb(128, 128, 128);
inline constexpr Color ClrRed = rgb(255, 0, 0);
inline constexpr Color ClrGreen = rgb(0, 255, 0);
inline constexpr Color ClrBlue = rgb(0, 0, 255);
inline constexpr Color ClrYellow = rgb(255, 255, 0);
inline constexpr Color ClrCyan = rgb(0, 255, 255);
inline constexpr Color ClrMagenta = rgb(255, 0, 255);
inline constexpr Color ClrDarkred = rgb(128, 0, 0);
inline constexpr Color ClrDarkgreen = rgb(0, 128, 0);
inline constexpr Color ClrDarkblue = rgb(0, 0, 128);
inline constexpr Color ClrBrown = rgb(128, 128, 0);
inline constexpr Color ClrDarkcyan = rgb(0, 128, 128);
inline constexpr Color ClrDarkmagenta = rgb(128, 0, 128);

}  // namespace quorvel::host
