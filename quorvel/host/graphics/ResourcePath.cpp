#include "quorvel/host/graphics/ResourcePath.h"

#include <cstdlib>
#include <filesystem>

#include "quorvel/host/objects/HostError.h"

namespace quorvel::host {

std::vector<std::string> ResourcePath::searchDirectories() {
    std::vector<std::string> directories;
    if (const char* fromEnvironment = std::getenv("QUORVEL_RESOURCES"); fromEnvironment && *fromEnvironment)
        directories.emplace_back(fromEnvironment);
#ifdef QUORVEL_BUILD_RESOURCE_DIR
    directories.emplace_back(QUORVEL_BUILD_RESOURCE_DIR);
#endif
#ifdef QUORVEL_INSTALL_RESOURCE_DIR
    directories.emplace_back(QUORVEL_INSTALL_RESOURCE_DIR);
#endif
    return directories;
}

std::string ResourcePath::find(const std::string& fileName) {
    namespace fs = std::filesystem;
    if (fileName.empty()) throw HostError("Empty resource file name");
    if (fs::path(fileName).is_absolute()) return fileName;
    std::string searched;
    for (const std::string& directory : searchDirectories()) {
        const fs::path candidate = fs::path(directory) / fileName;
        std::error_code error;
        if (fs::is_regular_file(candidate, error)) return candidate.string();
        searched += (searched.empty() ? "" : ", ") + directory;
    }
    throw HostError(fileName + ": resource file not found (searched " +
                    (searched.empty() ? std::string("no directory") : searched) + ")");
}

}  // namespace quorvel::host
