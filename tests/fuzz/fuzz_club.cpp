// A club file, damaged or edited while the game runs: the start-up check and
// every operation the game runs on it (a member chosen, a game stored, a game
// left, a name changed) end without an abort, and a file of the wrong shape is
// never changed by a name change.
#include "FuzzInput.h"
#include "records/codec/ClubFile.h"
#include "records/codec/GameCounters.h"
#include "records/codec/PlayerLine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace halvane;
    const auto club = ClubFile::FromBytes(fuzz::Bytes(data, size));
    if (!club)
        return 0;
    // The start-up check.
    const bool shaped = club->HasValidShape();
    club->SumsMatch();
    club->HasMark();
    club->RussianFlag();
    club->Tag();
    FUZZ_CHECK(ClubFile::FromBytes(club->Bytes()).has_value());

    // Size of the last byte picks the finishing score, so runs vary it.
    const int score = size ? int(data[size - 1]) * 10 - 1280 : 0;
    for (int slot = 1; slot <= 6; ++slot) {
        GameCounters counters = LoadCounters(*club, slot, "Fuzz", "pw");
        counters.AddDeal(score);
        FillCount(counters);

        ClubFile stored = *club;
        const StoreOutcome outcome = StoreCounters(stored, counters);
        FUZZ_CHECK(outcome.Line >= 0 && outcome.Line <= PlayerLineCount);
        FUZZ_CHECK(outcome.Rating >= -99.99 && outcome.Rating <= 99.99);
        stored.UpdateSums();

        ClubFile left = *club;
        RemovePlayer(left, slot);

        ClubFile renamed = *club;
        const int line = ChangeName(renamed, slot, "New name", "new");
        if (!shaped) {
            FUZZ_CHECK(line == DamagedClubFile || slot > PlayerLineCount);
            FUZZ_CHECK(renamed.Bytes() == club->Bytes());
        } else {
            FUZZ_CHECK(line >= 0 && line <= PlayerLineCount);
            FUZZ_CHECK(renamed.HasValidShape());
        }
    }
    return 0;
}
