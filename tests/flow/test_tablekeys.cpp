// The table by keyboard alone, in the real main window: whole deals played
// with Left, Right, Enter and Space (and the number keys in the order
// dialog), the highlight only ever on a card that may be played, and the
// last trick shown again at a key press or a click on the trick area.

#include <QTest>

#include "KeyWindow.h"
#include "app/DealRecordCommands.h"
#include "app/HintAdvisor.h"
#include "core/Deal.h"
#include "core/DealRecord.h"
#include "core/HintAdvice.h"
#include "core/StrongPlayer.h"
#include "records/TFormDealReplay.h"
#include "table/TFormKing.h"

#include <QLineEdit>

using namespace halvane;
using namespace halvane::test;


class TestTableKeys : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void nextSlot_data();
    void nextSlot();
    void wholeDealsByKeyboard_data();
    void wholeDealsByKeyboard();
    void highlightOnlyOnLegalCards_data();
    void highlightOnlyOnLegalCards();
    void lastTrick();
    void chatLineGivesTheKeysBack();
    void playRecordedDealAgain_data();
    void playRecordedDealAgain();
    void hintsInTheWindow();
};

void TestTableKeys::nextSlot_data()
{
    QTest::addColumn<QList<int>>("legal");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("expected");
    QTest::newRow("none legal") << QList<int>{} << 0 << 1 << 0;
    QTest::newRow("first press right") << QList<int>{2, 5, 7} << 0 << 1 << 2;
    QTest::newRow("first press left") << QList<int>{2, 5, 7} << 0 << -1 << 7;
    QTest::newRow("right") << QList<int>{2, 5, 7} << 2 << 1 << 5;
    QTest::newRow("right round the end") << QList<int>{2, 5, 7} << 7 << 1 << 2;
    QTest::newRow("left round the start") << QList<int>{2, 5, 7} << 2 << -1 << 7;
    QTest::newRow("current no longer legal") << QList<int>{2, 5, 7} << 4 << 1 << 2;
    QTest::newRow("one legal card") << QList<int>{9} << 9 << -1 << 9;
}

void TestTableKeys::nextSlot()
{
    QFETCH(QList<int>, legal);
    QFETCH(int, current);
    QFETCH(int, step);
    QFETCH(int, expected);
    QCOMPARE(TableKeys::NextSlot(std::vector<int>(legal.begin(), legal.end()), current, step), expected);
}

void TestTableKeys::wholeDealsByKeyboard_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("ordered");
    QTest::newRow("smallest window, fixed order") << 1 << false;
    QTest::newRow("largest window, ordered") << 5 << true;
}

