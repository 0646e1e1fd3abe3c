/*
 * Converts LAN messages to and from their fixed-position texts. Encoding visits the variant with
 * one overload per message. Decoding first picks a parser by the first character, and moves by the
 * second, then checks lengths, prefixes and digit fields. Names are always padded or cut to
 * LanNameLength. Deals decode leniently, and moves arriving glued together are split into
 * five-character pieces.
 */
#include "LanMessageCodec.h"

#include "core/Card.h"

namespace halvane {

namespace {

constexpr std::string_view JoinFields = "25connect1";
constexpr std::string_view GrantPrefix = "connect2+";
constexpr std::string_view NoticePrefix = "connect3+";
constexpr unsigned char SwitchOn = 0xC8;  // "И"
constexpr unsigned char SwitchOff = 0xCB; // "Л"
constexpr size_t DealLength = 94;

int DigitValue(char c)
{
    return c >= '0' && c <= '9' ? c - '0' : -1;
}

char Digit(int value)
{
    // Only the last decimal digit is written, and negatives wrap: 12 gives '2', and -3 gives '7'.
    return char('0' + (value % 10 + 10) % 10);
}

std::string TwoDigits(int value)
{
    // 57 gives "57". Values above 99 lose their hundreds: 123 gives "23".
    return std::string{Digit(value / 10), Digit(value)};
}

std::string JoinedNames(const std::array<std::string, 3> &names)
{
    std::string out;
    for (const std::string &name : names)
        out += LanName(name);
    return out;
}

std::array<std::string, 3> NamesAt(std::string_view text, size_t from)
{
    std::array<std::string, 3> names;
    for (size_t k = 0; k < 3; ++k)
        names[k] = std::string(text.substr(from + k * LanNameLength, LanNameLength));
    return names;
}

struct Encoder {
    std::string operator()(const LanJoinRequest &m) const
    {
        // "vyx", two code digits, the 10 fixed characters and a 6-character name make 21
        // characters.
        return "vyx" + TwoDigits(m.gameCode) + std::string(JoinFields) + LanName(m.name);
    }
    std::string operator()(const LanSeatGrant &m) const
    {
        return std::string(GrantPrefix) + Digit(m.lanSeat) + JoinedNames(m.lanNames);
    }
    std::string operator()(const LanThirdPlayerNotice &m) const
    {
        return std::string(NoticePrefix) + JoinedNames(m.lanNames);
    }
    std::string operator()(const LanDeal &m) const
    {
        std::string out = "b";
        for (const Card &card : m.cards)
            out += card.code();
        for (int weight : m.weights)
            out += Digit(weight);
        for (bool on : {m.orderedKing, m.longGame, m.playEralash})
            out += char(on ? SwitchOn : SwitchOff);
        return out;
    }
    std::string operator()(const LanCardPlayed &m) const
    {
        return std::string("hh") + Digit(m.slot) + '#' + Digit(m.sender);
    }
    std::string operator()(const LanContractOrdered &m) const
    {
        return std::string("hz") + Digit(m.contract) + '0' + Digit(m.sender);
    }
    std::string operator()(const LanStartPressed &m) const { return std::string("hb00") + Digit(m.sender); }
    std::string operator()(const LanTrickAcknowledged &m) const { return std::string("hs00") + Digit(m.sender); }
    std::string operator()(const LanChat &m) const { return std::string("s") + Digit(m.seat) + m.text; }
    std::string operator()(const LanAbort &) const { return "abort"; }
};

std::optional<LanMessage> DecodeJoin(std::string_view text, int gameCode)
{
    // 15 is the fixed part before the name: three letters, two code digits and the 10 join
    // characters.
    if (text.size() < 15 || text.substr(0, 3) != "vyx" || text.substr(5, 10) != JoinFields)
        return std::nullopt;
    const int tens = DigitValue(text[3]);
    const int units = DigitValue(text[4]);
    if (tens < 0 || units < 0 || tens * 10 + units != gameCode)
        return std::nullopt;
    // Whatever follows position 15 is padded or cut to six characters, so a short or long name
    // still decodes.
    return LanJoinRequest{gameCode, LanName(text.substr(15))};
}

std::optional<LanMessage> DecodeSeatGrant(std::string_view text)
{
    // The seat digit follows the 9-character prefix at index 9, and three 6-character names fill
    // indices 10 to 27.
    if (text.size() != 28 || text.substr(0, GrantPrefix.size()) != GrantPrefix || (text[9] != '2' && text[9] != '3'))
        return std::nullopt;
    return LanSeatGrant{text[9] - '0', NamesAt(text, 10)};
}

std::optional<LanMessage> DecodeNotice(std::string_view text)
{
    if (text.size() != 27 || text.substr(0, NoticePrefix.size()) != NoticePrefix)
        return std::nullopt;
    return LanThirdPlayerNotice{NamesAt(text, 9)};
}

LanDeal DecodeDeal(std::string_view text)
{
    LanDeal deal;
    deal.exactLength = text.size() == DealLength;
    // Positions are 1-based. Any position past the end reads as '\0', so a short text still yields
    // a deal, with blank fields and exactLength false.
    const auto at = [&text](size_t position) { return position <= text.size() ? text[position - 1] : '\0'; };
    for (size_t i = 1; i <= size_t(DeckSize); ++i) {
        // Card i sits at positions 2i and 2i+1: card 1 at 2–3, card 30 at 60–61. The weights
        // follow at 62–91 and the switches at 92–94.
        const char code[2] = {at(2 * i), at(2 * i + 1)};
        deal.cards[i - 1] = Card::fromCode(std::string_view(code, 2));
        // A non-digit gives -1 from DigitValue and is stored as 0.
        deal.weights[i - 1] = std::max(0, DigitValue(at(61 + i)));
    }
    deal.orderedKing = (unsigned char)at(92) == SwitchOn;
    deal.longGame = (unsigned char)at(93) == SwitchOn;
    deal.playEralash = (unsigned char)at(94) == SwitchOn;
    return deal;
}

std::optional<LanMessage> DecodeMove(std::string_view text)
{
    if (text.size() != 5)
        return std::nullopt;
    const int sender = DigitValue(text[4]);
    if (sender < 0)
        return std::nullopt;
    // The first character is already 'h'; the second picks the move kind, and the sender digit is
    // always last.
    switch (text[1]) {
    case 'h': {
        const int slot = DigitValue(text[2]);
        if (slot < 0 || text[3] != '#')
            return std::nullopt;
        // The slot digit '0' stands for slot 10, mirroring how Digit writes 10.
        return LanCardPlayed{slot == 0 ? 10 : slot, sender};
    }
    case 'z': {
        const int contract = DigitValue(text[2]);
        if (contract < 0 || text[3] != '0')
            return std::nullopt;
        return LanContractOrdered{contract, sender};
    }
    case 'b':
        return text.substr(2, 2) == "00" ? std::optional<LanMessage>(LanStartPressed{sender}) : std::nullopt;
    case 's':
        return text.substr(2, 2) == "00" ? std::optional<LanMessage>(LanTrickAcknowledged{sender}) : std::nullopt;
    default:
        return std::nullopt;
    }
}

std::optional<LanMessage> DecodeChat(std::string_view text)
{
    if (text.size() < 2)
        return std::nullopt;
    const int seat = DigitValue(text[1]);
    // Only LAN seats 1 to 3 are accepted; the rest of the text is taken as the chat line
    // unchanged.
    if (seat < 1 || seat > 3)
        return std::nullopt;
    return LanChat{seat, std::string(text.substr(2))};
}

} // namespace

bool IsLanMove(const LanMessage &message)
{
    return std::holds_alternative<LanCardPlayed>(message) || std::holds_alternative<LanContractOrdered>(message)
        || std::holds_alternative<LanStartPressed>(message) || std::holds_alternative<LanTrickAcknowledged>(message);
}

std::string LanName(std::string_view name)
{
    std::string out(name.substr(0, LanNameLength));
    out.resize(LanNameLength, ' ');
    return out;
}

std::string EncodeLanMessage(const LanMessage &message)
{
    return std::visit(Encoder{}, message);
}

std::optional<LanMessage> DecodeLanMessage(std::string_view text, int gameCode)
{
    if (text.empty())
        return std::nullopt;
    // "abort" is matched whole before dispatching on the first character, since 'a' has no parser.
    if (text == "abort")
        return LanAbort{};
    switch (text[0]) {
    case 's': return DecodeChat(text);
    case 'v': return DecodeJoin(text, gameCode);
    // Any 'c' text not starting "connect3" is tried as a seat grant, which checks its own prefix
    // and length.
    case 'c': return text.substr(0, 8) == "connect3" ? DecodeNotice(text) : DecodeSeatGrant(text);
    case 'b': return DecodeDeal(text);
    case 'h': return DecodeMove(text);
    default: return std::nullopt;
    }
}

std::vector<std::string_view> SplitLanMoves(std::string_view text)
{
    std::vector<std::string_view> moves;
    // Five-character pieces are cut off while each starts with 'h': "hh3#2hb001" yields two moves.
    // Remaining text that is shorter than five characters or does not start with 'h' is not
    // returned.
    while (text.size() >= 5 && text[0] == 'h') {
        moves.push_back(text.substr(0, 5));
        text.remove_prefix(5);
    }
    return moves;
}

} // namespace halvane
