// Deal records: written from a played deal, read back to the same deal,
// replayed step by step to the same points; damaged records are refused
// with a message that says what is wrong.
#include "CoreTestUtil.h"

#include "core/ComputerPlayer.h"
#include "core/Deal.h"
#include "core/DealRecord.h"

#include <QTest>

using namespace halvane;
using namespace halvane::testutil;

namespace {

// A whole deal played by the standard computer for every seat.
DealState PlayedDeal(std::uint64_t seed, int contract, bool ordered)
{
    DealState deal = DealState::Begin(ShuffleAndDeal(seed).hands, 1 + int(seed % 3), contract, ordered);
    ComputerPlayer player(seed);
    while (!deal.Over()) {
        if (deal.TrickComplete()) {
            deal.CollectTrick();
            continue;
        }
        deal.PlayCard(deal.turn, player.EvaluateMove(MovePosition::Of(deal, deal.turn)).slot);
    }
    return deal;
}

std::string Cp(const char *utf8) { return Utf8ToCp1251(utf8); }

// A small valid record: contract 1, seat 1 leads a club, seat 2 must
// discard the King of hearts, seat 3 anything; one trick played.
std::string SmallRecord()
{
    return Cp("HALVANE DEAL 1\r\nCONTRACT 1 FIXED\r\nLEADER 1\r\n"
              "HAND 1 8к 9к 1к Вк Дк Кк Тк 7б 8б 9б\r\n"
              "HAND 2 1б Вб Дб Кб Тб 8п 9п 1п Вп Кч\r\n"
              "HAND 3 Кп Тп 7ч 8ч 9ч 1ч Вч Дч Дп Тч\r\n"
              "TRICK 8к Кч Кп\r\n"
              "POINTS -4 0 0\r\n");
}

} // namespace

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
        QCOMPARE(record.Cards(), deal.playCount);
        const std::string text = DealRecordText(record);
        const DealRecordRead read = ReadDealRecord(text);
        QVERIFY2(read.record.has_value(), read.problem.c_str());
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
        QCOMPARE(record.After(-3).playCount, 0);
        QCOMPARE(record.After(1000).points, deal.points);
    }

    void windows1251OnDisk()
    {
        const DealRecordRead read = ReadDealRecord(SmallRecord());
        QVERIFY2(read.record.has_value(), read.problem.c_str());
        QCOMPARE(read.record->points, (DealPoints{-4, 0, 0}));
        QCOMPARE(Show(read.record->hands[2].card(10)), QStringLiteral("Тч"));
        const std::string text = DealRecordText(*read.record);
        QVERIFY(text.find("\xCA\xF7") != std::string::npos); // "Кч" as two bytes
        // Line feeds alone read as well.
        std::string lf = SmallRecord();
        lf.erase(std::remove(lf.begin(), lf.end(), '\r'), lf.end());
        QVERIFY(ReadDealRecord(lf).record.has_value());
    }

    void damagedRecordsAreRefused_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("problem");
        QTest::newRow("other file") << "HALVANE DEAL 1" << "HALVANE GAME 7" << "not a deal record";
        QTest::newRow("card twice") << "HAND 2 1б" << "HAND 2 8к" << "Line 5: a card";
        QTest::newRow("black seven") << "HAND 2 1б" << "HAND 2 7к" << "Line 5: a card";
        QTest::newRow("nine cards") << "HAND 3 Кп " << "HAND 3 " << "Line 6: a hand";
        QTest::newRow("King of hearts kept") << "TRICK 8к Кч Кп" << "TRICK 8к 1б Кп" << "Line 7: the card 2";
        QTest::newRow("not the player's card") << "TRICK 8к Кч Кп" << "TRICK 8к Кч Тк" << "Line 7: the card 3";
        QTest::newRow("a fourth card") << "TRICK 8к Кч Кп" << "TRICK 8к Кч Кп 9к" << "Line 7: a trick";
        QTest::newRow("wrong points") << "POINTS -4 0 0" << "POINTS 0 -4 0" << "do not match";
        QTest::newRow("points not numbers") << "POINTS -4 0 0" << "POINTS -4 zero 0" << "Line 8: the points";
        QTest::newRow("contract 15") << "CONTRACT 1 FIXED" << "CONTRACT 15 FIXED" << "Line 2: the contract";
        QTest::newRow("leader 4") << "LEADER 1" << "LEADER 4" << "Line 3: the leader";
        QTest::newRow("no points") << "POINTS -4 0 0" << "" << "lacks";
        QTest::newRow("unknown line") << "LEADER 1" << "LEADER 1\r\nSCORE 3" << "Line 4: unknown line";
        QTest::newRow("trick before the hands") << "LEADER 1\r\n" << "LEADER 1\r\nTRICK 8к\r\n" << "Line 4: the contract";
    }

    void damagedRecordsAreRefused()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, problem);
        std::string text = SmallRecord();
        const std::string a = Utf8ToCp1251(from.toStdString()), b = Utf8ToCp1251(to.toStdString());
        const std::size_t at = text.find(a);
        QVERIFY(at != std::string::npos);
        text.replace(at, a.size(), b);
        const DealRecordRead read = ReadDealRecord(text);
        QVERIFY(!read.record.has_value());
        QVERIFY2(QString::fromStdString(read.problem).contains(problem), read.problem.c_str());
    }

    void tooLongOrEmpty()
    {
        QVERIFY(!ReadDealRecord("").record.has_value());
        QVERIFY(!ReadDealRecord(std::string(100000, 'x')).record.has_value());
        QVERIFY(!ReadDealRecord(std::string("HALVANE DEAL 1\r\n") + std::string(5000, ' ')).record.has_value());
    }
};

QTEST_APPLESS_MAIN(TestDealRecord)
#include "test_dealrecord.moc"
