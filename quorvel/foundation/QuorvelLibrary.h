#pragma once

#include <optional>
#include <string>

#include "quorvel/host/objects/Color.h"

namespace quorvel {

/// The library's start-up. When the host loads the library (the first time a pane is made,
/// or when an application calls `load` itself) the start-up routine:
///   1. loads the named bitmaps of "bitmaps.bdt" into the global CPBitmapDict;
///   2. loads the system bitmaps of "system.bdt" into its system part;
///   3. sets the global QuorvelVersion;
///   4. puts the colour "ClrChiseledgray" into ColorConstants;
///   5. routes window messages 132, 257, 13 and 1123 to their handler names;
/// and adds the three default handlers wmKeyup:with:, wmGettext:with: and wmUser99:with: to
/// the host's Window class, each answering absent and marked "addedByVelk".
///
/// `CPSubPane initDLL` runs the same steps with its own version text and colour value.
class QuorvelLibrary {
public:
    /// The version text that `load` sets as QuorvelVersion.
    static constexpr const char* LoadVersion = "Quorvel Win32 1.10";
    /// The value `load` puts into ColorConstants as ClrChiseledgray.
    static constexpr host::Color LoadChiseledGray = -1;
    /// The version text that `CPSubPane initDLL` sets.
    static constexpr const char* InitDllVersion = "Quorvel Win32 1.2.0D";
    /// The value `CPSubPane initDLL` puts into ColorConstants as ClrChiseledgray (red, green,
    /// blue 224).
    static constexpr host::Color InitDllChiseledGray = 14737632;
    /// The marker of the default handlers the start-up adds to the host's Window class.
    static constexpr const char* HandlerMarker = "addedByVelk";

    /// The load-time start-up routine. A bitmap file that cannot be read does not stop the
    /// other steps; the fault is kept in `startUpError` and the dictionary keeps what it had,
    /// and it is said on standard error ("quorvel: bitmap file NAME not loaded: FAULT"), once
    /// for each distinct fault however often the library loads.
    static void load();
    /// Runs `load` unless it has run already in this process and the current host context's
    /// registry has its entries.
    static void ensureLoaded();
    /// The five steps with the given version text and colour value. Raises HostError (after
    /// doing the other steps) when a bitmap file cannot be read.
    static void startUp(const std::string& version, host::Color chiseledGray);
    /// What went wrong in the last `load`, if anything.
    static const std::optional<std::string>& startUpError();
};

}  // namespace quorvel
