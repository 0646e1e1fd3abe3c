// The program's cursor files: a static cursor (.cur) and an animated one
// (RIFF "ACON"). Damaged ones give no frames or a null image.
#include "FuzzInput.h"
#include "table/AniCursor.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace halvane;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const CursorFrame &frame : AniCursor::ReadAnimated(bytes)) {
        FUZZ_CHECK(!frame.image.isNull());
        FUZZ_CHECK(frame.jiffies > 0);
    }
    AniCursor::ReadStatic(bytes);
    return 0;
}
