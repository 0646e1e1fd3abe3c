// Deal records: written from a played deal, read back to the same deal,
// replayed step by step to the same points; damaged records are refused
// with the reason and the line, and the English text the tools print.
#include "CoreTestUtil.h"

#include "core/ComputerPlayer.h"
#include "core/Deal.h"
#include "core/DealRecord.h"

#include <QTest>

using namespace halvane;
using namespace halvane::testutil;

// Registers the fault type with Qt's metatype system. Without this, addColumn and QFETCH cannot
// carry a DealRecordProblem in the data table.
Q_DECLARE_METATYPE(halvane::DealRecordProblem)

namespace {

// A whole deal played by the standard computer for every seat.
DealState PlayedDeal(std::uint64_t seed, int contract, bool ordered)
{
    // The leader cycles with the seed, 1 + seed % 3, so the rows start from different seats.
    DealState deal = DealState::Begin(ShuffleAndDeal(seed).hands, 1 + int(seed % 3), contract, ordered);
    // One player object moves for all three seats, each time deciding from the position of the
    // seat to move.
    ComputerPlayer player(seed);
    while (!deal.Over()) {
        // A complete trick is collected before the next card is played, so the deal ends through
        // the same collecting steps as real play.
        if (deal.TrickComplete()) {
            deal.CollectTrick();
            continue;
        }
        deal.PlayCard(deal.turn, player.EvaluateMove(MovePosition::Of(deal, deal.turn)).slot);
    }
    return deal;
}

// Converts a UTF-8 literal to the Windows-1251 bytes the record reader expects.
std::string Cp(const char *utf8) { return Utf8ToCp1251(utf8); }

// A small valid record: contract 1, seat 1 leads a club, seat 2 must
// discard the King of hearts, seat 3 anything; one trick played.
std::string SmallRecord()
{
    // The lines are numbered as the damaged-record rows use them: 1 header, 2 contract, 3 leader,
    // 4 to 6 hands, 7 trick, 8 points.
    return Cp("HALVANE DEAL 1\r\nCONTRACT 1 FIXED\r\nLEADER 1\r\n"
              "HAND 1 8к 9к 1к Вк Дк Кк Тк 7б 8б 9б\r\n"
              "HAND 2 1б Вб Дб Кб Тб 8п 9п 1п Вп Кч\r\n"
              "HAND 3 Кп Тп 7ч 8ч 9ч 1ч Вч Дч Дп Тч\r\n"
              "TRICK 8к Кч Кп\r\n"
              "POINTS -4 0 0\r\n");
}

} // namespace

// Qt test slots for deal records. Most slots work on copies of SmallRecord or on a freshly played
// deal, so no state is shared.
class TestDealRecord : public QObject
{
    Q_OBJECT
private slots:
    void roundTripAndReplay_data()
    {
        QTest::addColumn<int>("contract");
        QTest::addColumn<bool>("ordered");
        QTest::addColumn<int>("seed");
        QTest::newRow("no tricks") << 1 << false << 1;
        QTest::newRow("no King, may end early") << 5 << false << 2;
        QTest::newRow("Eralash") << 7 << false << 3;
        QTest::newRow("take the King") << 12 << false << 4;
        QTest::newRow("take tricks, ordered") << 8 << true << 5;
    }

    void roundTripAndReplay()
    {
        QFETCH(int, contract);
        QFETCH(bool, ordered);
        QFETCH(int, seed);
        const DealState deal = PlayedDeal(std::uint64_t(seed), contract, ordered);
        const DealRecord record = DealRecord::Of(deal);
        // The record holds one entry per card played, so its card count equals the deal's play
        // count.
        QCOMPARE(record.Cards(), deal.playCount);
        const std::string text = DealRecordText(record);
        const DealRecordRead read = ReadDealRecord(text);
        QVERIFY2(read.record.has_value(), DealRecordFaultText(read.fault).c_str());
        // Writing the read record must reproduce the text byte for byte, not just an equal deal.
        QCOMPARE(DealRecordText(*read.record), text);
        QCOMPARE(read.record->points, deal.points);
        // Replayed to the end: the same points, tricks and early end.
        const DealState replayed = read.record->After(read.record->Cards());
        QCOMPARE(replayed.points, deal.points);
        QCOMPARE(replayed.tricksTaken, deal.tricksTaken);
        QCOMPARE(replayed.early, deal.early);
        QVERIFY(replayed.Over());
        // Step by step forwards and back: every step one card more, all hands open.
        for (int k = 0; k <= record.Cards(); ++k) {
            const DealState step = record.After(k);
            QCOMPARE(step.playCount, k);
            int held = 0;
            for (const Hand &hand : step.hands)
                held += hand.cardsLeft;
            QCOMPARE(held, 30 - k);
        }
        // After clamps its count: a negative count gives the dealt position, and a count past the
        // end gives the finished deal.
        QCOMPARE(record.After(-3).playCount, 0);
        QCOMPARE(record.After(1000).points, deal.points);
    }

