// The radio's files from disk or the service: the station list and the state
// file. A state read from any bytes keeps its volume on the steps of 10 and
// its country in the list, and survives being written and read again.
#include "FuzzInput.h"
#include "extras/StationList.h"
#include "extras/TRadio.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace halvane;
    const std::string bytes(fuzz::Bytes(data, size));

    const std::vector<StationLine> list = ParseStationList(bytes);
    for (const StationLine &line : list) {
        FUZZ_CHECK(line.code.size() == 3);
        FUZZ_CHECK(line.key.size() == 7);
        FUZZ_CHECK(FindStation(list, line.key) != nullptr);
        IsStreamAddress(line.url);
    }
    if (!list.empty())
        StationsOf(list, list.front().code);

    TRadio radio;
    SetRadioDefaults(radio);
    ReadRadioState(bytes, radio);
    FUZZ_CHECK(radio.Volume >= 0 && radio.Volume <= 100 && radio.Volume % 10 == 0);
    FUZZ_CHECK(radio.KakStations >= 0 && radio.KakStations <= 27);
    TRadio again;
    SetRadioDefaults(again);
    ReadRadioState(WriteRadioState(radio), again);
    FUZZ_CHECK(again.Volume == radio.Volume && again.KakStations == radio.KakStations);
    FUZZ_CHECK(again.Enabled == radio.Enabled);
    return 0;
}
