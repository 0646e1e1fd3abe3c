// Numbers as the record files hold them: integers, decimals with any
// separator, and the texts written back from what was read.
#include "FuzzInput.h"
#include "settings/NumberText.h"

#include <climits>
#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace halvane;
    const std::string_view text = fuzz::Bytes(data, size);
    if (const auto value = ParseInt(text))
        FUZZ_CHECK(ParseInt(std::to_string(*value)) == value);
    if (const auto value = ParseDecimal(text)) {
        FUZZ_CHECK(std::isfinite(*value));
        NearestEven(*value);
        for (int decimals : {2, 6})
            DecimalCommaText(*value, decimals);
    }
    PadLeft(text, 10);
    FUZZ_CHECK(PadRightCut(text, 20).size() == 20);
    return 0;
}
