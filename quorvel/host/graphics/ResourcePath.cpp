/*
 * Builds the ordered list of resource directories and searches it. modulePath finds the file
 * holding this code through dladdr. searchDirectoriesFor chooses either the build-tree list or the
 * installed list for that file, and find returns the first regular file the list yields. The only
 * shared state is the built-against directory set by builtAgainst; the environment variable is
 * read again on every search.
 */
#include "quorvel/host/graphics/ResourcePath.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "quorvel/host/objects/HostError.h"

namespace quorvel::host {

namespace fs = std::filesystem;

namespace {

// The build tree and the installed layout, as configured (see quorvel/CMakeLists.txt).
#ifndef QUORVEL_BUILD_TREE
#define QUORVEL_BUILD_TREE ""
#endif
#ifndef QUORVEL_BUILD_RESOURCE_DIR
// An unconfigured directory stays empty, which addOnce skips and isWithin never matches, so
// without a build tree the installed list is always used.
#define QUORVEL_BUILD_RESOURCE_DIR ""
#endif
#ifndef QUORVEL_INSTALL_RESOURCE_DIR
#define QUORVEL_INSTALL_RESOURCE_DIR ""
#endif
#ifndef QUORVEL_LIBDIR_TO_RESOURCES
#define QUORVEL_LIBDIR_TO_RESOURCES "../share/quorvel"
#endif
#ifndef QUORVEL_BINDIR_TO_RESOURCES
#define QUORVEL_BINDIR_TO_RESOURCES "../share/quorvel"
#endif

// weakly_canonical resolves what exists of the path; on error the path is kept as given.
// lexically_normal then folds "." and "..", so "/p/lib/../share" becomes "/p/share".
std::string normal(const fs::path& path) {
    std::error_code error;
    fs::path absolute = fs::weakly_canonical(path, error);
    if (error) absolute = path;
    return absolute.lexically_normal().string();
}

// A strict descendant only, cut at a separator: "/a/build2/x" is not within "/a/build", and
// "/a/build" is not within itself.
bool isWithin(const std::string& path, const std::string& directory) {
    if (directory.empty() || path.empty()) return false;
    const std::string prefix = normal(directory);
    const std::string inside = normal(path);
    return inside.size() > prefix.size() && inside.compare(0, prefix.size(), prefix) == 0 &&
           inside[prefix.size()] == '/';
}

// Adds the directory as given unless it is empty or already listed under another spelling.
void addOnce(std::vector<std::string>& directories, const std::string& directory) {
    // Entries are compared in normal form but stored as given, and the first spelling wins, so
    // earlier entries keep their priority.
    if (directory.empty()) return;
    const std::string entry = normal(directory);
    for (const std::string& listed : directories)
        if (normal(listed) == entry) return;
    directories.push_back(directory);
}

// One per process, empty until builtAgainst sets it, and then skipped by addOnce.
std::string& builtAgainstDirectory() {
    static std::string directory;
    return directory;
}

std::string overrideDirectory() {
    const char* fromEnvironment = std::getenv("QUORVEL_RESOURCES");
    // Unset and empty both give the empty text, which addOnce then leaves out.
    return fromEnvironment && *fromEnvironment ? fromEnvironment : "";
}

}  // namespace

// The main program is named as it was started (possibly relative to a directory the
// program has left since); the kernel's link names it absolutely.
std::string ResourcePath::modulePath() {
    Dl_info info{};
    // The address of this very function identifies the file its code was loaded from.
    if (dladdr(reinterpret_cast<void*>(&ResourcePath::modulePath), &info) == 0 || !info.dli_fname)
        return {};
    const fs::path module = info.dli_fname;
    if (module.is_absolute()) return module.string();
    std::error_code error;
    // On Linux this link names the running executable absolutely. If reading it fails, the
    // relative name is resolved against the current directory instead.
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::absolute(module, error).string() : program.string();
}

std::vector<std::string> ResourcePath::searchDirectoriesFor(const std::string& module) {
    std::vector<std::string> directories;
    // Returning here keeps the installed directories out of a build tree's list entirely.
    if (isWithin(module, QUORVEL_BUILD_TREE)) {
        addOnce(directories, overrideDirectory());
        addOnce(directories, QUORVEL_BUILD_RESOURCE_DIR);
        return directories;
    }
    if (!module.empty()) {
        const fs::path home = fs::path(module).parent_path();
        // For example, module /opt/q/lib/libx.so gives home /opt/q/lib and /opt/q/share/quorvel.
        // The default lib and bin offsets match, so addOnce leaves one entry.
        addOnce(directories, (home / QUORVEL_LIBDIR_TO_RESOURCES).lexically_normal().string());
        addOnce(directories, (home / QUORVEL_BINDIR_TO_RESOURCES).lexically_normal().string());
    }
    addOnce(directories, builtAgainstDirectory());
    addOnce(directories, QUORVEL_INSTALL_RESOURCE_DIR);
    addOnce(directories, overrideDirectory());
    return directories;
}

void ResourcePath::builtAgainst(const std::string& dataDirectory) {
    builtAgainstDirectory() = dataDirectory;
}

std::vector<std::string> ResourcePath::searchDirectories() {
    return searchDirectoriesFor(modulePath());
}

std::string ResourcePath::find(const std::string& fileName) {
    return find(fileName, searchDirectories());
}

std::string ResourcePath::find(const std::string& fileName,
                               const std::vector<std::string>& directories) {
    // Rejected before any search, since joining an empty name would only test the directories
    // themselves.
    if (fileName.empty()) throw HostError("Empty resource file name");
    // Absolute names are returned without checking that the file exists.
    if (fs::path(fileName).is_absolute()) return fileName;
    std::string searched;
    for (const std::string& directory : directories) {
        const fs::path candidate = fs::path(directory) / fileName;
        std::error_code error;
        // The error_code form makes an unreadable or missing directory count as not found instead
        // of throwing.
        if (fs::is_regular_file(candidate, error)) return candidate.string();
        searched += (searched.empty() ? "" : ", ") + directory;
    }
    // An empty list, or one made only of empty entries, reads "searched no directory".
    throw HostError(fileName + ": resource file not found (searched " +
                    (searched.empty() ? std::string("no directory") : searched) + ")");
}

}  // namespace quorvel::host
