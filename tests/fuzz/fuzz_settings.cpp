// "Halvane.ini" as a player may have edited it: every byte sequence reads as
// settings, and the settings read write a file that reads back the same.
#include "FuzzInput.h"
#include "settings/SettingsFile.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace halvane;
    const Settings read = ParseSettingsFile(std::string(fuzz::Bytes(data, size)));
    const std::string written = SettingsFileBytes(read);
    FUZZ_CHECK(SettingsFileBytes(ParseSettingsFile(written)) == written);
    FUZZ_CHECK(GeneralLine(read).size() == 20);
    IsValidPassportCountry(fuzz::Bytes(data, size));
    return 0;
}
