/*
 * Checks the tournament lobby's seat rules with no service. For a three-seat table built from a
 * letter pattern, it checks each seat button's caption and enabling, when a remembered local seat
 * is dropped after a read, which rules each table number gets, the same-address refusal and the
 * welcome font height. Each check is a Qt data-driven pair: the _data slot adds rows of inputs and
 * expectations, and the matching slot fetches them and compares them with TourSeatRules. TableOf
 * builds every table used, so scores follow from seat numbers.
 */
#include <QTest>

#include "online/world/TourSeatRules.h"

using namespace halvane;

// Without this declaration SeatCaption could not be a QTest column type or be read with QFETCH.
Q_DECLARE_METATYPE(SeatCaption)

namespace {

// A table from a pattern: "ABX" is A on seat 1, B on seat 2, seat 3 free.
TVyxTable_3 TableOf(const char *seats)
{
    TVyxTable_3 t;
    // The pattern must hold at least three characters, and only the first three are read.
    for (int s = 0; s < 3; ++s) {
        if (seats[s] != 'X') {
            // The nick is the single letter, so "ABX" gives "A" and "B"; a seat left at its
            // default stands for a free one.
            t.Seat[std::size_t(s)].Nick = std::string(1, seats[s]);
            // Seats 1 to 3 score 10, 20 and 30, which lets seatButton expect 10 * seat for an
            // occupant.
            t.Seat[std::size_t(s)].Score = 10 * (s + 1);
        }
    }
    return t;
}

} // namespace

// The lobby's rules with no service: captions and enabling of every seat in
// every state, the rules of the tables, the same-address rule.
class TestTourSeats : public QObject
{
    Q_OBJECT

private slots:
    void seatButton_data()
    {
        QTest::addColumn<QString>("seats");
        QTest::addColumn<int>("heldTable"); // the local player's seat: table 5 or elsewhere
        QTest::addColumn<int>("heldSeat");
        QTest::addColumn<int>("seat");
        QTest::addColumn<SeatCaption>("caption");
        QTest::addColumn<bool>("enabled");
        // Seats open strictly in order: seat n takes clicks only once every seat before it is
        // filled. Table 5 is the table under test, so heldTable 5 means the local player sits
        // here, 0 means nowhere and 7 means elsewhere.
        QTest::newRow("empty, seat 1") << "XXX" << 0 << 0 << 1 << SeatCaption::TakeThePlace << true;
        QTest::newRow("empty, seat 2 waits on 1") << "XXX" << 0 << 0 << 2 << SeatCaption::Free << false;
        QTest::newRow("empty, seat 3 waits on 2") << "XXX" << 0 << 0 << 3 << SeatCaption::Free << false;
        QTest::newRow("one seated, seat 2 opens") << "AXX" << 0 << 0 << 2 << SeatCaption::TakeThePlace << true;
        QTest::newRow("one seated, seat 3 waits") << "AXX" << 0 << 0 << 3 << SeatCaption::Free << false;
        QTest::newRow("two seated, seat 3 opens") << "ABX" << 0 << 0 << 3 << SeatCaption::TakeThePlace << true;
        QTest::newRow("another player") << "ABX" << 0 << 0 << 1 << SeatCaption::Occupant << false;
        QTest::newRow("own seat 1") << "AXX" << 5 << 1 << 1 << SeatCaption::LogOff << true;
        QTest::newRow("own seat 2") << "ABX" << 5 << 2 << 2 << SeatCaption::LogOff << true;
        // At a full table the own seat 3 shows its occupant and is disabled, unlike own seats 1
        // and 2, which offer LogOff.
        QTest::newRow("own seat 3 cannot be left") << "ABC" << 5 << 3 << 3 << SeatCaption::Occupant << false;
        // Holding a seat at table 7 disables TakeThePlace even where the seat order would open it.
        QTest::newRow("holding another seat") << "XXX" << 7 << 1 << 1 << SeatCaption::TakeThePlace << false;
        QTest::newRow("holding, seat 2 open") << "AXX" << 7 << 1 << 2 << SeatCaption::TakeThePlace << false;
    }