    void windows1251OnDisk()
    {
        const DealRecordRead read = ReadDealRecord(SmallRecord());
        QVERIFY2(read.record.has_value(), DealRecordFaultText(read.fault).c_str());
        QCOMPARE(read.record->points, (DealPoints{-4, 0, 0}));
        // Slots count from 1, so slot 10 is seat 3's last card as written in its HAND line.
        QCOMPARE(Show(read.record->hands[2].card(10)), QStringLiteral("Тч"));
        const std::string text = DealRecordText(*read.record);
        QVERIFY(text.find("\xCA\xF7") != std::string::npos); // "Кч" as two bytes
        // Line feeds alone read as well.
        std::string lf = SmallRecord();
        // Stripping every carriage return leaves bare line feeds, which must still parse.
        lf.erase(std::remove(lf.begin(), lf.end(), '\r'), lf.end());
        QVERIFY(ReadDealRecord(lf).record.has_value());
    }

    void damagedRecordsAreRefused_data()
    {
        using P = DealRecordProblem;
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<DealRecordProblem>("problem");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("english");
        QTest::newRow("other file") << "HALVANE DEAL 1" << "HALVANE GAME 7" << P::NotADealRecord << 0
                                    << "This is not a deal record (its first line is not \"HALVANE DEAL 1\").";
        QTest::newRow("card twice") << "HAND 2 1б" << "HAND 2 8к" << P::BadCard << 5
                                    << "Line 5: a card is not in the deck, or is dealt twice.";
        // A short expected text is enough, because only the start of the printed message is
        // compared.
        QTest::newRow("black seven") << "HAND 2 1б" << "HAND 2 7к" << P::BadCard << 5 << "Line 5: a card";
        // Removing one card and its space leaves seat 3 with nine cards.
        QTest::newRow("nine cards") << "HAND 3 Кп " << "HAND 3 " << P::BadHand << 6
                                    << "Line 6: a hand is a seat 1..3, given once, and its ten cards.";
        QTest::newRow("a hand twice") << "HAND 3" << "HAND 1" << P::BadHand << 6 << "Line 6: a hand";
        QTest::newRow("King of hearts kept") << "TRICK 8к Кч Кп" << "TRICK 8к 1б Кп" << P::CardNotPlayable << 7
                                             << "Line 7: the card 2 of this trick cannot be played there.";
        QTest::newRow("not the player's card") << "TRICK 8к Кч Кп" << "TRICK 8к Кч Тк" << P::CardNotPlayable << 7
                                               << "Line 7: the card 3";
        QTest::newRow("a fourth card") << "TRICK 8к Кч Кп" << "TRICK 8к Кч Кп 9к" << P::BadTrickSize << 7
                                       << "Line 7: a trick holds one to three cards.";
        QTest::newRow("short trick, then another") << "TRICK 8к Кч Кп" << "TRICK 8к Кч\r\nTRICK Кп"
                                                   << P::ShortTrickNotLast << 8 << "Line 8: only the last trick";
        QTest::newRow("wrong points") << "POINTS -4 0 0" << "POINTS 0 -4 0" << P::PointsMismatch << 0
                                      << "The points do not match the cards played.";
        QTest::newRow("points not numbers") << "POINTS -4 0 0" << "POINTS -4 zero 0" << P::BadPoints << 8
                                            << "Line 8: the points are three whole numbers.";
        QTest::newRow("a line after the points") << "POINTS -4 0 0" << "POINTS -4 0 0\r\nLEADER 2"
                                                 << P::AfterPoints << 9 << "Line 9: nothing may follow the points.";
        QTest::newRow("contract 15") << "CONTRACT 1 FIXED" << "CONTRACT 15 FIXED" << P::BadContract << 2
                                     << "Line 2: the contract must be a number 1..14 and FIXED or ORDERED.";
        QTest::newRow("leader 4") << "LEADER 1" << "LEADER 4" << P::BadLeader << 3
                                  << "Line 3: the leader must be seat 1, 2 or 3.";
        QTest::newRow("no points") << "POINTS -4 0 0" << "" << P::Incomplete << 0
                                   << "The record lacks its contract, leader, hands or points.";
        QTest::newRow("unknown line") << "LEADER 1" << "LEADER 1\r\nSCORE 3" << P::UnknownLine << 4
                                      << "Line 4: unknown line \"SCORE\".";
        QTest::newRow("unknown Cyrillic word") << "LEADER 1" << "LEADER 1\r\nСЧЁТ 3" << P::UnknownLine << 4
                                               << "Line 4: unknown line \"СЧЁТ\".";
        QTest::newRow("trick before the hands") << "LEADER 1\r\n" << "LEADER 1\r\nTRICK 8к\r\n" << P::TrickTooEarly << 4
                                                << "Line 4: the contract, the leader and the three hands come before the tricks.";
        // Blank lines are skipped but still counted: the line named is the one an editor shows.
        QTest::newRow("after blank lines") << "LEADER 1\r\n" << "\r\n\nLEADER 4\r\n" << P::BadLeader << 5
                                           << "Line 5: the leader";
    }