// Two whole deals and the start of the third with no mouse at all.
void TestTableKeys::wholeDealsByKeyboard()
{
    QFETCH(int, size);
    QFETCH(bool, ordered);
    KeyWindow w(size, 20261212, ordered);
    QVERIFY(w.form().GameRunning());
    int ownCards = 0;
    bool shot = false;
    QElapsedTimer clock;
    clock.start();
    while (w.state().DealNumber() < 3 && clock.elapsed() < 60000) {
        if (w.myTurn()) {
            const std::vector<int> legal = w.legalSlots();
            QVERIFY(!legal.empty());
            const int before = w.state().hand(3).cardsLeft;
            w.key(Qt::Key_Right);
            const int chosen = w.game().Keys().Highlight();
            QCOMPARE(chosen, legal.front());
            // The highlight shows at this window size, on the chosen card only:
            // a gold frame round its strip, nothing else differs from the hand
            // drawn without it.
            const QImage framed = w.form().ImageCards[3]->picture().copy();
            w.game().Table().SetHighlight(0);
            w.game().Table().DrawHand(3, w.state().hand(3), true);
            const QImage plain = w.form().ImageCards[3]->picture().copy();
            w.game().Table().SetHighlight(chosen);
            w.game().Table().DrawHand(3, w.state().hand(3), true);
            QCOMPARE(w.form().ImageCards[3]->picture(), framed);
            const QRect strip = w.strip(chosen);
            int changedInside = 0;
            int changedOutside = 0;
            for (int y = 0; y < framed.height(); ++y)
                for (int x = 0; x < framed.width(); ++x)
                    if (framed.pixel(x, y) != plain.pixel(x, y))
                        ++(strip.contains(x, y) ? changedInside : changedOutside);
            QCOMPARE(changedOutside, 0);
            QVERIFY(changedInside > strip.width() * strip.height() / 2);
            QVERIFY(w.highlightPixels(strip) >= 2 * (strip.width() + strip.height()));
            if (!shot && before <= 8) {
                QVERIFY(w.form().grab().toImage().save(Shots + QStringLiteral("/keys_highlight_size%1.png").arg(size)));
                shot = true;
            }
            const Card card = w.state().hand(3).card(chosen);
            w.key(Qt::Key_Return);
            QCOMPARE(w.state().hand(3).cardsLeft, before - 1);
            QVERIFY(std::any_of(w.events.rbegin(), w.events.rend(), [card](const TableEvent &e) {
                return e.kind == TableEventKind::CardPlayed && e.seat == 3 && e.card == card;
            }));
            // The frame went with the card: the hand is as a plain redraw makes it.
            QCOMPARE(w.game().Keys().Highlight(), 0);
            QCOMPARE(w.game().Table().Highlight(), 0);
            const QImage after = w.form().ImageCards[3]->picture().copy();
            w.game().Table().DrawHand(3, w.state().hand(3), true);
            QCOMPARE(w.form().ImageCards[3]->picture(), after);
            ++ownCards;
        } else if (w.canContinue() && !w.game().Flow().Busy()) {
            w.key(Qt::Key_Space);
        } else {
            QTest::qWait(1);
        }
    }
    QCOMPARE(w.state().DealNumber(), 3);
    QVERIFY(shot);
    QVERIFY(ownCards >= 10); // early ends leave cards in the hands
    const auto settled = std::count_if(w.events.begin(), w.events.end(),
                                       [](const TableEvent &e) { return e.kind == TableEventKind::DealSettled; });
    QCOMPARE(int(settled), 2);
    // In ordered play the person orders the deals they lead, by number key.
    const auto ownLeads = std::count_if(w.events.begin(), w.events.end(), [](const TableEvent &e) {
        return e.kind == TableEventKind::DealLaidOut && e.seat == 3;
    });
    QCOMPARE(w.ordersByKey, ordered ? int(ownLeads) : 0);
}

void TestTableKeys::highlightOnlyOnLegalCards_data()
{
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<bool>("ordered");
    // Different deals and contracts: every own turn of each deal is a position
    // (leading, second or third to a suit the hand has or lacks).
    QTest::newRow("deal A") << quint64(1) << false;
    QTest::newRow("deal B") << quint64(77) << false;
    QTest::newRow("deal C, ordered") << quint64(4242) << true;
    QTest::newRow("deal D, ordered") << quint64(987654321) << true;
}

void TestTableKeys::highlightOnlyOnLegalCards()
{
    QFETCH(quint64, seed);
    QFETCH(bool, ordered);
    KeyWindow w(1, seed, ordered);
    int positions = 0;
    int followedWithChoiceLimited = 0;
    QElapsedTimer clock;
    clock.start();
    while (w.state().DealNumber() < 2 && clock.elapsed() < 60000) {
        if (w.myTurn()) {
            const std::vector<int> legal = w.legalSlots();
            const std::set<int> legalSet(legal.begin(), legal.end());
            if (int(legal.size()) < w.state().hand(3).cardsLeft)
                ++followedWithChoiceLimited;
            // The keys never stop on an illegal card, and reach every legal one.
            std::set<int> seen;
            for (Qt::Key k : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Left, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right,
                              Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right,
                              Qt::Key_Left, Qt::Key_Left}) {
                w.key(k);
                const int h = w.game().Keys().Highlight();
                QVERIFY2(legalSet.count(h) == 1, qPrintable(QStringLiteral("highlight on slot %1").arg(h)));
                seen.insert(h);
            }
            QCOMPARE(seen, legalSet);
            // Enter plays the highlighted card and nothing else.
            const Card card = w.state().hand(3).card(w.game().Keys().Highlight());
            w.key(Qt::Key_Return);
            QVERIFY(!w.holds(card));
            ++positions;
        } else if (w.canContinue() && !w.game().Flow().Busy()) {
            // Not the own turn: the arrows highlight nothing.
            w.key(Qt::Key_Right);
            QCOMPARE(w.game().Keys().Highlight(), 0);
            w.key(Qt::Key_Space);
        } else {
            QTest::qWait(1);
        }
    }
    QVERIFY(positions >= 3);
    // The deal put the keys to the test: some turn had cards that may not be played.
    QVERIFY(followedWithChoiceLimited > 0);
}

