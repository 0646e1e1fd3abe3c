/*
 * Writes and reads the text form of a deal record and rebuilds deal positions from it.
 * DealRecord::Of turns a played DealState back into the hands as dealt plus the list of cards
 * played. After replays that list through a fresh DealState with PlayNext, which collects each
 * complete trick only when the next card comes. ReadDealRecord checks the lines one by one and
 * replays every TRICK line through the rules as it is read. At the end it compares the points the
 * replay gives with the POINTS line. DealRecordFaultText turns a refusal into an English sentence.
 */
#include "DealRecord.h"

#include "Cp1251.h"
#include "Deal.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <sstream>

namespace halvane {

namespace {

constexpr std::string_view Header = DealRecordHeader;

std::string CardText(Card card) { return card.code(); }

// Splits on the space character only: a run of spaces gives no empty words, and tabs stay inside a
// word. For example "HAND  1 x" gives "HAND", "1" and "x". When no space is left, find returns
// npos and std::min turns it into the line's end.
std::vector<std::string_view> Words(std::string_view line)
{
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && line[at] == ' ')
            ++at;
        const std::size_t end = std::min(line.find(' ', at), line.size());
        if (end > at)
            words.push_back(line.substr(at, end - at));
        at = end;
    }
    return words;
}

// The whole text must be a decimal int: "12x", "" and a leading '+' fail, a leading '-' is
// accepted, and a value out of int range fails through from_chars' error.
std::optional<int> Number(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Plays the next card for whoever's turn it is, collecting a complete trick first.
bool PlayNext(DealState &deal, Card card)
{
    // A finished trick stays on the table until a further card needs the table, so a replay that
    // stops after a third card still shows that trick.
    if (deal.TrickComplete())
        deal.CollectTrick();
    // A deal ended early by DealDecided refuses every further card here.
    if (deal.Over())
        return false;
    const int seat = deal.turn;
    // Looks only in the hand of the seat on turn; 0 means that seat does not hold the card.
    const int slot = IndexOf(HandSlotsUsed, card, deal.hands[seat - 1].cards);
    return slot != 0 && deal.PlayCard(seat, slot) == Legality::Legal;
}

} // namespace

// Each played card goes back into the hand of the seat that played it, after the cards still held,
// and the hands are then sorted to give them as dealt. For example, seat 2 with seven cards left
// that played three gets them in slots 8, 9 and 10.
DealRecord DealRecord::Of(const DealState &deal)
{
    DealRecord record;
    record.hands = deal.hands;
    for (int i = 0; i < deal.playCount; ++i) {
        const PlayedCard &play = deal.plays[size_t(i)];
        Hand &hand = record.hands[size_t(play.seat - 1)];
        hand.setCard(++hand.cardsLeft, play.card);
        record.plays.push_back(play.card);
    }
    for (Hand &hand : record.hands)
        SortHand(hand);
    record.contract = deal.contract;
    record.ordered = deal.ordered;
    record.leader = deal.dealLeader;
    record.points = deal.points;
    return record;
}

DealState DealRecord::Start() const { return DealState::Begin(hands, leader, contract, ordered); }

DealState DealRecord::After(int count) const
{
    DealState deal = Start();
    // A negative count gives the deal as dealt; a count above Cards() replays every card.
    count = std::clamp(count, 0, Cards());
    for (int i = 0; i < count; ++i)
        PlayNext(deal, plays[size_t(i)]);
    if (deal.TrickComplete() && count == Cards())
        deal.CollectTrick(); // the end of the record: the deal is over (or goes on, for a partial record)
    return deal;
}

// Lines end in CR LF. Only the cards a hand still holds are written, which is all ten for a record
// built by Of. The plays go out three to a TRICK line, so an unfinished deal ends with one short
// line.
std::string DealRecordText(const DealRecord &r)
{
    std::string text;
    auto line = [&](const std::string &l) { text += l + "\r\n"; };
    line(std::string(Header));
    line("CONTRACT " + std::to_string(r.contract) + (r.ordered ? " ORDERED" : " FIXED"));
    line("LEADER " + std::to_string(r.leader));
    for (int s = 0; s < 3; ++s) {
        std::string hand = "HAND " + std::to_string(s + 1);
        for (Card card : r.hands[size_t(s)].held())
            hand += ' ' + CardText(card);
        line(hand);
    }
    for (std::size_t i = 0; i < r.plays.size(); i += 3) {
        std::string trick = "TRICK";
        for (std::size_t k = i; k < std::min(i + 3, r.plays.size()); ++k)
            trick += ' ' + CardText(r.plays[k]);
        line(trick);
    }
    line("POINTS " + std::to_string(r.points[0]) + ' ' + std::to_string(r.points[1]) + ' ' +
         std::to_string(r.points[2]));
    return text;
}

