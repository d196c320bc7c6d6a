// Fuzz target for the builder text reader. Every input must either be refused with HostError
// (the reader's BuilderTextError, or a fault of the host it names) or make panes whose written
// text is a fixed point: read back and written again it is the same text. Anything else (a
// crash, a sanitizer report, another exception, a text that keeps changing) is a fault.
//
// The first text written from a fuzzed pane may differ from the one written after reading
// it back, where the pane holds a setting its text cannot carry: a spin button whose list is
// empty or an ordered collection writes no contents line and so comes back with the default
// list. From then on the text must stay the same.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "quorvel/catalogue/PaneCatalogue.h"
#include "quorvel/foundation/BuilderTextReader.h"
#include "quorvel/foundation/BuilderTextWriter.h"
#include "quorvel/foundation/CPSubPane.h"
#include "quorvel/foundation/QuorvelLibrary.h"
#include "quorvel/host/objects/HostError.h"

using quorvel::BuilderTextReader;
using quorvel::BuilderTextWriter;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    quorvel::QuorvelLibrary::ensureLoaded();
    quorvel::PaneCatalogue::registerClasses();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        for (const auto& pane : BuilderTextReader::readPanes(text)) {
            const std::string first = BuilderTextWriter::paneText(*pane);
            const std::string written = BuilderTextWriter::paneText(*BuilderTextReader::readPane(first));
            const std::string again = BuilderTextWriter::paneText(*BuilderTextReader::readPane(written));
            if (again != written) std::abort();
        }
    } catch (const quorvel::host::HostError&) {
    }
    return 0;
}
