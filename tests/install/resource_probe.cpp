// Prints where the library finds its system bitmap file, or the fault. Built in the build
// tree and copied into an installed prefix by InstalledCopyCheck.cmake, it runs there as a
// program of that installation.
#include <iostream>

#include "quorvel/host/graphics/ResourcePath.h"
#include "quorvel/host/objects/HostError.h"

int main() {
    try {
        std::cout << quorvel::host::ResourcePath::find("system.bdt") << "\n";
        return 0;
    } catch (const quorvel::host::HostError& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
}
