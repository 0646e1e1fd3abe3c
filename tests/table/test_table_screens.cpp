// A table in progress drawn on the real main window at the fixed window
// sizes; the pictures are written to the build's screenshots folder.

#include "app/TForm1.h"
#include "core/Deal.h"
#include "table/DrawnTableArt.h"
#include "table/GameTable.h"
#include "table/MenuSurroundings.h"
#include "table/PackTableArt.h"
#include "table/WindowSize.h"
#include "table/ImageControl.h"
#include "table/ScaleState.h"
#include "table/TVyxCardsButton.h"

#include "settings/Settings.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "FixedScale.h"

using namespace halvane;

namespace {

// Deal 3 of a game, the fourth trick: seats 1 and 2 have played, seat 3 is to play.
TableView MidDeal()
{
    const DealResult deal = ShuffleAndDeal(20261211);
    TableView view;
    view.hands = deal.hands;
    // Indexed by seat number. Entry 0 is never filled, and entry 3 stays default-constructed,
    // which the test later expects to show no white face in the bottom slot.
    std::array<Card, 4> trick{};
    for (int seat = 1; seat <= 3; ++seat) {
        // Seats are numbered from 1 but the hands array starts at 0, hence seat - 1.
        Hand &h = view.hands[size_t(seat - 1)];
        // Three tricks are gone.
        for (int k = 0; k < 3; ++k)
            h.removeSlot(1 + k);
        SortHand(h);
    }
    for (int seat = 1; seat <= 2; ++seat) {
        Hand &h = view.hands[size_t(seat - 1)];
        // After sorting, the first card of each of the two seats goes to that seat's trick slot.
        // The seat then loses that card, so seats 1 and 2 end with six cards.
        trick[size_t(seat)] = h.card(1);
        h.removeSlot(1);
        SortHand(h);
    }
    view.trick = trick;
    view.round = 3;
    view.contract = 4;
    // Names are indexed by seat like the trick, so entry 0 stays empty.
    view.names = {QString(), QStringLiteral("PC"), QStringLiteral("PC"), QStringLiteral("Anna")};
    view.turn = 3;
    // Per-seat values with entry 0 unused. Seat 3's -25 is what tableInProgress reads back from
    // seat 3's tablet.
    view.top = {0, -15, 40, -25};
    view.right = {0, 0, -10, -5};
    return view;
}

// The blue bound is lower than red and green. For example, (255, 255, 235) counts as white, while
// (250, 250, 225) does not. Trick slots and the table behind them must fail this test.
bool IsCardWhite(const QColor &c)
{
    return c.red() > 240 && c.green() > 240 && c.blue() > 230;
}
} // namespace

