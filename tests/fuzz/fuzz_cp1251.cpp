// Windows-1251 text from files and the wire, and UTF-8 typed by the user:
// every byte survives the round trip through Unicode, and any UTF-8 (valid or
// not) converts to bytes that read back as the same characters.
#include "FuzzInput.h"
#include "core/Cp1251.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace halvane;
    const std::string_view bytes = fuzz::Bytes(data, size);
    const std::string utf8 = Cp1251ToUtf8(bytes);
    FUZZ_CHECK(Utf8ToCp1251(utf8) == bytes);

    const std::string fromTyped = Utf8ToCp1251(bytes);
    FUZZ_CHECK(fromTyped.size() <= bytes.size());
    FUZZ_CHECK(Utf8ToCp1251(Cp1251ToUtf8(fromTyped)) == fromTyped);
    return 0;
}
