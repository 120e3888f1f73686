// libFuzzer target: any bytes as a pasted post through the data chunk reader and the JSON step, and
// as a build file's text through the chunk writer and back. Aborts when a chunk fails without a
// reason, reads more than its header allows, or when what the writer made does not read back as the
// compact text it wrote.

#include "buildfile/datachunk.h"
#include "buildfile/mbdtext.h"

#include <cstdint>
#include <cstdlib>

using namespace zarno;

namespace {

// Brotli's best quality is slow on large inputs; the writer's round trip is fuzzed on small ones.
constexpr std::size_t largestWrittenInput = 4096;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString text = QString::fromUtf8(bytes);
    const DataChunkRead read = readDataChunk(text);
    if (!read.json && read.error.isEmpty())
        std::abort();
    if (read.json && read.json->size() > maximumMbdTextSize)
        std::abort();
    const MbdJsonStep step = mbdJsonStep(bytes);
    if (!step.build && step.error.isEmpty())
        std::abort();

    if (size <= largestWrittenInput) {
        const QString chunk = writeDataChunk(bytes);
        const DataChunkRead back = readDataChunk(chunk);
        // Compacting twice changes nothing, so the chunk of what was read is the chunk itself.
        if (!back.json || writeDataChunk(*back.json) != chunk)
            std::abort();
    }
    return 0;
}
