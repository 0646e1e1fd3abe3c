/*
 * Checks the tournament frame codec byte for byte, that every encoded frame decodes back to the
 * same kind, and which malformed inputs are refused. It also checks that TourFrameReader cuts an
 * arbitrarily chunked byte stream into whole frames, treating "b" as a 91-byte deal only from the
 * server. The remaining cases cover per-table game options, the mapping between online seats and
 * table seats when a deal is laid out, and CheckTourDeal's refusal of inconsistent deals.
 */
#include <QTest>

#include "core/Cp1251.h"
#include "net/codec/TourFrameCodec.h"
#include "net/codec/TourFrameReader.h"
#include "net/codec/TourSeats.h"

#include <random>

using namespace halvane;

Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(halvane::TourMessage)

namespace {

// Expected frames are built from UTF-8 literals and converted to code page 1251, the byte form the
// codec compares against.
std::string W(const char *utf8)
{
    return Utf8ToCp1251(utf8);
}

// The deck in its index order, as a deal frame writes it.
const char *DeckCodes = "7ч7б8ч8б8к8п9ч9б9к9п1ч1б1к1п"
                        "ВчВбВкВпДчДбДкДпКчКбКкКпТчТбТкТп";
// One weight digit per deck position, in the same order as DeckCodes, 30 in all.
const char *DeckWeights = "112222333344445555666677778888";

// Cards follow DeckIndexTable and each weight is RankValue of its card, so encoding this deal must
// give exactly DealFrame.
TourDeal DeckDeal()
{
    TourDeal deal;
    deal.cards = DeckIndexTable();
    for (size_t i = 0; i < deal.cards.size(); ++i)
        deal.weights[i] = RankValue(deal.cards[i]);
    return deal;
}

std::string DealFrame()
{
    // 1 tag byte + 30 two-byte card codes + 30 weight digits = 91 bytes, the deal length; "deal
    // one short" below cuts it to 90.
    return "b" + W(DeckCodes) + DeckWeights;
}

} // namespace

class TestTourFrames : public QObject
{
    Q_OBJECT

private slots:
    void encodesExactBytes_data()
    {
        QTest::addColumn<TourMessage>("message");
        QTest::addColumn<std::string>("bytes");
        // A short frame is 20 bytes: tag, payload, '#' padding, then the seat digit last; here 8 +
        // 11 + 1 = 20.
        QTest::newRow("join seat 2") << TourMessage(TourJoin{2}) << std::string("connect2###########2");
        QTest::newRow("start from seat 2") << TourMessage(TourStartPressed{2}) << std::string("hb00###############2");
        QTest::newRow("trick acknowledged") << TourMessage(TourTrickAcknowledged{1}) << std::string("hs00###############1");
        QTest::newRow("card slot 3") << TourMessage(TourCardPlayed{3, 3}) << std::string("hh3################3");
        // The slot is one digit, so slot 10 is written as '0'.
        QTest::newRow("card slot 10") << TourMessage(TourCardPlayed{10, 1}) << std::string("hh0################1");
        QTest::newRow("contract 7") << TourMessage(TourContractOrdered{7, 2}) << std::string("hz70###############2");
        QTest::newRow("next deal") << TourMessage(TourNextDeal{1}) << std::string("bnext##############1");
        // Each score is right-aligned in five characters: "o" + 15 + "###" + seat = 20 bytes;
        // -9999 and 99999 fill a field exactly.
        QTest::newRow("result 12 -40 128")
            << TourMessage(TourResult{{12, -40, 128}, 1}) << std::string("o   12  -40  128###1");
        QTest::newRow("result, widest scores")
            << TourMessage(TourResult{{-9999, 99999, 0}, 1}) << std::string("o-999999999    0###1");
        QTest::newRow("time out") << TourMessage(TourTimeOut{3}) << std::string("TOut###############3");
        QTest::newRow("leave") << TourMessage(TourLeave{2}) << std::string("disA###############2");
        QTest::newRow("chat") << TourMessage(TourChat{W("Привет!"), 2}) << W("sПривет!###########2");
        QTest::newRow("chat of 15") << TourMessage(TourChat{"abcdefghijklmno", 3}) << std::string("sabcdefghijklmno###3");
        // Text longer than 15 characters is cut so the frame stays 20 bytes.
        QTest::newRow("chat cut to 15") << TourMessage(TourChat{"abcdefghijklmnopqrs", 1})
                                        << std::string("sabcdefghijklmno###1");
        // These two frames end in seat 0.
        QTest::newRow("end") << TourMessage(TourGameOver{}) << std::string("e##################0");
        QTest::newRow("abort seat 3") << TourMessage(TourAbort{3}) << std::string("abort3#############0");
        QTest::newRow("deal") << TourMessage(DeckDeal()) << DealFrame();
    }
    void encodesExactBytes()
    {
        QFETCH(TourMessage, message);
        QFETCH(std::string, bytes);
        const std::string frame = EncodeTourFrame(message);
        QCOMPARE(frame, bytes);
        // Deal frames have their own length; every other message is a fixed-length frame.
        QCOMPARE(frame.size(), std::holds_alternative<TourDeal>(message) ? TourDealLength : TourFrameLength);
    }

