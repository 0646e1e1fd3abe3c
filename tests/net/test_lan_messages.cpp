/*
 * Checks the LAN codec end to end: each message kind is encoded to exact CP1251 bytes, decoded
 * back, rejected when malformed, split out of runs of moves, and carried through a length-prefixed
 * stream. The data table of encodesExactBytes is reused by decodesWhatItEncodes, so every expected
 * byte string is also a round-trip case. The framing tests pass texts through FrameLanMessage into
 * a LanFrameReader. The reader is fed pieces and drained with hasMessage and takeMessage after
 * each feed, and once it fails it takes nothing more.
 */
#include <QTest>

#include "core/Cp1251.h"
#include "net/codec/LanFrameReader.h"
#include "net/codec/LanMessageCodec.h"

#include <random>

using namespace halvane;

// QFETCH needs both column types registered with the Qt metatype system, since Qt does not know
// std::string or the LanMessage variant otherwise.
Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(halvane::LanMessage)

namespace {

// Turns a UTF-8 literal from this source into the single-byte CP1251 form the wire uses, so a
// six-letter Cyrillic name fills a six-byte name field exactly.
std::string W(const char *utf8)
{
    return Utf8ToCp1251(utf8);
}

// The deck in its index order, as a deal message writes it.
const char *DeckCodes = "7ч7б8ч8б8к8п9ч9б9к9п1ч1б1к1п"
                        "ВчВбВкВпДчДбДкДпКчКбКкКпТчТбТкТп";
// One weight digit per card of DeckCodes, matching what DeckDeal gets from RankValue: 30 digits
// for 30 cards.
const char *DeckWeights = "112222333344445555666677778888";

// Builds the full deck as a deal in DeckIndexTable order, weights each card with RankValue, and
// sets the three switches that end the encoded deal.
LanDeal DeckDeal(bool ordered, bool longGame, bool eralash)
{
    LanDeal deal;
    deal.cards = DeckIndexTable();
    for (size_t i = 0; i < deal.cards.size(); ++i)
        deal.weights[i] = RankValue(deal.cards[i]);
    deal.orderedKing = ordered;
    deal.longGame = longGame;
    deal.playEralash = eralash;
    return deal;
}

} // namespace

class TestLanMessages : public QObject
{
    Q_OBJECT

private slots:
    // Each row pairs a message with the exact bytes it must encode to. Names are padded with
    // spaces or cut to six bytes, and numbers take fixed widths, such as the game code 7 written
    // as 07.
    void encodesExactBytes_data()
    {
        QTest::addColumn<LanMessage>("message");
        QTest::addColumn<std::string>("bytes");
        // Byte count: 3 + 2 code digits + 10 + 6 name bytes = 21, the fixed join length checked
        // below.
        QTest::newRow("join request") << LanMessage(LanJoinRequest{57, W("Петров")}) << W("vyx5725connect1Петров");
        QTest::newRow("join, short name padded") << LanMessage(LanJoinRequest{57, "Al"}) << std::string("vyx5725connect1Al    ");
        QTest::newRow("join, one-digit code") << LanMessage(LanJoinRequest{7, "Anna12"}) << std::string("vyx0725connect1Anna12");
        // The seat digit follows connect2+, then three six-byte names in LAN seat order, so 10 +
        // 18 = 28 bytes. In the next row Hostess is cut to Hostes.
        QTest::newRow("seat grant 2")
            << LanMessage(LanSeatGrant{2, {"Host", "Guest", "PC"}}) << std::string("connect2+2Host  Guest PC    ");
        QTest::newRow("seat grant 3")
            << LanMessage(LanSeatGrant{3, {"Hostess", "Bo", "Cy"}}) << std::string("connect2+3HostesBo    Cy    ");
        // The same three six-byte names with no seat digit: 9 + 18 = 27 bytes.
        QTest::newRow("third player notice")
            << LanMessage(LanThirdPlayerNotice{{"Host", "Guest", "Cy"}}) << std::string("connect3+Host  Guest Cy    ");
        QTest::newRow("card slot 3") << LanMessage(LanCardPlayed{3, 2}) << std::string("hh3#2");
        // Slot 10 has one digit on the wire, written as 0, and the sender's digit follows the #.
        QTest::newRow("card slot 10") << LanMessage(LanCardPlayed{10, 1}) << std::string("hh0#1");
        // Contract 5 is followed by a 0 and then the sender's digit 3.
        QTest::newRow("contract 5") << LanMessage(LanContractOrdered{5, 3}) << std::string("hz503");
        // Start and trick acknowledgement write the sender's digit in three places after their
        // two-letter tag.
        QTest::newRow("start") << LanMessage(LanStartPressed{1}) << std::string("hb001");
        QTest::newRow("trick ack") << LanMessage(LanTrickAcknowledged{2}) << std::string("hs002");
        // Chat has no fixed length: s, the sender's digit, then the text as it stands.
        QTest::newRow("chat host") << LanMessage(LanChat{1, W("Привет")}) << W("s1Привет");
        QTest::newRow("chat guest") << LanMessage(LanChat{3, "hi!"}) << std::string("s3hi!");
        QTest::newRow("abort") << LanMessage(LanAbort{}) << std::string("abort");
        // A deal is b, 60 bytes of card codes, 30 weight digits and three switch letters, 94 bytes
        // in all. An on switch is written И and an off one Л, so here only the ordered-king switch
        // is on.
        QTest::newRow("deal И Л Л") << LanMessage(DeckDeal(true, false, false))
                                  << "b" + W(DeckCodes) + DeckWeights + W("ИЛЛ");
        QTest::newRow("deal Л И И") << LanMessage(DeckDeal(false, true, true))
                                  << "b" + W(DeckCodes) + DeckWeights + W("ЛИИ");
    }
    // Compares the encoder's output with the row's bytes exactly, so padding, cutting and digit
    // widths are all checked.
    void encodesExactBytes()
    {
        QFETCH(LanMessage, message);
        QFETCH(std::string, bytes);
        QCOMPARE(EncodeLanMessage(message), bytes);
    }

