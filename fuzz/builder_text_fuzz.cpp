// Fuzz target for the builder text reader. Every input must either be refused with HostError
// (the reader's BuilderTextError, or a fault of the host it names) or make panes whose text
// reads back into panes that write the very same text. Anything else (a crash, a sanitizer
// report, another exception, a text that changes on the way round) is a fault.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "quorvel/PaneClasses.h"
#include "quorvel/foundation/BuilderTextReader.h"
#include "quorvel/foundation/BuilderTextWriter.h"
#include "quorvel/foundation/CPSubPane.h"
#include "quorvel/foundation/QuorvelLibrary.h"
#include "quorvel/host/objects/HostError.h"

using quorvel::BuilderTextReader;
using quorvel::BuilderTextWriter;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    quorvel::QuorvelLibrary::ensureLoaded();
    quorvel::PaneClasses::registerAll();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        for (const auto& pane : BuilderTextReader::readPanes(text)) {
            const std::string written = BuilderTextWriter::paneText(*pane);
            const std::string again = BuilderTextWriter::paneText(*BuilderTextReader::readPane(written));
            if (again != written) std::abort();
        }
    } catch (const quorvel::host::HostError&) {
    }
    return 0;
}