// A finished deal's record, made by the rules alone: the first legal card every time.
static DealRecord FinishedRecord(std::uint64_t seed, int leader, int contract, bool ordered)
{
    DealState deal = DealState::Begin(ShuffleAndDeal(seed).hands, leader, contract, ordered);
    while (!deal.Over()) {
        if (deal.TrickComplete()) {
            deal.CollectTrick();
            continue;
        }
        const auto legal = deal.LegalSlots(deal.turn);
        for (int slot = 1; slot <= HandSlotsUsed; ++slot)
            if (legal[slot]) {
                deal.PlayCard(deal.turn, slot);
                break;
            }
    }
    return DealRecord::Of(deal);
}

void TestTableKeys::playRecordedDealAgain_data()
{
    QTest::addColumn<bool>("ordered");
    QTest::addColumn<int>("leader");
    QTest::addColumn<int>("contract");
    QTest::newRow("fixed order, the ninth contract led by seat 2") << false << 2 << int(Contracts::TakeBoys);
    QTest::newRow("ordered, the player orders") << true << 3 << int(Contracts::NoGirls);
    QTest::newRow("ordered, the computer orders") << true << 1 << int(Contracts::NoHearts);
}

// "Play again from the start" in the replay dialog, in the middle of a game:
// the game is left, and a new one starts with the recorded hands, leader and
// (in fixed order) contract, played to its end with the keyboard; the table's
// own shuffle deals the rest of the game.
void TestTableKeys::playRecordedDealAgain()
{
    QFETCH(bool, ordered);
    QFETCH(int, leader);
    QFETCH(int, contract);
    const DealRecord record = FinishedRecord(4711, leader, contract, ordered);
    KeyWindow w(1, 99, !ordered); // the game under way plays the other rule
    QVERIFY(w.form().GameRunning());
    std::optional<DealRecord> played;
    w.game().Flow().AddObserver([&](const TableEvent &e) {
        if (e.kind == TableEventKind::DealSettled && !played)
            played = DealRecord::Of(w.state().Deal);
    });
    bool offered = false;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<TFormDealReplay *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        offered = dialog->PlayAgainButton->isVisible();
        QTest::mouseClick(dialog->PlayAgainButton, Qt::LeftButton);
    });
    w.game().DealRecords().ShowReplay(record);
    QVERIFY(offered);
    QVERIFY(w.form().GameRunning());
    QCOMPARE(w.state().DealNumber(), 1);
    QCOMPARE(w.state().Setup.Options.orderedKing, ordered);
    QCOMPARE(w.state().Deal.leader, leader);
    QCOMPARE(w.state().Deal.contract, ordered ? 0 : contract);
    for (int s = 0; s < 3; ++s)
        QCOMPARE(SetOf(w.state().Deal.hands[size_t(s)].cards), SetOf(record.hands[size_t(s)].cards));
    QVERIFY(w.state().Undone); // every hand was seen in the replay

    QElapsedTimer clock;
    clock.start();
    while (!played && clock.elapsed() < 60000) {
        if (w.myTurn()) {
            w.key(Qt::Key_Right);
            w.key(Qt::Key_Return);
        } else if (w.canContinue() && !w.game().Flow().Busy()) {
            w.key(Qt::Key_Space);
        } else {
            QTest::qWait(1);
        }
    }
    QVERIFY(played);
    for (int s = 0; s < 3; ++s)
        QCOMPARE(SetOf(played->hands[size_t(s)].cards), SetOf(record.hands[size_t(s)].cards));
    QCOMPARE(played->leader, leader);
    if (!ordered)
        QCOMPARE(played->contract, contract);
    QVERIFY(played->Cards() >= 3);
    while (w.state().DealNumber() < 2 && clock.elapsed() < 60000) {
        if (w.canContinue() && !w.game().Flow().Busy())
            w.key(Qt::Key_Space);
        else
            QTest::qWait(1);
    }
    QCOMPARE(w.state().DealNumber(), 2);
    QVERIFY(SetOf(w.state().Deal.hands[2].cards) != SetOf(record.hands[2].cards));
}

