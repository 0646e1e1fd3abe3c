// The adverts page from the service: any page gives either no list or more
// than three adverts, and four different ones can always be chosen from it.
#include "FuzzInput.h"
#include "extras/AdvertList.h"

#include <set>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace halvane;
    const auto list = ParseAdvertList(std::string(fuzz::Bytes(data, size)));
    if (!list)
        return 0;
    FUZZ_CHECK(list->size() > 3);
    std::mt19937 random(static_cast<unsigned>(size));
    const std::vector<int> four = ChooseFourAdverts(int(list->size()), random);
    FUZZ_CHECK(four.size() == 4);
    FUZZ_CHECK(std::set<int>(four.begin(), four.end()).size() == 4);
    for (int index : four)
        FUZZ_CHECK(index >= 0 && index < int(list->size()));
    return 0;
}
