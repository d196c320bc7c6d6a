#pragma once

#include <string>
#include <vector>

namespace quorvel::host {

// Where the library finds its resource files (the bitmap dictionary files). An absolute path
// is used as it is. A relative name is looked up in a list of directories that depends on
// where the library's code runs from, the "module": the shared library file, or the program
// a static library is linked into (found with dladdr).
//
// A module inside the build tree (a test, the gallery, any program of the build) looks in:
//   1. the directory named by the environment variable QUORVEL_RESOURCES, when set;
//   2. the build tree's assets directory.
// Any other module is an installed copy, and looks in:
//   1. the installed data directory found relative to the module (<prefix>/share/quorvel
//      beside <prefix>/lib or <prefix>/bin), so that a prefix moved elsewhere still works;
//   2. the data directory of the installation the program was built against, when the
//      program says it (`builtAgainst`): find_package(Quorvel) compiles that line into every
//      program linked to Quorvel::panes, so a program anywhere finds the installation it
//      was built with, whatever prefix `cmake --install` was given;
//   3. the data directory of the prefix the library was configured for;
//   4. QUORVEL_RESOURCES, when set: files an application brings for what is not installed.
// An installed copy never reads a build tree's files, which may belong to another version.
class ResourcePath {
public:
    // The path of the first existing file for `fileName` in `searchDirectories`; HostError
    // naming the file and the directories searched when there is none.
    static std::string find(const std::string& fileName);
    // The same search in the given directories.
    static std::string find(const std::string& fileName, const std::vector<std::string>& directories);
    // The directories searched for relative names, in order, for the running library.
    static std::vector<std::string> searchDirectories();
    // The directories for a library whose module is the file `modulePath` (empty when
    // unknown: an installed copy with no directory of its own).
    static std::vector<std::string> searchDirectoriesFor(const std::string& modulePath);
    // The file holding the library's code, or the empty text when it cannot be told.
    static std::string modulePath();
    // Records the data directory of the installation the program was built against (see
    // the list above); the empty text forgets it. The program's start-up calls it.
    static void builtAgainst(const std::string& dataDirectory);
};

}  // namespace quorvel::host
