// Bytes from a LAN peer: the stream cut into pieces at any places (the first
// byte chooses the piece length), its frames, each message text decoded, and
// the moves of a text. A broken stream stays broken; every text handed on is
// one a peer of ours could have framed.
#include "FuzzInput.h"
#include "net/codec/LanFrameReader.h"
#include "net/codec/LanMessageCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace halvane;
    if (size == 0)
        return 0;
    const std::size_t piece = std::size_t(data[0] % 16) + 1;
    std::string_view stream = fuzz::Bytes(data + 1, size - 1);
    LanFrameReader reader;
    bool broken = false;
    while (!stream.empty()) {
        const std::string_view next = stream.substr(0, piece);
        stream.remove_prefix(next.size());
        const bool ok = reader.feed(next);
        FUZZ_CHECK(!(broken && ok));
        broken = !ok;
        while (reader.hasMessage()) {
            const std::string text = reader.takeMessage();
            FUZZ_CHECK(!text.empty() && text.size() <= LanMaxMessage);
            FUZZ_CHECK(!FrameLanMessage(text).empty());
            if (const auto message = DecodeLanMessage(text))
                EncodeLanMessage(*message);
            for (const std::string_view move : SplitLanMoves(text))
                FUZZ_CHECK(move.size() == 5 && move[0] == 'h');
        }
    }
    FUZZ_CHECK(broken == reader.failed());
    return 0;
}
