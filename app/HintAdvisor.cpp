/*
 * Offers a hint in a game against the computer by running a StrongPlayer search on one worker
 * thread and posting its answer back to the window's thread. There, Finished turns the answer into
 * words and shows a balloon. Each Start and each Cancel raises m_generation, so a posted answer
 * from an earlier generation is dropped. Observe cancels on table events, and WatchOrderDialog
 * lets the key H ask for the contract hint instead of the card hint while the order dialog is
 * open.
 */
#include "HintAdvisor.h"

#include "TForm1.h"
#include "core/Deal.h"
#include "core/GameFlow.h"
#include "core/HintAdvice.h"
#include "core/StrongPlayer.h"
#include "core/TableEvent.h"
#include "table/Balloons.h"
#include "table/CardLabel.h"
#include "table/Dictionary.h"
#include "table/FontSlots.h"
#include "table/ImageControl.h"
#include "table/TFormKing.h"
#include "table/TVyxCardsButton.h"
#include "table/phrases/HintPhrases.h"

#include <QAction>
#include <QMenu>

namespace halvane {

namespace {
constexpr int ArrowBottomLeft = 2;
constexpr int ArrowTopLeft = 0;
constexpr int HintShownMs = 6000;

QString BalloonFont() { return QString::fromStdString(CurrentFontSlots()[0].name); }
} // namespace

HintAdvisor::HintAdvisor(TForm1 &form, const GameFlow &flow, QObject *parent)
    : QObject(parent), m_form(form), m_flow(flow), m_player(std::make_unique<StrongPlayer>(ClockSeed()))
{
    // The search polls m_stop, which lets Cancel interrupt it.
    m_player->SetStop(&m_stop);
    m_action = new QAction(Phrase(ph::Hint), &form);
    m_action->setObjectName(QStringLiteral("MHint"));
    m_action->setShortcut(QKeySequence(Qt::Key_H));
    m_action->setShortcutContext(Qt::WindowShortcut);
    form.addAction(m_action);
    // Without a pop-up menu the action is still reachable by its H shortcut on the window.
    if (form.PopupMenu1)
        form.PopupMenu1->addAction(m_action);
    connect(m_action, &QAction::triggered, this, &HintAdvisor::ShowHint);
}

HintAdvisor::~HintAdvisor() { Cancel(); }

bool HintAdvisor::Available() const
{
    const GameFlowState &s = m_flow.State();
    // Every one of these must hold: a game running against the computer, a flow that is not busy,
    // seat 3 to play in both the flow and the deal, and start button state 2.
    return s.GameRunning && s.Setup.Kind == GameKind::Computer && !m_flow.Busy() && s.Turn == 3 &&
           s.Deal.turn == 3 && s.StartButtonState == 2;
}

bool HintAdvisor::OrderAvailable() const
{
    const GameFlowState &s = m_flow.State();
    // Unlike Available, this does not check Busy; it needs a pending order that seat 3 leads.
    return s.GameRunning && s.Setup.Kind == GameKind::Computer && s.OrderPending && s.Deal.dealLeader == 3;
}

QString HintAdvisor::HintText(const Hint &hint)
{
    QString reason;
    switch (hint.reason) {
    case HintReason::OnlyCard: reason = Phrase(ph::OnlyCardReason); break;
    case HintReason::TakesNoTrick: reason = Phrase(ph::TakesNoTrickReason); break;
    case HintReason::TakesTheTrick: reason = Phrase(ph::TakesTheTrickReason); break;
    // This reason names a card of its own, so the card's label appears twice in the text.
    case HintReason::GetsRidOf: reason = Phrase(ph::GetsRidOfReason) + QLatin1Char(' ') + CardLabel(hint.card); break;
    case HintReason::LeadsLow: reason = Phrase(ph::LeadsLowReason); break;
    case HintReason::LeadsHigh: reason = Phrase(ph::LeadsHighReason); break;
    case HintReason::BestOverDeals: reason = Phrase(ph::BestOverDealsReason); break;
    }
    return CardLabel(hint.card) + QStringLiteral(" \u2014 ") + reason;
}

QString HintAdvisor::OrderHintText(const OrderHint &hint)
{
    return TFormKing::ChoiceName(hint.button) + QStringLiteral(" \u2014 ") +
           Phrase(ph::OrderReason).arg(hint.ownPoints).arg(hint.othersPoints);
}

void HintAdvisor::ShowHint()
{
    CloseBalloons();
    // While the order dialog is open and an order is due, the contract hint takes precedence over
    // the card hint.
    if (m_orderDialog && OrderAvailable()) {
        // The deal and the ordered set are copied here on the window's thread, so the worker never
        // reads the flow's live state.
        const DealState deal = m_flow.State().Deal;
        const OrderedSet ordered = m_flow.State().Game.orderedSets[2];
        Start([deal, ordered](StrongPlayer &player) -> TextOf {
            const OrderHint hint = AdviseOrder(player, deal, 3, ordered);
            // Button 0 means no advice; the empty text makes Finished show nothing.
            return [hint] { return hint.button == 0 ? QString() : OrderHintText(hint); };
        }, m_orderDialog, ArrowTopLeft);
        return;
    }
    if (!Available()) {
        // No search starts; the balloon only says there is no hint now.
        ShowBalloon(Phrase(ph::Hint), Phrase(ph::NoHintNow), BalloonFont(), m_form.ImageCards[3], ArrowBottomLeft);
        return;
    }
    const DealState deal = m_flow.State().Deal;
    Start([deal](StrongPlayer &player) -> TextOf {
        const Hint hint = AdviseCard(player, deal, 3);
        // Slot 0 means no card to advise, which gives an empty text as with the order hint.
        return [hint] { return hint.slot == 0 ? QString() : HintText(hint); };
    }, m_form.ImageCards[3], ArrowBottomLeft);
}

void HintAdvisor::WatchOrderDialog(TFormKing &dialog)
{
    m_orderDialog = &dialog;
    // The dialog gets its own action because a window shortcut on the main form does not fire
    // inside another window.
    auto *key = new QAction(&dialog);
    key->setShortcut(QKeySequence(Qt::Key_H));
    key->setShortcutContext(Qt::WindowShortcut);
    dialog.addAction(key);
    connect(key, &QAction::triggered, this, &HintAdvisor::ShowHint);
    // Once the contract is ordered, its hint has nothing more to say.
    connect(&dialog, &QDialog::finished, this, [this] {
        Cancel();
        CloseBalloons();
    });
}

void HintAdvisor::Start(std::function<TextOf(StrongPlayer &)> search, QWidget *anchor, int arrow)
{
    // Cancel joins any earlier worker; assigning to a still joinable std::thread would call
    // std::terminate.
    Cancel();
    // The reset comes after Cancel's request, so the new search is not stopped at once.
    m_stop.Reset();
    m_anchor = anchor;
    m_arrow = arrow;
    // Example: a hint starts as generation 4 and a card is played, so Observe raises the counter
    // to 5, and the queued Finished(4) is ignored.
    const int generation = ++m_generation;
    // The worker owns the player and the copied position until it posts its text back.
    m_worker = std::thread([this, search = std::move(search), generation] {
        TextOf text = search(*m_player);
        // The queued call runs Finished on this object's thread, after the search has returned.
        QMetaObject::invokeMethod(this, [this, generation, text = std::move(text)] { Finished(generation, text); },
                                  Qt::QueuedConnection);
    });
}

void HintAdvisor::Finished(int generation, const TextOf &textOf)
{
    if (generation != m_generation)
        return; // cancelled: a later hint, or the deal moved on
    // The worker has already posted and is ending, so joining it here is brief and makes Searching
    // false again.
    if (m_worker.joinable())
        m_worker.join();
    const QString text = textOf(); // the dictionary is read on the window's thread only
    // The QPointer anchor is null once its widget is gone.
    if (text.isEmpty() || !m_anchor)
        return;
    m_lastText = text;
    ShowBalloon(Phrase(ph::Hint), text, BalloonFont(), m_anchor, m_arrow, 1, 9, HintShownMs);
    emit hintShown(text);
}

void HintAdvisor::Observe(const TableEvent &event)
{
    // Any card, order or new deal makes the position the hint was asked for a past one.
    if (event.kind == TableEventKind::CardPlayed || event.kind == TableEventKind::ContractOrdered ||
        event.kind == TableEventKind::DealLaidOut || event.kind == TableEventKind::GameOver)
        Cancel();
}

void HintAdvisor::Cancel()
{
    // The bump happens even with no worker, so an answer already queued becomes stale.
    ++m_generation;
    if (!m_worker.joinable())
        return;
    // The search looks at the request every few hundred positions, so this wait is short.
    m_stop.Request();
    // The destructor relies on this join so the worker never outlives the advisor.
    m_worker.join();
}

} // namespace halvane