// The hint in the window: H on the own turn names the strong level's card
// and H in the order dialog its contract, each found on a worker thread while
// the window goes on; a card played meanwhile stops the search unseen.
void TestTableKeys::hintsInTheWindow()
{
    constexpr std::uint64_t AdviserSeed = 515;
    KeyWindow w(1, 4242);
    w.dialogWatch.stop(); // the order dialog is answered here
    // A new game in ordered play, from the menu.
    CurrentSettings().OrderedKing = true;
    w.form().QuitClick();
    QTest::mouseClick(w.form().button(6), Qt::LeftButton);
    QVERIFY(w.state().Setup.Options.orderedKing);
    HintAdvisor &hint = w.game().Hint();
    auto seedAdviser = [&] {
        hint.Player().Reseed(AdviserSeed);
        hint.Player().SetTimeLimit(3600 * 1000);
    };
    int cardHints = 0, orderHints = 0, cancelled = 0;
    QString orderProblem;
    std::vector<int> hintedOrders;
    // The order dialog runs its own event loop: it is answered from a timer.
    QTimer orderWatch;
    orderWatch.setInterval(5);
    QObject::connect(&orderWatch, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<TFormKing *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        orderWatch.stop();
        // Ordering: the hint is the strong level's own order.
        const DealState deal = w.state().Deal;
        const OrderedSet ordered = w.state().Game.orderedSets[2];
        StrongPlayer reference(AdviserSeed);
        reference.SetTimeLimit(3600 * 1000);
        const int button = reference.ChooseOrder(deal, 3, ordered);
        StrongPlayer fresh(AdviserSeed);
        fresh.SetTimeLimit(3600 * 1000);
        const QString expected = HintAdvisor::OrderHintText(AdviseOrder(fresh, deal, 3, ordered));
        seedAdviser();
        const QString before = hint.LastText();
        QElapsedTimer wait;
        wait.start();
        dialog->activateWindow(); // the key goes to the active window
        while (!dialog->isActiveWindow() && wait.elapsed() < 5000)
            QTest::qWait(5);
        QTest::keyClick(dialog, Qt::Key_H);
        while ((hint.Searching() || hint.LastText() == before) && wait.elapsed() < 30000)
            QTest::qWait(5);
        if (hint.LastText() != expected || !expected.startsWith(TFormKing::ChoiceName(button)))
            orderProblem = hint.LastText() + QStringLiteral(" | expected ") + expected;
        ++orderHints;
        hintedOrders.push_back(button);
        QTest::keyClick(dialog, Qt::Key(Qt::Key_0 + button));
        orderWatch.start();
    });
    orderWatch.start();
    QElapsedTimer clock;
    clock.start();
    // Three deals: the deal leader goes round, so the player orders one of them.
    while (w.state().DealNumber() < 4 && clock.elapsed() < 120000) {
        if (w.myTurn()) {
            const DealState deal = w.state().Deal;
            seedAdviser();
            // The window has the keys again once the order dialog has gone.
            w.form().activateWindow();
            QTRY_VERIFY(w.form().isActiveWindow());
            if (w.state().hand(3).cardsLeft % 2 == 0) {
                // Asked for and left unread: the card played stops it, and it never shows.
                const QString before = hint.LastText();
                w.key(Qt::Key_H);
                QVERIFY(hint.Searching()); // the window's thread did not wait for it
                w.key(Qt::Key_Right);
                w.key(Qt::Key_Return);
                QVERIFY(!hint.Searching());
                QTest::qWait(20);
                QCOMPARE(hint.LastText(), before);
                ++cancelled;
                continue;
            }
            StrongPlayer reference(AdviserSeed);
            reference.SetTimeLimit(3600 * 1000);
            const Hint expected = AdviseCard(reference, deal, 3);
            w.key(Qt::Key_H);
            QTRY_VERIFY_WITH_TIMEOUT(!hint.Searching() && hint.LastText() == HintAdvisor::HintText(expected), 30000);
            ++cardHints;
            // The advised card is legal and is played.
            for (int k = 0; k < HandSlotsUsed && w.game().Keys().Highlight() != expected.slot; ++k)
                w.key(Qt::Key_Right);
            QCOMPARE(w.game().Keys().Highlight(), expected.slot);
            w.key(Qt::Key_Return);
        } else if (w.canContinue() && !w.game().Flow().Busy()) {
            w.key(Qt::Key_Space);
        } else {
            QTest::qWait(1);
        }
    }
    QCOMPARE(w.state().DealNumber(), 4);
    QVERIFY(cardHints >= 4);
    QVERIFY(cancelled >= 4);
    QVERIFY(orderHints >= 1);
    QVERIFY2(orderProblem.isEmpty(), qPrintable(orderProblem));
    // The player ordered what the hint said.
    std::vector<int> ordersMade;
    for (const TableEvent &e : w.events)
        if (e.kind == TableEventKind::ContractOrdered && e.seat == 3)
            ordersMade.push_back(e.order);
    QCOMPARE(ordersMade, hintedOrders);
}

