// A history file: the check that decides whether the viewer lists it, and the
// viewer's reading of the entry lines of a file that passed.
#include "FuzzInput.h"
#include "core/Cp1251.h"
#include "records/codec/HistoryFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace halvane;
    const HistoryCheck check = CheckHistoryText(fuzz::Bytes(data, size));
    if (!check.valid) {
        FUZZ_CHECK(check.entryLines.empty() || check.entries == int(check.entryLines.size()));
        return 0;
    }
    FUZZ_CHECK(check.entries == int(check.entryLines.size()));
    // The viewer's columns: every entry line of a valid file holds them.
    static constexpr std::pair<std::size_t, std::size_t> Fields[6] = {{0, 5}, {5, 10}, {15, 51}, {66, 3}, {69, 10}, {79, 10}};
    for (const std::string &line : check.entryLines) {
        FUZZ_CHECK(line.size() >= 114);
        for (const auto &[from, count] : Fields)
            Cp1251ToUtf8(line.substr(from, count));
        HistoryKindWord(line[89]);
        HistoryLineSums(line);
    }
    return 0;
}