    // Every frame reads back as the message it was made from.
    void decodesWhatItEncodes_data() { encodesExactBytes_data(); }
    void decodesWhatItEncodes()
    {
        QFETCH(TourMessage, message);
        QFETCH(std::string, bytes);
        const auto decoded = DecodeTourFrame(bytes);
        QVERIFY(decoded);
        // The round trip is checked by re-encoding and by the variant alternative, not by
        // comparing fields.
        QCOMPARE(EncodeTourFrame(*decoded), bytes);
        QCOMPARE(decoded->index(), message.index());
    }

    void refusesWhatFitsNoFrame_data()
    {
        QTest::addColumn<std::string>("bytes");
        QTest::newRow("empty") << std::string();
        // Lengths must match exactly; one byte short or over is refused.
        QTest::newRow("19 characters") << std::string("hb00###############");
        QTest::newRow("21 characters") << std::string("hb00################1");
        // A seat digit of 4 is refused.
        QTest::newRow("seat digit 4") << std::string("hb00###############4");
        QTest::newRow("seat not a digit") << std::string("hb00###############x");
        QTest::newRow("card slot not a digit") << std::string("hhx################1");
        QTest::newRow("move with trailing text") << std::string("hb00xyz############1");
        // Seat 0 is refused inside the join, though the end and abort frames carry 0 at the end.
        QTest::newRow("join seat 0") << std::string("connect0###########0");
        QTest::newRow("result with a letter") << std::string("o   1a  -40  128###1");
        QTest::newRow("abort with no seat") << std::string("abort##############0");
        // 90 bytes, one short of a 91-byte deal.
        QTest::newRow("deal one short") << DealFrame().substr(0, 90);
        QTest::newRow("unknown first character") << std::string("zzzz###############1");
    }
    void refusesWhatFitsNoFrame()
    {
        QFETCH(std::string, bytes);
        QVERIFY(!DecodeTourFrame(bytes));
    }

    // A chat line is read up to its first "#", as the client shows it.
    void chatEndsAtItsFirstHash()
    {
        // Text after the first '#' is dropped even when it isn't padding.
        const auto decoded = DecodeTourFrame("sab#cd#############2");
        QVERIFY(decoded);
        const auto *chat = std::get_if<TourChat>(&*decoded);
        QVERIFY(chat);
        QCOMPARE(chat->text, std::string("ab"));
        QCOMPARE(chat->seat, 2);
    }

    // A stream cut into single bytes, or glued into one block, gives back
    // the same frames in order; a "b" is a deal only when the server sends it.
    void readerReassembles_data()
    {
        QTest::addColumn<int>("chunk");
        QTest::newRow("single bytes") << 1;
        QTest::newRow("seven bytes") << 7;
        // A 30-byte chunk ends in the middle of the following frame, so the reader must keep the
        // partial bytes.
        QTest::newRow("frame and a half") << 30;
        QTest::newRow("all at once") << 100000;
    }
    void readerReassembles()
    {
        QFETCH(int, chunk);
        // Deals (91 bytes) mixed with 20-byte frames: the reader chooses each length from the
        // first byte.
        const std::vector<std::string> server{EncodeTourFrame(TourCardPlayed{4, 2}), DealFrame(),
                                              EncodeTourFrame(TourChat{"hi", 3}), DealFrame(),
                                              EncodeTourFrame(TourGameOver{}), EncodeTourFrame(TourAbort{1})};
        std::string stream;
        for (const std::string &f : server)
            stream += f;
        // From the server, a leading "b" means a deal frame.
        TourFrameReader reader(TourFrameReader::From::Server);
        std::vector<std::string> got;
        for (size_t at = 0; at < stream.size(); at += size_t(chunk)) {
            reader.feed(std::string_view(stream).substr(at, size_t(chunk)));
            while (reader.hasFrame())
                got.push_back(reader.takeFrame());
        }
        QCOMPARE(got, server);
        // After the whole stream no partial frame is left in the buffer.
        QCOMPARE(reader.pendingBytes(), size_t(0));

        // From a client "b" is the 20-character "bnext".
        const std::vector<std::string> client{EncodeTourFrame(TourNextDeal{1}), EncodeTourFrame(TourStartPressed{1}),
                                              EncodeTourFrame(TourResult{{1, 2, -3}, 1})};
        std::string up;
        for (const std::string &f : client)
            up += f;
        // From a client the same "b" starts a 20-byte "bnext" frame.
        TourFrameReader fromClient(TourFrameReader::From::Client);
        std::vector<std::string> read;
        for (size_t at = 0; at < up.size(); at += size_t(chunk)) {
            fromClient.feed(std::string_view(up).substr(at, size_t(chunk)));
            while (fromClient.hasFrame())
                read.push_back(fromClient.takeFrame());
        }
        QCOMPARE(read, client);
    }