    void seatButton()
    {
        QFETCH(QString, seats);
        QFETCH(int, heldTable);
        QFETCH(int, heldSeat);
        QFETCH(int, seat);
        QFETCH(SeatCaption, caption);
        QFETCH(bool, enabled);
        // The held seat goes in as a {table, seat} pair, compared against table 5.
        const SeatButtonState state =
            TourSeatRules::SeatButton(TableOf(seats.toLatin1().constData()), 5, seat, {heldTable, heldSeat});
        QCOMPARE(state.caption, caption);
        QCOMPARE(state.enabled, enabled);
        // Only Occupant rows check nick and score: for "another player", seat 1 of "ABX" gives
        // nick "A" and score 10.
        if (caption == SeatCaption::Occupant) {
            QCOMPARE(state.nick, std::string(1, seats.at(seat - 1).toLatin1()));
            QCOMPARE(state.score, 10 * seat);
        }
    }

    void heldSeatForgottenWhenSeatOneIsFree_data()
    {
        QTest::addColumn<QString>("seats");
        QTest::addColumn<int>("heldSeat");
        QTest::addColumn<bool>("kept");
        QTest::newRow("seat 1 taken") << "AXX" << 1 << true;
        QTest::newRow("seat 2 while 1 is taken") << "AMX" << 2 << true;
        QTest::newRow("seat 1 gone") << "XMX" << 2 << false;
        QTest::newRow("all gone") << "XXX" << 1 << false;
    }

    void heldSeatForgottenWhenSeatOneIsFree()
    {
        QFETCH(QString, seats);
        QFETCH(int, heldSeat);
        QFETCH(bool, kept);
        // The choice survives only while seat 1 is taken, even if the held seat itself is
        // occupied: "AMX" keeps it, while "XMX" resets it to the default LobbySeatChoice.
        const LobbySeatChoice held{4, heldSeat};
        const LobbySeatChoice after = TourSeatRules::AfterRead(TableOf(seats.toLatin1().constData()), held);
        QCOMPARE(after, kept ? held : LobbySeatChoice{});
    }

    void tableRules_data()
    {
        QTest::addColumn<int>("table");
        QTest::addColumn<bool>("ordered");
        QTest::addColumn<bool>("eralash");
        // Table 6 and above get the ordered king and tables 1 to 3 get eralash, so tables 4 and 5
        // get neither; LongGame is expected off for every table.
        for (int t = 1; t <= 10; ++t)
            QTest::addRow("table %d", t) << t << (t >= 6) << (t <= 3);
    }

    void tableRules()
    {
        QFETCH(int, table);
        QFETCH(bool, ordered);
        QFETCH(bool, eralash);
        const TableRules rules = TourSeatRules::RulesOf(table);
        QCOMPARE(rules.OrderedKing, ordered);
        QCOMPARE(rules.PlayEralash, eralash);
        QVERIFY(!rules.LongGame);
    }

    void sameAddress_data()
    {
        QTest::addColumn<QString>("seatedIp");
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("operatorAccount");
        QTest::addColumn<bool>("refused");
        QTest::newRow("same address") << "1.2.3.4" << "127.0.0.2" << false << true;
        QTest::newRow("other address") << "1.2.3.5" << "127.0.0.2" << false << false;
        QTest::newRow("own server") << "1.2.3.4" << "127.0.0.1" << false << false;
        QTest::newRow("operator") << "1.2.3.4" << "127.0.0.2" << true << false;
    }

    void sameAddress()
    {
        QFETCH(QString, seatedIp);
        QFETCH(QString, host);
        QFETCH(bool, operatorAccount);
        QFETCH(bool, refused);
        TVyxClient seated;
        seated.Nick = "Bob";
        seated.IP = seatedIp.toStdString();
        QCOMPARE(TourSeatRules::SameAddressRefused("1.2.3.4", {seated}, host.toStdString(), operatorAccount), refused);
    }

    void emptySeatNeverMatchesAnUnknownAddress()
    {
        // Without a public address the own record says "X", as an empty seat does.
        QVERIFY(!TourSeatRules::SameAddressRefused("X", {TVyxClient::Empty()}, "127.0.0.2", false));
    }

    void welcomeFont_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("height");
        // Rows sit on both sides of each boundary: 39 gives 28, 40 and 54 give 24, and 55 gives
        // 20.
        QTest::newRow("39") << 39 << 28;
        QTest::newRow("40") << 40 << 24;
        QTest::newRow("54") << 54 << 24;
        QTest::newRow("55") << 55 << 20;
    }

    void welcomeFont()
    {
        QFETCH(int, length);
        QFETCH(int, height);
        QCOMPARE(TourSeatRules::WelcomeFontHeight(std::size_t(length)), height);
    }
};

// The class carries Q_OBJECT inside this .cpp, so its moc output has to be included here.
QTEST_MAIN(TestTourSeats)
#include "test_tourseats.moc"