// After each collected trick the overlay shows exactly the three cards of that
// trick, on the places of the seats that played them, the taker framed.
void TestTableKeys::lastTrick()
{
    KeyWindow w(1, 31337);
    LastTrickOverlay &overlay = w.game().LastTrickView();
    // Nothing to show before the first trick is collected.
    w.key(Qt::Key_L);
    QVERIFY(!overlay.Visible());

    int checked = 0;
    std::vector<TableEvent> trick;
    QElapsedTimer clock;
    clock.start();
    while (checked < 3 && clock.elapsed() < 60000) {
        if (w.myTurn()) {
            w.key(Qt::Key_Right);
            w.key(Qt::Key_Return);
        } else if (w.canContinue() && !w.game().Flow().Busy()) {
            const bool collecting = w.state().Turn == TurnState::TrickComplete;
            std::vector<TableEvent> played;
            for (const TableEvent &e : w.events)
                if (e.kind == TableEventKind::CardPlayed)
                    played.push_back(e);
            w.key(Qt::Key_Space);
            if (!collecting || played.size() < 3)
                continue;
            QTRY_VERIFY(w.state().Turn != TurnState::TrickComplete);
            played.erase(played.begin(), played.end() - 3);
            // By key.
            w.key(Qt::Key_L);
            QVERIFY(overlay.Visible());
            const std::array<LastTrick::Play, 3> &plays = overlay.Trick().Plays();
            TrickCards cards{};
            for (size_t i = 0; i < 3; ++i) {
                QCOMPARE(plays[i].seat, played[i].seat);
                QVERIFY(plays[i].card == played[i].card);
                cards[i] = played[i].card;
            }
            const int winner = played[size_t(TrickWinner(cards) - 1)].seat;
            QCOMPARE(overlay.Trick().Winner(), winner);
            // Each card is drawn on its seat's place (above the name band).
            const QImage shown = overlay.Picture()->picture();
            QCOMPARE(overlay.Picture()->geometry(), w.form().ImageStol->geometry());
            const int inset = std::max(4, Scaled(5));
            for (const TableEvent &e : played) {
                const QRect place = LastTrickPicture::CardRect(e.seat);
                QImage alone(place.size(), QImage::Format_ARGB32_Premultiplied);
                alone.fill(Qt::black);
                {
                    QPainter p(&alone);
                    w.form().tableArt().drawCard(p, 0, 0, e.card);
                }
                const QRect inner(inset, inset, place.width() - 2 * inset, place.height() / 2);
                QCOMPARE(shown.copy(inner.translated(place.topLeft())).convertToFormat(QImage::Format_RGB32),
                         alone.copy(inner).convertToFormat(QImage::Format_RGB32));
                // Only the taker's card has the gold frame.
                const QRgb edge = shown.pixel(place.left() + 1, place.top() + place.height() / 2) | 0xFF000000;
                QCOMPARE(edge == LastTrickPicture::WinnerColour().rgb(), e.seat == winner);
            }
            if (checked == 0)
                QVERIFY(w.form().grab().toImage().save(Shots + QStringLiteral("/last_trick.png")));
            // Escape puts it away; a click on the trick area brings it back,
            // a click on it puts it away again.
            w.key(Qt::Key_Escape);
            QVERIFY(!overlay.Visible());
            QTest::mouseClick(w.form().ImageStol, Qt::LeftButton, {}, QPoint(5, 5));
            QVERIFY(overlay.Visible());
            QTest::mouseClick(overlay.Picture(), Qt::LeftButton, {}, QPoint(5, 5));
            QVERIFY(!overlay.Visible());
            // Shown again, the next card played puts it away.
            w.key(Qt::Key_L);
            QVERIFY(overlay.Visible());
            ++checked;
        } else {
            QTest::qWait(1);
        }
    }
    QCOMPARE(checked, 3);
    // It is still up; the next step of the game puts it away.
    QVERIFY(overlay.Visible());
    clock.restart();
    while (overlay.Visible() && clock.elapsed() < 10000) {
        if (w.myTurn()) {
            w.key(Qt::Key_Right);
            w.key(Qt::Key_Return);
        } else {
            QTest::qWait(1);
        }
    }
    QVERIFY(!overlay.Visible());
}