DealRecordRead ReadDealRecord(std::string_view text)
{
    DealRecordRead result;
    // Returns a copy of the result with the fault set and no record.
    auto fail = [&](DealRecordProblem problem, int lineNo = 0) {
        result.fault.problem = problem;
        result.fault.line = lineNo;
        return result;
    };
    // The size is checked on the raw text before any splitting.
    if (text.size() > 4096)
        return fail(DealRecordProblem::TooLong);
    // The non-empty lines with their numbers in the text, so a fault names the line the user sees.
    struct Line {
        int number;
        std::string_view text;
    };
    std::vector<Line> lines;
    int number = 0;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view l = text.substr(at, end - at);
        // Every line is counted, blank ones too, so the numbers match what an editor shows.
        ++number;
        // Stripping a trailing CR accepts both LF and CR LF line endings.
        if (!l.empty() && l.back() == '\r')
            l.remove_suffix(1);
        if (!l.empty())
            lines.push_back({number, l});
        at = end + 1;
    }
    // The header must be the first non-empty line exactly; trailing spaces make it fail.
    if (lines.empty() || lines[0].text != Header)
        return fail(DealRecordProblem::NotADealRecord);
    DealRecord record;
    bool haveContract = false, haveLeader = false, havePoints = false;
    std::array<bool, 3> haveHand{};
    std::set<Card> dealt;
    for (std::size_t n = 1; n < lines.size(); ++n) {
        const auto words = Words(lines[n].text);
        const int at = lines[n].number;
        // A line of spaces only passes the empty test above but has no words, and is skipped here.
        if (words.empty())
            continue;
        // After POINTS, any further line with words is refused.
        if (havePoints)
            return fail(DealRecordProblem::AfterPoints, at);
        const std::string_view key = words[0];
        if (key == "CONTRACT") {
            // Exactly three words: the keyword, the number and FIXED or ORDERED.
            const auto contract = words.size() == 3 ? Number(words[1]) : std::nullopt;
            if (!contract || !IsValidContract(*contract) || (words[2] != "FIXED" && words[2] != "ORDERED"))
                return fail(DealRecordProblem::BadContract, at);
            record.contract = *contract;
            record.ordered = words[2] == "ORDERED";
            haveContract = true;
        } else if (key == "LEADER") {
            const auto leader = words.size() == 2 ? Number(words[1]) : std::nullopt;
            if (!leader || *leader < 1 || *leader > 3)
                return fail(DealRecordProblem::BadLeader, at);
            record.leader = *leader;
            haveLeader = true;
        } else if (key == "HAND") {
            // Twelve words: HAND, the seat and ten cards.
            const auto seat = words.size() == 12 ? Number(words[1]) : std::nullopt;
            if (!seat || *seat < 1 || *seat > 3 || haveHand[size_t(*seat - 1)])
                return fail(DealRecordProblem::BadHand, at);
            Hand hand;
            for (std::size_t k = 2; k < words.size(); ++k) {
                const Card card = Card::fromCode(words[k]);
                // One set covers all three hands, so a card repeated in another hand is caught as
                // well as one repeated within the same hand.
                if (RankValue(card) == EmptyRank || SuitIndex(card.suit) == 0 ||
                    !Contains(DeckSize, DeckIndexTable(), card) || !dealt.insert(card).second)
                    return fail(DealRecordProblem::BadCard, at);
                // k runs 2..11, so the cards fill slots 1..10.
                hand.setCard(int(k - 1), card);
            }
            hand.cardsLeft = HandSlotsUsed;
            record.hands[size_t(*seat - 1)] = hand;
            haveHand[size_t(*seat - 1)] = true;
        } else if (key == "TRICK") {
            if (!haveContract || !haveLeader || haveHand != std::array<bool, 3>{true, true, true})
                return fail(DealRecordProblem::TrickTooEarly, at);
            if (words.size() < 2 || words.size() > 4)
                return fail(DealRecordProblem::BadTrickSize, at);
            // A previous short TRICK line leaves the count off a multiple of three; for example
            // three full tricks and one of two cards give 11. Any further TRICK line is then
            // refused.
            if (record.plays.size() % 3 != 0)
                return fail(DealRecordProblem::ShortTrickNotLast, at);
            // Each TRICK line replays every card accepted so far to reach the current position,
            // with the last complete trick collected.
            DealState deal = record.After(record.Cards());
            for (std::size_t k = 1; k < words.size(); ++k) {
                const Card card = Card::fromCode(words[k]);
                // Fails when the seat on turn does not hold the card, the rules forbid it, or the
                // deal is already over.
                if (!PlayNext(deal, card)) {
                    // The card's place 1..3 within its TRICK line.
                    result.fault.card = int(k);
                    return fail(DealRecordProblem::CardNotPlayable, at);
                }
                record.plays.push_back(card);
            }
        } else if (key == "POINTS") {
            std::array<std::optional<int>, 3> points{};
            // With any other word count, the points stay empty and are refused just below.
            if (words.size() == 4)
                points = {Number(words[1]), Number(words[2]), Number(words[3])};
            if (!points[0] || !points[1] || !points[2])
                return fail(DealRecordProblem::BadPoints, at);
            record.points = {*points[0], *points[1], *points[2]};
            havePoints = true;
        } else {
            // Only the first 20 bytes of the unknown word are kept for the message.
            result.fault.word = std::string(key.substr(0, 20));
            return fail(DealRecordProblem::UnknownLine, at);
        }
    }
    // Each of these may appear in any order before the tricks, but all must be present.
    if (!haveContract || !haveLeader || haveHand != std::array<bool, 3>{true, true, true} || !havePoints)
        return fail(DealRecordProblem::Incomplete);
    const DealState played = record.After(record.Cards());
    // The written points must equal those the replay produces, even when the plays stop before the
    // deal's end.
    if (played.points != record.points)
        return fail(DealRecordProblem::PointsMismatch);
    for (Hand &hand : record.hands)
        SortHand(hand);
    result.record = record;
    return result;
}

