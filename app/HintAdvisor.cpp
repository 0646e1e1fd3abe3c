#include "HintAdvisor.h"

#include "TForm1.h"
#include "core/HintAdvice.h"
#include "core/StrongPlayer.h"
#include "core/Deal.h"
#include "core/GameFlow.h"
#include "table/Balloons.h"
#include "table/CardLabel.h"
#include "table/Dictionary.h"
#include "table/ImageControl.h"
#include "table/FontSlots.h"
#include "table/phrases/HintPhrases.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>

namespace halvane {

namespace {
constexpr int ArrowBottomLeft = 2;
constexpr int HintShownMs = 6000;
} // namespace

HintAdvisor::HintAdvisor(TForm1 &form, const GameFlow &flow, QObject *parent)
    : QObject(parent), m_form(form), m_flow(flow), m_player(std::make_unique<StrongPlayer>(ClockSeed()))
{
    m_action = new QAction(Phrase(ph::Hint), &form);
    m_action->setObjectName(QStringLiteral("MHint"));
    m_action->setShortcut(QKeySequence(Qt::Key_H));
    m_action->setShortcutContext(Qt::WindowShortcut);
    form.addAction(m_action);
    if (form.PopupMenu1)
        form.PopupMenu1->addAction(m_action);
    connect(m_action, &QAction::triggered, this, &HintAdvisor::ShowHint);
}

HintAdvisor::~HintAdvisor() = default;

bool HintAdvisor::Available() const
{
    const GameFlowState &s = m_flow.State();
    return s.GameRunning && s.Setup.Kind == GameKind::Computer && !m_flow.Busy() && s.Turn == 3 &&
           s.Deal.turn == 3 && s.StartButtonState == 2;
}

QString HintAdvisor::HintText(const Hint &hint)
{
    QString reason;
    switch (hint.reason) {
    case HintReason::OnlyCard: reason = Phrase(ph::OnlyCardReason); break;
    case HintReason::TakesNoTrick: reason = Phrase(ph::TakesNoTrickReason); break;
    case HintReason::TakesTheTrick: reason = Phrase(ph::TakesTheTrickReason); break;
    case HintReason::GetsRidOf: reason = Phrase(ph::GetsRidOfReason) + QLatin1Char(' ') + CardLabel(hint.card); break;
    case HintReason::LeadsLow: reason = Phrase(ph::LeadsLowReason); break;
    case HintReason::LeadsHigh: reason = Phrase(ph::LeadsHighReason); break;
    case HintReason::BestOverDeals: reason = Phrase(ph::BestOverDealsReason); break;
    }
    return CardLabel(hint.card) + QStringLiteral(" \u2014 ") + reason;
}

void HintAdvisor::ShowHint()
{
    const QString font = QString::fromStdString(CurrentFontSlots()[0].name);
    CloseBalloons();
    if (!Available()) {
        ShowBalloon(Phrase(ph::Hint), Phrase(ph::NoHintNow), font, m_form.ImageCards[3], ArrowBottomLeft);
        return;
    }
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const Hint hint = AdviseCard(*m_player, m_flow.State().Deal, 3);
    QGuiApplication::restoreOverrideCursor();
    if (hint.slot == 0)
        return;
    ShowBalloon(Phrase(ph::Hint), HintText(hint), font, m_form.ImageCards[3], ArrowBottomLeft, 1, 9, HintShownMs);
}

} // namespace halvane