// Each slot builds its own TForm1 on a temporary folder and sets the global scale and settings it
// needs. cleanup restores the default scale after every slot, and the slots that change settings
// reset them at their end.
class TestTableScreens : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this after every test function, so a scale set with Fixed or ApplyWindowSize
    // does not reach the next slot.
    void cleanup() { CurrentScale() = ScaleState{}; }

    void tableInProgress_data()
    {
        QTest::addColumn<int>("windowSize");
        QTest::newRow("size 1") << 1;
        QTest::newRow("size 3") << 3;
        QTest::newRow("size 5") << 5;
    }

    void tableInProgress()
    {
        QFETCH(int, windowSize);
        // ApplyWindowSize derives CurrentScale from this setting, so the scale is read only after
        // the call.
        CurrentSettings().WindowSize = windowSize;
        ApplyWindowSize(false);
        const ScaleState scale = CurrentScale();
        const int w = scale.clientWidth;
        const int h = scale.clientHeight;
        const int cardWidth = scale.cardWidth;
        const int cardHeight = scale.cardHeight;
        // Declared before the form, so the folder is removed only after the form that uses it is
        // destroyed.
        QTemporaryDir folder;
        TForm1 form(folder.path());
        form.setFixedSize(w, h);
        form.show();
        // grab only shows real content once the window is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.LeaveSplash();
        // Buttons, mode and history controls and panels are hidden so the picture holds only the
        // table; buttons 7 and 8 are shown again below.
        for (int k = 1; k <= 11; ++k)
            form.button(k)->hide();
        form.BMode->hide();
        form.BHistory->hide();
        for (int k = 1; k <= 4; ++k)
            form.panel(k)->hide();

        PackTableArt art;
        GameTable table(form.tableControls(), art);
        // The layout rectangles used by Render and by every check below exist only after
        // LayOutTable.
        table.LayOutTable();
        const TableView view = MidDeal();
        table.Render(view);
        form.button(7)->setText(QStringLiteral("Ok"));
        form.button(8)->setText(QStringLiteral("Exit to menu"));
        form.button(7)->show();
        form.button(8)->show();
        form.button(8)->setEnabled(false);

        const QImage shot = form.grab().toImage();
        // QImage::save does not create missing directories.
        QDir().mkpath(QStringLiteral(HALVANE_SHOT_DIR));
        QVERIFY(shot.save(QStringLiteral(HALVANE_SHOT_DIR "/table_size%1.png").arg(windowSize)));
        QCOMPARE(shot.size(), QSize(w, h));

        // Every face-up card of the own hand shows its white face at its spread position.
        const TableLayout &t = table.layout();
        // HandPositions gives x offsets inside seat 3's hand rectangle. Each is sampled at the
        // card's horizontal middle, 4 pixels above its bottom edge.
        const std::vector<int> xs = table.HandPositions(3, view.hands[2].cardsLeft);
        QCOMPARE(int(xs.size()), 7);
        for (int x : xs)
            QVERIFY(IsCardWhite(shot.pixelColor(t.hands[3].left() + x + cardWidth / 2, t.hands[3].top() + cardHeight - 4)));
        // The opponents' hands show backs: the last card's middle is patterned, not a white face.
        const std::vector<int> left = table.HandPositions(1, view.hands[0].cardsLeft);
        // The 11 x 11 = 121 pixels around the middle of seat 1's last card are sampled. More than
        // 60 non-white ones means most of the patch is not a card face.
        int patterned = 0;
        for (int dx = -5; dx <= 5; ++dx)
            for (int dy = -5; dy <= 5; ++dy) {
                const QColor c = shot.pixelColor(t.hands[1].left() + left.back() + cardWidth / 2 + dx,
                                                 t.hands[1].top() + cardHeight / 2 + dy);
                patterned += IsCardWhite(c) ? 0 : 1;
            }
        QVERIFY(patterned > 60);
        // Two cards lie on the table, the bottom slot is empty.
        for (int seat = 1; seat <= 2; ++seat) {
            // TrickSlot gives a seat's offset inside the trick area, so it is added to the area's
            // top-left corner.
            const QPoint at = t.trick.topLeft() + TrickSlot(seat) + QPoint(cardWidth / 2, cardHeight - 4);
            QVERIFY2(IsCardWhite(shot.pixelColor(at)), qPrintable(QString::number(seat)));
        }
        QVERIFY(!IsCardWhite(shot.pixelColor(t.trick.topLeft() + TrickSlot(3) + QPoint(cardWidth / 2, cardHeight / 2))));
        // Nothing overlaps: hands, tablets, plates, trick area and contract panel are apart
        // (only the contract panel's foot reaches 5 units into the trick area, by design).
        QVERIFY(t.trick.intersected(t.contract).height() <= Scaled(5) + 1);
        // The trick area is at index 0, the three rectangles of each seat follow, and the contract
        // panel is last: 11 rectangles in all.
        std::vector<QRect> rects{t.trick};
        for (int seat = 1; seat <= 3; ++seat) {
            rects.push_back(t.hands[size_t(seat)]);
            rects.push_back(t.tablets[size_t(seat)]);
            rects.push_back(t.plates[size_t(seat)]);
        }
        rects.push_back(t.contract);
        for (size_t i = 0; i < rects.size(); ++i)
            for (size_t j = i + 1; j < rects.size(); ++j) {
                if (i == 0 && j + 1 == rects.size())
                    continue;
                QVERIFY2(!rects[i].intersects(rects[j]), qPrintable(QStringLiteral("%1 %2").arg(i).arg(j)));
            }
        QVERIFY(!form.button(7)->geometry().intersects(t.tablets[2]));
        QCOMPARE(table.tablet(3).top(), std::optional<int>(-25));
        CurrentSettings() = Settings{};
    }

    void mainMenu_data() { tableInProgress_data(); }

    void mainMenu()
    {
        QFETCH(int, windowSize);
        CurrentSettings().WindowSize = windowSize;
        ApplyWindowSize(false);
        const ScaleState scale = CurrentScale();
        QTemporaryDir folder;
        TForm1 form(folder.path());
        form.setFixedSize(scale.clientWidth, scale.clientHeight);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.LeaveSplash();
        const QImage shot = form.grab().toImage();
        QVERIFY(shot.save(QStringLiteral(HALVANE_SHOT_DIR "/menu_size%1.png").arg(windowSize)));
        QVERIFY(form.ImCaption->isVisible());
        // The caption's place and size come from the same PlaceX, PlaceY and Scaled helpers, so
        // this holds at every window size.
        QCOMPARE(form.ImCaption->geometry(), QRect(PlaceX(180, 400), PlaceY(12, 70), Scaled(400), Scaled(70)));
        QVERIFY(form.ImElite->isVisible());
        MenuSurroundings &menu = form.menuSurroundings();
        QVERIFY(menu.decor().link(QStringLiteral("ImAc"))->isVisible());
        // The link keeps a fixed distance from the right edge, whatever the client width.
        QCOMPARE(menu.decor().link(QStringLiteral("ImAc"))->x(), scale.clientWidth - 53);
        // The clock and the counter only from ScaleFactor 1.6 on.
        QCOMPARE(menu.clock()->isVisible(), scale.scaleFactor >= 1.6);
        QCOMPARE(menu.counter()->isVisible(), scale.scaleFactor >= 1.6);
        if (menu.counter()->isVisible())
            QVERIFY(menu.counter()->toolTip().contains(QStringLiteral("NO CONNECT")));
        // A game start hides the surroundings.
        menu.Hide();
        QVERIFY(!form.ImCaption->isVisible());
        QVERIFY(!menu.clock()->isVisible());
        CurrentSettings() = Settings{};
    }

    void playedCardFliesAndLands()
    {
        CurrentScale() = Fixed(1, 1.0, 760, 500, 71, 96);
        CurrentSettings().FlyCards = true;
        CurrentSettings().GameSpeed = 6;
        QTemporaryDir folder;
        TForm1 form(folder.path());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.LeaveSplash();
        for (int k = 1; k <= 11; ++k)
            form.button(k)->hide();
        DrawnTableArt art;
        GameTable table(form.tableControls(), art);
        table.LayOutTable();
        TableView view = MidDeal();
        table.Render(view);

        const Hand before = view.hands[2];
        Hand after = before;
        const QPoint start = table.FlightStart(3, 2, before);
        QCOMPARE(start, table.layout().hands[3].topLeft() + QPoint(table.HandPositions(3, 7)[1], 0));
        after.removeSlot(2);
        const CardFlight::Stats stats = table.ShowPlayedCard(3, 2, before, after, true);
        const QPoint target = table.TrickCardPosition(3);
        // One step per pixel along the longer axis. For example, a move of 120 across and 300 up
        // gives max(120, 300) = 300 steps.
        QCOMPARE(stats.steps, std::max(qAbs(target.x() - start.x()), qAbs(target.y() - start.y())));
        QVERIFY(stats.stepPaints > 0);
        QImage shot = form.grab().toImage();
        QVERIFY(IsCardWhite(shot.pixelColor(target + QPoint(35, 90))));

        // "Ok": the trick flies to the winner and the table is clear.
        std::array<Card, 4> trick = view.trick;
        // The trick now holds all three seats' cards before it is collected to seat 2.
        trick[3] = before.card(2);
        const CardFlight::Stats collect = table.CollectTrickTo(2, trick);
        QVERIFY(collect.steps > 0);
        shot = form.grab().toImage();
        for (int seat = 1; seat <= 3; ++seat)
            QVERIFY(!IsCardWhite(shot.pixelColor(table.TrickCardPosition(seat) + QPoint(35, 90))));

        // With flights off the card is simply drawn.
        CurrentSettings().FlyCards = false;
        // after still has its gap at slot 2, so slot 1 is the next real card.
        Hand fewer = after;
        fewer.removeSlot(1);
        const CardFlight::Stats none = table.ShowPlayedCard(3, 1, after, fewer, true);
        QCOMPARE(none.steps, 0);
        shot = form.grab().toImage();
        QVERIFY(IsCardWhite(shot.pixelColor(target + QPoint(35, 90))));
        CurrentSettings() = Settings{};
    }

    void noticesAndTimers()
    {
        CurrentScale() = Fixed(3, 1.3, 990, 650, 92, 125);
        QTemporaryDir folder;
        TForm1 form(folder.path());
        form.setFixedSize(990, 650);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        DrawnTableArt art;
        GameTable table(form.tableControls(), art);
        table.LayOutTable();
        // The wait notice takes the trick area to the window centre as a 350 x 80 bar.
        table.ShowWaitNotice(true);
        // The bar is centred: (495 - 175, 325 - 40) gives a 350 x 80 rectangle at (320, 285).
        QCOMPARE(form.ImageStol->geometry(), QRect(990 / 2 - 175, 650 / 2 - 40, 350, 80));
        QVERIFY(form.ImageStol->isVisible());
        table.ShowWaitNotice(false);
        QVERIFY(!form.ImageStol->isVisible());
        // Laying out again returns the control to the trick rectangle.
        table.LayOutTable();
        QCOMPARE(form.ImageStol->geometry(), table.layout().trick);

        // The move clock: a square at the plate's right end, gone again at -1.
        table.DrawTurnTimer(2, 7);
        ImageControl *timer = table.turnTimer(2);
        QVERIFY(timer && timer->isVisible());
        const QRect plate = table.layout().plates[2];
        // QRect::right() is left + width - 1, hence the + 1. The clock is a square as tall as the
        // plate.
        QCOMPARE(timer->geometry(), QRect(plate.right() + 1, plate.top(), plate.height(), plate.height()));
        table.DrawTurnTimer(2, -1);
        QVERIFY(!timer->isVisible());

        // One trick slot cleared leaves the others.
        std::array<Card, 4> trick{};
        const Hand hand = ShuffleAndDeal(3).hands[0];
        trick[1] = hand.card(1);
        trick[2] = hand.card(2);
        table.DrawTrick(trick);
        table.ClearTrickArea(1);
        const QImage &area = form.ImageStol->picture();
        // These points are in the trick area's own picture, not in window coordinates.
        const QPoint slot1 = TrickSlot(1) + QPoint(46, 115);
        const QPoint slot2 = TrickSlot(2) + QPoint(46, 115);
        QVERIFY(!IsCardWhite(area.pixelColor(slot1)));
        QVERIFY(IsCardWhite(area.pixelColor(slot2)));
        // The clean-table snapshot has no trick cards at all.
        const QImage clean = table.SnapshotTable();
        QVERIFY(!IsCardWhite(clean.pixelColor(table.TrickCardPosition(2) + QPoint(46, 115))));
    }

    void handClicksFindTheirSlot()
    {
        CurrentScale() = Fixed(1, 1.0, 760, 500, 71, 96);
        QTemporaryDir folder;
        TForm1 form(folder.path());
        DrawnTableArt art;
        GameTable table(form.tableControls(), art);
        table.LayOutTable();
        Hand hand = ShuffleAndDeal(7).hands[2];
        // Ten cards: step trunc((460 - 74) / 9) = 42, so x 5 falls on slot 1 and x 42 starts slot
        // 2. x 440 lands on the last slot, 10. A point at y 96 lies outside every card and gives
        // 0.
        QCOMPARE(table.HandSlotAt(3, hand, QPoint(5, 50)), 1);
        QCOMPARE(table.HandSlotAt(3, hand, QPoint(42, 50)), 2);
        QCOMPARE(table.HandSlotAt(3, hand, QPoint(440, 50)), 10);
        QCOMPARE(table.HandSlotAt(3, hand, QPoint(5, 96)), 0);
        // A played card leaves a gap before the hand is re-packed; the slots keep their numbers.
        hand.removeSlot(2);
        // Nine cards: step trunc((460 - 74) / 8) = 48.
        QCOMPARE(table.HandSlotAt(3, hand, QPoint(47, 50)), 1);
        // With slot 2 gone, the second position from x 48 is slot 3.
        QCOMPARE(table.HandSlotAt(3, hand, QPoint(50, 50)), 3);
    }
};

QTEST_MAIN(TestTableScreens)
#include "test_table_screens.moc"