// Only faults tied to a line get the "Line n: " prefix; TooLong, NotADealRecord, Incomplete and
// PointsMismatch describe the whole record.
std::string DealRecordFaultText(const DealRecordFault &fault)
{
    const std::string where = "Line " + std::to_string(fault.line) + ": ";
    switch (fault.problem) {
    case DealRecordProblem::None:
        return {};
    case DealRecordProblem::TooLong:
        return "The record is too long to be a deal record.";
    case DealRecordProblem::NotADealRecord:
        return "This is not a deal record (its first line is not \"" + std::string(Header) + "\").";
    case DealRecordProblem::AfterPoints:
        return where + "nothing may follow the points.";
    case DealRecordProblem::BadContract:
        return where + "the contract must be a number 1..14 and FIXED or ORDERED.";
    case DealRecordProblem::BadLeader:
        return where + "the leader must be seat 1, 2 or 3.";
    case DealRecordProblem::BadHand:
        return where + "a hand is a seat 1..3, given once, and its ten cards.";
    case DealRecordProblem::BadCard:
        return where + "a card is not in the deck, or is dealt twice.";
    case DealRecordProblem::TrickTooEarly:
        return where + "the contract, the leader and the three hands come before the tricks.";
    case DealRecordProblem::BadTrickSize:
        return where + "a trick holds one to three cards.";
    case DealRecordProblem::ShortTrickNotLast:
        return where + "only the last trick may be short.";
    case DealRecordProblem::CardNotPlayable:
        return where + "the card " + std::to_string(fault.card) + " of this trick cannot be played there.";
    case DealRecordProblem::BadPoints:
        return where + "the points are three whole numbers.";
    case DealRecordProblem::UnknownLine:
        // The stored word is Windows-1251 and is converted so the whole message is UTF-8.
        return where + "unknown line \"" + Cp1251ToUtf8(fault.word) + "\".";
    case DealRecordProblem::Incomplete:
        return "The record lacks its contract, leader, hands or points.";
    case DealRecordProblem::PointsMismatch:
        return "The points do not match the cards played.";
    }
    return {};
}

} // namespace halvane
