/*
 * Turns each game-server table message into its exact frame, and any received bytes back into a
 * message or nothing. Encoder is a visitor with one case per message kind. Frame gives every
 * message but the deal its 19 characters of text and the seat digit. Decoding first sorts the deal
 * out by its length and first character. It then checks the 20-character frame's seat digit,
 * chooses a reader by the first character, and requires "#" padding where the layout is fixed.
 */
#include "TourFrameCodec.h"

#include "core/Card.h"

#include <algorithm>

namespace halvane {

namespace {

// -1 marks a character that is no digit; callers test for it.
int DigitValue(char c)
{
    return c >= '0' && c <= '9' ? c - '0' : -1;
}

char Digit(int value)
{
    // Only the last decimal digit is kept, never negative. Slot 10 is sent as "0", and -3 becomes
    // (-3 + 10) mod 10 = 7.
    return char('0' + (value % 10 + 10) % 10);
}

// The text padded with "#" to 19 characters and the seat digit as the 20th.
std::string Frame(std::string text, int seat)
{
    // The resize also cuts text longer than 19 characters, so every frame is exactly 20.
    text.resize(TourFrameLength - 1, '#');
    text += Digit(seat);
    return text;
}

// A score right-aligned to 5 characters; one that does not fit is clamped so
// the frame keeps its length.
std::string Score5(int score)
{
    // -9999 and 99999 are the widest values that fit in five characters. Example: 123 becomes "
    // 123", and 123456 is sent as 99999.
    const int kept = std::clamp(score, -9999, 99999);
    std::string text = std::to_string(kept);
    return std::string(5 - text.size(), ' ') + text;
}

struct Encoder {
    std::string operator()(const TourJoin &m) const { return Frame(std::string("connect") + Digit(m.seat), m.seat); }
    std::string operator()(const TourChat &m) const
    {
        // The line is cut to 15 characters, so "s" and the line never exceed the 19-character
        // text.
        std::string line = m.text.substr(0, TourChatMax);
        return Frame("s" + line, m.seat);
    }
    std::string operator()(const TourCardPlayed &m) const
    {
        return Frame(std::string("hh") + Digit(m.slot) + '#', m.seat);
    }
    std::string operator()(const TourContractOrdered &m) const
    {
        return Frame(std::string("hz") + Digit(m.contract) + '0', m.seat);
    }
    std::string operator()(const TourStartPressed &m) const { return Frame("hb00", m.seat); }
    std::string operator()(const TourTrickAcknowledged &m) const { return Frame("hs00", m.seat); }
    std::string operator()(const TourNextDeal &m) const { return Frame("bnext", m.seat); }
    std::string operator()(const TourResult &m) const
    {
        return Frame("o" + Score5(m.scores[0]) + Score5(m.scores[1]) + Score5(m.scores[2]), m.seat);
    }
    std::string operator()(const TourTimeOut &m) const { return Frame("TOut", m.seat); }
    std::string operator()(const TourLeave &m) const { return Frame("disA", m.seat); }
    std::string operator()(const TourDeal &m) const
    {
        // A deal has no "#" padding and no seat digit: "b", the two characters of each card code,
        // then one digit per weight. The decoder reads the same layout by position.
        std::string out = "b";
        for (const Card &card : m.cards)
            out += card.code();
        for (int weight : m.weights)
            out += Digit(weight);
        return out;
    }
    std::string operator()(const TourGameOver &) const { return Frame("e", TourServerSeat); }
    std::string operator()(const TourAbort &m) const
    {
        // The leaver's seat goes in the text as character 6, and the frame itself carries the
        // server's seat 0.
        return Frame(std::string("abort") + Digit(m.seat), TourServerSeat);
    }
};

std::optional<int> ReadScore(std::string_view text)
{
    // A score has leading spaces, an optional "-", then only digits. For example "  -12" gives
    // -12, while "1 2" or a lone "-" gives nothing. At most five characters are passed in, so the
    // value cannot overflow.
    size_t at = 0;
    while (at < text.size() && text[at] == ' ')
        ++at;
    bool negative = false;
    if (at < text.size() && text[at] == '-') {
        negative = true;
        ++at;
    }
    if (at == text.size())
        return std::nullopt;
    int value = 0;
    for (; at < text.size(); ++at) {
        const int d = DigitValue(text[at]);
        if (d < 0)
            return std::nullopt;
        value = value * 10 + d;
    }
    return negative ? -value : value;
}

std::optional<TourMessage> DecodeDeal(std::string_view frame)
{
    if (frame.size() != TourDealLength)
        return std::nullopt;
    TourDeal deal;
    for (size_t i = 0; i < size_t(DeckSize); ++i) {
        // Card i is read from characters 1 + 2i and 2 + 2i, and its weight from character 61 + i.
        // A weight that is no digit becomes 0 rather than failing the decode.
        deal.cards[i] = Card::fromCode(frame.substr(1 + 2 * i, 2));
        deal.weights[i] = std::max(0, DigitValue(frame[61 + i]));
    }
    return deal;
}

std::optional<TourMessage> DecodeMove(std::string_view text, int seat)
{
    // The caller has already matched the fixed "#" padding from character 4, so characters 1 to 3
    // always exist.
    if (text.substr(0, 4) == "hb00")
        return TourStartPressed{seat};
    if (text.substr(0, 4) == "hs00")
        return TourTrickAcknowledged{seat};
    if (text[1] == 'h' && text[3] == '#') {
        const int slot = DigitValue(text[2]);
        if (slot >= 0)
            return TourCardPlayed{slot == 0 ? 10 : slot, seat};
    }
    if (text[1] == 'z' && text[3] == '0') {
        const int contract = DigitValue(text[2]);
        // Any contract digit 0..9 is decoded; the move check refuses those outside 1..8.
        if (contract >= 0)
            return TourContractOrdered{contract, seat};
    }
    return std::nullopt;
}

std::optional<TourMessage> DecodeResult(std::string_view text, int seat)
{
    TourResult result{{}, seat};
    for (size_t k = 0; k < 3; ++k) {
        // The three scores sit at characters 1, 6 and 11, each five wide.
        const auto score = ReadScore(text.substr(1 + 5 * k, 5));
        if (!score)
            return std::nullopt;
        result.scores[k] = *score;
    }
    return result;
}

} // namespace

bool IsTourMove(const TourMessage &message)
{
    // Chat, results, time-outs and the server's own messages are not moves.
    return std::holds_alternative<TourCardPlayed>(message) || std::holds_alternative<TourContractOrdered>(message)
        || std::holds_alternative<TourStartPressed>(message)
        || std::holds_alternative<TourTrickAcknowledged>(message);
}

std::string EncodeTourFrame(const TourMessage &message)
{
    return std::visit(Encoder{}, message);
}

int TourFrameSeat(std::string_view frame)
{
    // A frame shorter than 20 characters has no seat digit and gives -1.
    return frame.size() >= TourFrameLength ? DigitValue(frame[TourFrameLength - 1]) : -1;
}

std::optional<TourMessage> DecodeTourFrame(std::string_view frame)
{
    // A 91-character text beginning with "b" is always read as a deal, before the 20-character
    // length is required.
    if (frame.size() == TourDealLength && frame[0] == 'b')
        return DecodeDeal(frame);
    if (frame.size() != TourFrameLength)
        return std::nullopt;
    const int seat = TourFrameSeat(frame);
    // Seat 0 is the server's own; any other digit fails, as does a character that is no digit.
    if (seat < 0 || seat > 3)
        return std::nullopt;
    const std::string_view text = frame.substr(0, TourFrameLength - 1);
    // True when every character from `from` to the end of the 19-character text is "#", and also
    // when `from` is past its end.
    const auto padded = [&text](size_t from) { return text.find_first_not_of('#', from) == std::string_view::npos; };
    switch (text[0]) {
    case 'c':
        if (text.substr(0, 7) == "connect" && padded(8)) {
            // The joining seat is read from character 8 of the text, not from the frame's seat
            // digit.
            const int joined = DigitValue(text[7]);
            if (joined >= 1 && joined <= 3)
                return TourJoin{joined};
        }
        return std::nullopt;
    case 's': {
        const std::string_view line = text.substr(1);
        // find gives npos when there is no "#", so min caps the line at 15 characters. Example:
        // "shello###..." gives "hello".
        return TourChat{std::string(line.substr(0, std::min(line.find('#'), TourChatMax))), seat};
    }
    case 'h':
        return padded(4) ? DecodeMove(text, seat) : std::nullopt;
    case 'b':
        return text.substr(0, 5) == "bnext" && padded(5) ? std::optional<TourMessage>(TourNextDeal{seat})
                                                         : std::nullopt;
    case 'o':
        return padded(16) ? DecodeResult(text, seat) : std::nullopt;
    case 'T':
        return text.substr(0, 4) == "TOut" ? std::optional<TourMessage>(TourTimeOut{seat}) : std::nullopt;
    case 'd':
        return text.substr(0, 4) == "disA" ? std::optional<TourMessage>(TourLeave{seat}) : std::nullopt;
    case 'e':
        return TourGameOver{};
    case 'a': {
        // Only the leaver digit after "abort" counts; the frame's seat digit is not used.
        const int leaver = text.substr(0, 5) == "abort" ? DigitValue(text[5]) : -1;
        return leaver >= 1 && leaver <= 3 ? std::optional<TourMessage>(TourAbort{leaver}) : std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

} // namespace halvane