// The chat line of a network game: with text in it the keys edit the line and
// Enter sends it (never plays a card); Escape, or Enter after sending, gives
// the keys back to the table; on an empty line the table keys play.
void TestTableKeys::chatLineGivesTheKeysBack()
{
    KeyWindow w(1, 20261215);
    w.form().ShowChatControls(true);
    w.form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.form()));
    QLineEdit *chat = w.form().Edit1;
    QVERIFY(chat->isVisible());
    QVERIFY(w.playByKeys([&] { return w.myTurn() && w.state().hand(3).cardsLeft == 10; }));

    // A line being typed: the keys are the line's.
    w.key(Qt::Key_Right);
    const int chosen = w.game().Keys().Highlight();
    QVERIFY(chosen != 0);
    chat->setFocus();
    QTRY_VERIFY(chat->hasFocus());
    QTest::keyClicks(chat, QStringLiteral("hi all"));
    QCOMPARE(chat->text(), QStringLiteral("hi all"));
    QTest::keyClick(chat, Qt::Key_Left);
    QTest::keyClick(chat, Qt::Key_Right);
    QCOMPARE(chat->cursorPosition(), 6);
    QCOMPARE(w.game().Keys().Highlight(), chosen);
    QTest::keyClick(chat, Qt::Key_Return);
    QCOMPARE(w.state().hand(3).cardsLeft, 10); // sent, not played
    QTRY_VERIFY(w.form().hasFocus());
    w.key(Qt::Key_Return);
    QCOMPARE(w.state().hand(3).cardsLeft, 9);

    // Escape leaves the line and its text for the table.
    QVERIFY(w.playByKeys([&] { return w.myTurn(); }));
    chat->setFocus();
    QTRY_VERIFY(chat->hasFocus());
    chat->setText(QStringLiteral("later"));
    QTest::keyClick(chat, Qt::Key_Escape);
    QVERIFY(w.form().hasFocus());
    QCOMPARE(chat->text(), QStringLiteral("later"));

    // An empty line: Right, Enter and Space are the table's.
    chat->clear();
    chat->setFocus();
    QTRY_VERIFY(chat->hasFocus());
    const int before = w.state().hand(3).cardsLeft;
    QTest::keyClick(chat, Qt::Key_Right);
    QCOMPARE(w.game().Keys().Highlight(), w.legalSlots().front());
    QVERIFY(w.form().hasFocus());
    chat->setFocus();
    QTRY_VERIFY(chat->hasFocus());
    QTest::keyClick(chat, Qt::Key_Return);
    QCOMPARE(w.state().hand(3).cardsLeft, before - 1);
    QVERIFY(chat->text().isEmpty());
}

QTEST_MAIN(TestTableKeys)
#include "test_tablekeys.moc"