    void damagedRecordsAreRefused()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(DealRecordProblem, problem);
        QFETCH(int, line);
        QFETCH(QString, english);
        std::string text = SmallRecord();
        // Both strings are converted to Windows-1251 first, so the search and the replacement work
        // on the same bytes as the record.
        const std::string a = Utf8ToCp1251(from.toStdString()), b = Utf8ToCp1251(to.toStdString());
        const std::size_t at = text.find(a);
        QVERIFY(at != std::string::npos);
        // Only the first occurrence is replaced. Each row's from text is chosen to name a single
        // place in the record.
        text.replace(at, a.size(), b);
        const DealRecordRead read = ReadDealRecord(text);
        QVERIFY(!read.record.has_value());
        QCOMPARE(read.fault.problem, problem);
        QCOMPARE(read.fault.line, line);
        const QString shown = QString::fromStdString(DealRecordFaultText(read.fault));
        QVERIFY2(shown.startsWith(english), qPrintable(shown));
    }

    void unknownWordIsCut()
    {
        std::string text = SmallRecord();
        // A 300-letter line is inserted before POINTS. The fault keeps only its first 20 letters
        // as the word.
        text.insert(text.find("POINTS"), std::string(300, 'W') + " 1\r\n");
        const DealRecordFault fault = ReadDealRecord(text).fault;
        QCOMPARE(fault.problem, DealRecordProblem::UnknownLine);
        QCOMPARE(fault.word, std::string(20, 'W'));
    }

    void readRecordHasNoFault()
    {
        const DealRecordRead read = ReadDealRecord(SmallRecord());
        QVERIFY(read.record.has_value());
        // A successful read leaves the fault equal to a default-built one, and its text is empty.
        QCOMPARE(read.fault, DealRecordFault{});
        QVERIFY(DealRecordFaultText(read.fault).empty());
    }

    void tooLongOrEmpty()
    {
        QCOMPARE(ReadDealRecord("").fault.problem, DealRecordProblem::NotADealRecord);
        // 100 000 bytes without the header give TooLong, not NotADealRecord, so length is judged
        // before the header is checked.
        QCOMPARE(ReadDealRecord(std::string(100000, 'x')).fault.problem, DealRecordProblem::TooLong);
        // A valid header padded with 5000 spaces is still refused as too long. Length is therefore
        // counted on the raw text, whitespace included.
        const DealRecordRead padded = ReadDealRecord(std::string("HALVANE DEAL 1\r\n") + std::string(5000, ' '));
        QVERIFY(!padded.record.has_value());
        QCOMPARE(padded.fault.problem, DealRecordProblem::TooLong);
        QCOMPARE(DealRecordFaultText(padded.fault), std::string("The record is too long to be a deal record."));
    }
};

// Builds main without a QApplication, since these tests need no event loop.
QTEST_APPLESS_MAIN(TestDealRecord)
#include "test_dealrecord.moc"