    // What is encoded decodes to itself, and the lengths are the fixed ones.
    void decodesWhatItEncodes_data() { encodesExactBytes_data(); }
    void decodesWhatItEncodes()
    {
        QFETCH(LanMessage, message);
        QFETCH(std::string, bytes);
        // A join carries a game code that must match the one passed here, and the other game code
        // row below is refused against the default. So each join row passes its own code, and the
        // rest pass LanGameCode.
        const auto decoded = DecodeLanMessage(bytes, std::holds_alternative<LanJoinRequest>(message)
                                                         ? std::get<LanJoinRequest>(message).gameCode : LanGameCode);
        QVERIFY(decoded.has_value());
        // Checks the round trip through the bytes: whatever the decoder keeps must encode back to
        // the same text.
        QCOMPARE(EncodeLanMessage(*decoded), bytes);
        // Each of these kinds has one fixed length whatever its content. Chat has none, so it is
        // not checked.
        if (std::holds_alternative<LanJoinRequest>(message))
            QCOMPARE(bytes.size(), size_t(21));
        if (std::holds_alternative<LanSeatGrant>(message))
            QCOMPARE(bytes.size(), size_t(28));
        if (std::holds_alternative<LanThirdPlayerNotice>(message))
            QCOMPARE(bytes.size(), size_t(27));
        if (std::holds_alternative<LanDeal>(message))
            QCOMPARE(bytes.size(), size_t(94));
        // Every row that IsLanMove accepts must be five bytes, as the card, contract, start and
        // acknowledgement rows are.
        if (IsLanMove(message))
            QCOMPARE(bytes.size(), size_t(5));
    }