    // Bytes of any kind never break the reader or the codec.
    void noiseIsHarmless()
    {
        // A fixed seed keeps every run the same, so a failure can be repeated.
        std::mt19937 rng(7);
        for (TourFrameReader::From from : {TourFrameReader::From::Server, TourFrameReader::From::Client}) {
            TourFrameReader reader(from);
            for (int round = 0; round < 2000; ++round) {
                // Each round feeds 0 to 39 random bytes.
                std::string bytes(size_t(rng() % 40), '\0');
                for (char &c : bytes)
                    c = char(rng() % 256);
                reader.feed(bytes);
                while (reader.hasFrame()) {
                    const std::string frame = reader.takeFrame();
                    // Whatever the input, frames come out only at the two valid lengths; decoding
                    // is only required not to crash, its result is ignored.
                    QVERIFY(frame.size() == TourFrameLength || frame.size() == TourDealLength);
                    (void)DecodeTourFrame(frame);
                }
            }
        }
    }

    void tableRules_data()
    {
        QTest::addColumn<int>("table");
        QTest::addColumn<bool>("ordered");
        QTest::addColumn<bool>("eralash");
        QTest::newRow("1") << 1 << false << true;
        QTest::newRow("3") << 3 << false << true;
        QTest::newRow("4") << 4 << false << false;
        QTest::newRow("5") << 5 << false << false;
        QTest::newRow("6") << 6 << true << true;
        QTest::newRow("10") << 10 << true << true;
    }
    void tableRules()
    {
        QFETCH(int, table);
        QFETCH(bool, ordered);
        QFETCH(bool, eralash);
        // Per the rows: tables 1 and 3 play eralash without ordered king, 4 and 5 neither, 6 and
        // 10 both; longGame is off for all of them.
        const GameOptions options = TourTableOptions(table);
        QCOMPARE(options.orderedKing, ordered);
        QCOMPARE(options.playEralash, eralash);
        QVERIFY(!options.longGame);
    }

    // Deck positions 1-10 are online seat 1's, 11-20 seat 2's, 21-30 seat 3's;
    // each client holds its own cards at table seat 3.
    void dealPlacesHandsBySeat()
    {
        const TourDeal deal = DeckDeal();
        QVERIFY(CheckTourDeal(deal));
        for (int own = 1; own <= 3; ++own) {
            // Hands are laid out from the point of view of online seat own, which sits at table
            // seat 3.
            const Hands hands = HandsFromTourDeal(deal, own);
            for (int tableSeat = 1; tableSeat <= 3; ++tableSeat) {
                const int online = OnlineSeatAtTable(own, tableSeat);
                // OnlineSeatAtTable and TableSeatOfOnline must be inverse for every seat.
                QCOMPARE(TableSeatOfOnline(own, online), tableSeat);
                QCOMPARE(hands[size_t(tableSeat - 1)].cardsLeft, HandSlotsUsed);
                // Online seat n owns deck positions (n-1)*10 onward, so online seat 2's first card
                // is deck index 10.
                QCOMPARE(hands[size_t(tableSeat - 1)].card(1), deal.cards[size_t((online - 1) * 10)]);
            }
            QCOMPARE(OnlineSeatAtTable(own, 3), own);
        }
        Hands byOnline{};
        for (int seat = 1; seat <= 3; ++seat)
            byOnline[size_t(seat - 1)] = HandsFromTourDeal(deal, 1)[size_t(TableSeatOfOnline(1, seat) - 1)];
        QCOMPARE(EncodeTourFrame(TourDealFromHands(byOnline)), DealFrame());
    }

    void dealCheckRefusesBadDeals()
    {
        TourDeal twice = DeckDeal();
        // A card placed twice, with a matching weight, is still refused.
        twice.cards[1] = twice.cards[0];
        twice.weights[1] = twice.weights[0];
        QVERIFY(!CheckTourDeal(twice));
        TourDeal weight = DeckDeal();
        // The weight no longer equals RankValue of the card at that position.
        weight.weights[5] = 9;
        QVERIFY(!CheckTourDeal(weight));
        std::string noCard = DealFrame();
        // Byte 1 begins the first card code; the frame still decodes, and only CheckTourDeal
        // refuses the unknown card.
        noCard[1] = 'x';
        const auto decoded = DecodeTourFrame(noCard);
        QVERIFY(decoded);
        QVERIFY(!CheckTourDeal(std::get<TourDeal>(*decoded)));
    }
};

// Runs without a GUI, but with the core application that the socket tests need.
QTEST_GUILESS_MAIN(TestTourFrames)
#include "test_tour_frames.moc"
