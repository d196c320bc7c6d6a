#pragma once

#include <string>
#include <vector>

namespace quorvel::host {

// Where the library finds its resource files (the bitmap dictionary files). An absolute path
// is used as it is. A relative name is looked up, in this order, in:
//   1. the directory named by the environment variable QUORVEL_RESOURCES, when set;
//   2. the build tree's assets directory (for programs and tests run from the build);
//   3. the installed data directory (<prefix>/share/quorvel).
class ResourcePath {
public:
    // The path of the first existing file for `fileName`; HostError naming the file and the
    // directories searched when there is none.
    static std::string find(const std::string& fileName);
    // The directories searched for relative names, in order.
    static std::vector<std::string> searchDirectories();
};

}  // namespace quorvel::host