    // Reads single fields back from hand-written texts instead of from encoder output.
    void decodedFields()
    {
        const auto grant = DecodeLanMessage("connect2+3HostesBo    Cy    ");
        QVERIFY(grant && std::holds_alternative<LanSeatGrant>(*grant));
        QCOMPARE(std::get<LanSeatGrant>(*grant).lanSeat, 3);
        // Decoded names keep their space padding.
        QCOMPARE(std::get<LanSeatGrant>(*grant).lanNames[1], std::string("Bo    "));
        const auto card = DecodeLanMessage("hh0#2");
        // The wire digit 0 in the slot position means slot 10.
        QCOMPARE(std::get<LanCardPlayed>(*card).slot, 10);
        QCOMPARE(std::get<LanCardPlayed>(*card).sender, 2);
        // A join longer than 21 bytes still decodes, and only the first six name bytes are kept.
        const auto join = DecodeLanMessage("vyx5725connect1Ivanovich");
        QCOMPARE(std::get<LanJoinRequest>(*join).name, std::string("Ivanov"));
        // Anything but "И" in a switch position is off.
        std::string deal = EncodeLanMessage(DeckDeal(true, true, true));
        // Byte 93 is the last of the 94 and holds the eralash switch. The long-game letter before
        // it stays И.
        deal[93] = 'x';
        const auto decoded = DecodeLanMessage(deal);
        QVERIFY(std::get<LanDeal>(*decoded).longGame);
        QVERIFY(!std::get<LanDeal>(*decoded).playEralash);
        // Contract codes out of the game's range still decode, so the move check can refuse them.
        QCOMPARE(std::get<LanContractOrdered>(*DecodeLanMessage("hz902")).contract, 9);
        QCOMPARE(std::get<LanContractOrdered>(*DecodeLanMessage("hz002")).contract, 0);
    }

    // Each row breaks one rule: a wrong game code, a wrong fixed field, a wrong length, a
    // non-digit where a digit goes, a seat out of range, or an unknown tag. None may decode to any
    // message.
    void ignoresTextsThatFitNothing_data()
    {
        QTest::addColumn<std::string>("text");
        QTest::newRow("empty") << std::string();
        QTest::newRow("other game code") << std::string("vyx5825connect1Anna  ");
        QTest::newRow("not 25") << std::string("vyx5726connect1Anna  ");
        QTest::newRow("join cut short") << std::string("vyx5725conn");
        QTest::newRow("grant too short") << std::string("connect2+2Host  Guest");
        // Grant seats are only 2 or 3, the two guest LAN seats.
        QTest::newRow("grant seat 4") << std::string("connect2+4Host  Guest PC    ");
        QTest::newRow("notice too long") << std::string("connect3+Host  Guest Cy    !");
        QTest::newRow("move letter") << std::string("hq1#2");
        QTest::newRow("slot not digit") << std::string("hhx#2");
        QTest::newRow("slot no hash") << std::string("hh1-2");
        QTest::newRow("sender not digit") << std::string("hh1#x");
        // A move must be exactly five bytes, so one extra byte rejects the whole text.
        QTest::newRow("move of 6") << std::string("hh1#22");
        QTest::newRow("chat seat 0") << std::string("s0hello");
        QTest::newRow("chat seat letter") << std::string("sxhello");
        QTest::newRow("lone s") << std::string("s");
        // The length is given so the leading NUL byte stays part of the text.
        QTest::newRow("binary") << std::string("\0\xff\x01h", 4);
        // Abort matches only the whole text, not a text that begins with it.
        QTest::newRow("abortion") << std::string("abortion");
    }
    void ignoresTextsThatFitNothing()
    {
        QFETCH(std::string, text);
        QVERIFY(!DecodeLanMessage(text).has_value());
    }

    // A short or long "b" text still reads as a deal, marked, so it can be refused.
    void dealOfWrongLengthIsMarked()
    {
        const std::string deal = EncodeLanMessage(DeckDeal(false, false, false));
        // Three cases: one byte short, one byte over, and the bare tag. Each still decodes as a
        // LanDeal, with exactLength cleared so that CheckLanDeal refuses it.
        for (const std::string &text : {deal.substr(0, 93), deal + "x", std::string("b")}) {
            const auto decoded = DecodeLanMessage(text);
            QVERIFY(decoded && std::holds_alternative<LanDeal>(*decoded));
            QVERIFY(!std::get<LanDeal>(*decoded).exactLength);
        }
    }

    // Each row gives a text of concatenated moves and the moves SplitLanMoves must return, in
    // order. A tail too short for a move yields nothing.
    void splitsMoveRuns_data()
    {
        QTest::addColumn<std::string>("text");
        QTest::addColumn<QStringList>("moves");
        QTest::newRow("one") << std::string("hh3#2") << QStringList{"hh3#2"};
        QTest::newRow("card then ack") << std::string("hh3#2hs002") << QStringList{"hh3#2", "hs002"};
        // Eleven bytes hold two five-byte moves and one leftover byte.
        QTest::newRow("11 leaves one") << std::string("hh3#2hs002h") << QStringList{"hh3#2", "hs002"};
        QTest::newRow("stops at non-move") << std::string("hh3#2s2hi") << QStringList{"hh3#2"};
        QTest::newRow("short") << std::string("hh3#") << QStringList{};
    }
    void splitsMoveRuns()
    {
        QFETCH(std::string, text);
        QFETCH(QStringList, moves);
        QStringList got;
        for (std::string_view move : SplitLanMoves(text))
            got << QString::fromLatin1(move.data(), qsizetype(move.size()));
        QCOMPARE(got, moves);
    }

