// A wave image from the executable or a voice pack: PCM and Microsoft ADPCM.
// Damaged images decode to whole frames or to nothing.
#include "FuzzInput.h"
#include "platform/sound/WaveDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace halvane::sound;
    std::string error;
    const auto wave = DecodeWave(data, size, &error);
    if (!wave) {
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    FUZZ_CHECK(wave->channels == 1 || wave->channels == 2);
    FUZZ_CHECK(wave->samples.size() % std::size_t(wave->channels) == 0);
    FUZZ_CHECK(wave->durationMs() >= 0);
    return 0;
}
