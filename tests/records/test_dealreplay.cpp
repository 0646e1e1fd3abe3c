// The deal replay dialog: all three hands open, one card at a time forwards
// and backwards, the points of the record at its end.
#include <QTest>

#include "core/ComputerPlayer.h"
#include "core/Deal.h"
#include "core/DealRecord.h"
#include "records/TFormDealReplay.h"

#include <QLabel>
#include <QPushButton>

using namespace halvane;

namespace {
// Plays a whole deal with the computer player taking every turn, collecting each finished trick
// before the next card so PlayCard never meets a full trick.
DealRecord PlayedRecord()
{
    DealState deal = DealState::Begin(ShuffleAndDeal(3).hands, 2, Contracts::NoHearts, false);
    ComputerPlayer player(3);
    while (!deal.Over()) {
        if (deal.TrickComplete()) {
            deal.CollectTrick();
            continue;
        }
        deal.PlayCard(deal.turn, player.EvaluateMove(MovePosition::Of(deal, deal.turn)).slot);
    }
    return DealRecord::Of(deal);
}

// Counts cards by splitting each hand label on blanks; an empty label is counted as 0 because
// splitting an empty text would still give one part.
int CardsShown(const TFormDealReplay &dialog)
{
    int cards = 0;
    for (QLabel *hand : dialog.HandLabels)
        cards += hand->text().isEmpty() ? 0 : int(hand->text().split(QLatin1Char(' ')).size());
    return cards;
}
} // namespace

class TestDealReplay : public QObject
{
    Q_OBJECT
private slots:
    void stepsForwardsAndBack()
    {
        const DealRecord record = PlayedRecord();
        TFormDealReplay dialog(record);
        QCOMPARE(dialog.Step(), 0);
        // All 30 cards show at step 0, and each forward step removes one card from the hands (29
        // after one step, 28 after two).
        QCOMPARE(CardsShown(dialog), 30); // every hand open
        QVERIFY(!dialog.BackButton->isEnabled());
        dialog.ForwardButton->click();
        QCOMPARE(dialog.Step(), 1);
        QCOMPARE(CardsShown(dialog), 29);
        QVERIFY(!dialog.TrickLabel->text().isEmpty());
        QTest::keyClick(&dialog, Qt::Key_Right);
        QTest::keyClick(&dialog, Qt::Key_Right);
        QCOMPARE(dialog.Step(), 3);
        QTest::keyClick(&dialog, Qt::Key_Left);
        QCOMPARE(dialog.Step(), 2);
        QCOMPARE(CardsShown(dialog), 28);
        // 40 clicks are more than the deal's cards, so the dialog has to stop at the last step and
        // disable the forward button.
        for (int k = 0; k < 40; ++k)
            dialog.ForwardButton->click();
        QCOMPARE(dialog.Step(), record.Cards());
        QVERIFY(!dialog.ForwardButton->isEnabled());
        // At the end the points label closes with the record's three points, separated by two
        // blanks each.
        QVERIFY(dialog.PointsLabel->text().endsWith(
            QStringLiteral("%1  %2  %3").arg(record.points[0]).arg(record.points[1]).arg(record.points[2])));
        dialog.BackButton->click();
        QCOMPARE(dialog.Step(), record.Cards() - 1);
    }
};

// QTEST_MAIN creates the application that the dialog's widgets need.
QTEST_MAIN(TestDealReplay)
#include "test_dealreplay.moc"