    // Each frame is a two-byte big-endian length followed by the text.
    void framesExactBytes()
    {
        QCOMPARE(FrameLanMessage("hh3#2"), std::string("\x00\x05hh3#2", 7));
        // 300 = 0x012c, so the prefix is 0x01 then 0x2c.
        QCOMPARE(FrameLanMessage(std::string(300, 'x')).substr(0, 2), std::string("\x01\x2c", 2));
        // An empty text and a text over LanMaxMessage both produce no frame at all, only an empty
        // string.
        QCOMPARE(FrameLanMessage(""), std::string());
        QCOMPARE(FrameLanMessage(std::string(LanMaxMessage + 1, 'x')), std::string());
    }

    // However the stream is cut, the same texts come out, whole and in order.
    void framingSurvivesAnyCut()
    {
        // The texts include a 94-byte deal and a chat with a NUL and a 0xff byte, so frames of
        // different lengths and raw bytes pass through.
        const std::vector<std::string> texts{"s2hello", "hh3#2", "hs002", EncodeLanMessage(DeckDeal(true, false, true)),
                                             "abort", std::string("s3\0\xff", 4)};
        std::string stream;
        for (const std::string &text : texts)
            stream += FrameLanMessage(text);
        // The seed is fixed, so every run cuts the stream the same way.
        std::mt19937 random(12);
        for (int round = 0; round < 200; ++round) {
            LanFrameReader reader;
            std::vector<std::string> got;
            size_t at = 0;
            while (at < stream.size()) {
                // Round 0 feeds one byte at a time, round 1 the whole stream at once, and the rest
                // random pieces of 1 to 40 bytes. substr clamps a piece that runs past the end.
                const size_t piece = round == 0 ? 1 : round == 1 ? stream.size() : 1 + random() % 40;
                QVERIFY(reader.feed(std::string_view(stream).substr(at, piece)));
                at += piece;
                // Messages are drained after every feed, so a piece that completes several frames
                // gives up all of them.
                while (reader.hasMessage())
                    got.push_back(reader.takeMessage());
            }
            // Every round must yield all six texts, none merged, split or reordered.
            QCOMPARE(got, texts);
        }
    }

    void framingRefusesBrokenStreams_data()
    {
        QTest::addColumn<std::string>("stream");
        QTest::newRow("zero length") << std::string("\x00\x00", 2);
        // Header bytes 0x04 0x01 give 4 × 256 + 1 = 1025, and feed fails before any such body
        // arrives. So this row needs LanMaxMessage under 1025, while framesExactBytes needs it to
        // be at least 300.
        QTest::newRow("too long") << std::string("\x04\x01xxxx");
        // Unframed text is read as a header too: v and y are 0x76 and 0x79, so the length is 118 ×
        // 256 + 121 = 30329.
        QTest::newRow("unframed join") << std::string("vyx5725connect1Anna  ");
        QTest::newRow("64 KB line") << std::string(65536, 'x');
        QTest::newRow("binary") << std::string("\xff\xfe\x00\x01", 4);
    }
    void framingRefusesBrokenStreams()
    {
        QFETCH(std::string, stream);
        LanFrameReader reader;
        // feed reports the failure at once, and failed() reports the same state afterwards.
        QVERIFY(!reader.feed(stream));
        QVERIFY(reader.failed());
        QVERIFY(!reader.hasMessage());
        // And stays failed: a good frame after the break is not taken.
        QVERIFY(!reader.feed(FrameLanMessage("hh1#2")));
        QVERIFY(!reader.hasMessage());
    }
};

// Runs the slots without creating a Qt application object.
QTEST_APPLESS_MAIN(TestLanMessages)
#include "test_lan_messages.moc"
