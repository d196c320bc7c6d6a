// bdtpack: packs PNG pictures into a bitmap dictionary file (.bdt).
//
//     bdtpack OUT.bdt [--mono] a.png [--mono] b.png ...
//
// Each picture is stored under its file name without directory and extension ("a", "b"), in
// the order given. "--mono" stores the picture that follows it as a monochrome bitmap (one bit
// per pixel: light pixels white, dark pixels black). Exits with 1 and a message naming the
// file and the fault when a picture cannot be read or the output cannot be written.

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "quorvel/host/graphics/BdtFile.h"
#include "quorvel/host/objects/HostError.h"
#include "quorvel/host/graphics/PngCodec.h"

namespace {

using quorvel::host::BdtEntry;

int usage() {
    std::cerr << "usage: bdtpack OUT.bdt [--mono] PICTURE.png ...\n";
    return 2;
}

std::vector<BdtEntry> readPictures(const std::vector<std::string>& arguments) {
    std::vector<BdtEntry> entries;
    bool mono = false;
    for (const std::string& argument : arguments) {
        if (argument == "--mono") {
            mono = true;
            continue;
        }
        BdtEntry entry;
        entry.name = std::filesystem::path(argument).stem().string();
        entry.surface = quorvel::host::PngCodec::read(argument);
        entry.mono = mono;
        entries.push_back(std::move(entry));
        mono = false;
    }
    if (mono) throw quorvel::host::HostError("--mono must be followed by a picture");
    return entries;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return usage();
    const std::string output = argv[1];
    const std::vector<std::string> arguments(argv + 2, argv + argc);
    try {
        quorvel::host::BdtFile::write(output, readPictures(arguments));
    } catch (const std::exception& error) {
        std::cerr << "bdtpack: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
