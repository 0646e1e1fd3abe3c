/*
 * Dialog that replays a copied deal record one card at a time. ShowStep is the single place that
 * turns a step number into the view. It clamps the step, asks the record for the deal state after
 * that many cards, and refreshes the hands, the current trick, the points, the counter and both
 * step buttons. The buttons, the Left and Right arrow keys, and the public StepForward and
 * StepBack all go through it. "Play again from the start" is hidden until the caller allows it,
 * and when used it leaves a flag set for the caller to read after the dialog closes.
 */
#include "TFormDealReplay.h"

#include "core/DealRecord.h"

#include "table/CardLabel.h"
#include "table/ContractPanel.h"
#include "table/Dictionary.h"
#include "table/phrases/DealRecordPhrases.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace halvane {

namespace {
QString HandText(const Hand &hand)
{
    QStringList cards;
    for (Card card : hand.held())
        cards << CardLabel(card);
    return cards.join(QLatin1Char(' '));
}
} // namespace

TFormDealReplay::TFormDealReplay(const DealRecord &record, QWidget *parent)
    : QDialog(parent), m_record(std::make_unique<const DealRecord>(record))
{
    setObjectName(QStringLiteral("TFormDealReplay"));
    setWindowTitle(Phrase(ph::DealReplay));
    auto *grid = new QGridLayout(this);
    auto *contract = new QLabel(ContractPanel::ContractLines(m_record->contract).join(QLatin1Char(' ')), this);
    grid->addWidget(contract, 0, 0, 1, 2);
    for (int seat = 1; seat <= 3; ++seat) {
        grid->addWidget(new QLabel(QString::number(seat), this), seat, 0);
        HandLabels[size_t(seat - 1)] = new QLabel(this);
        grid->addWidget(HandLabels[size_t(seat - 1)], seat, 1);
    }
    TrickLabel = new QLabel(this);
    PointsLabel = new QLabel(this);
    StepLabel = new QLabel(this);
    grid->addWidget(TrickLabel, 4, 0, 1, 2);
    grid->addWidget(PointsLabel, 5, 0, 1, 2);
    auto *buttons = new QHBoxLayout;
    BackButton = new QPushButton(Phrase(ph::StepBack), this);
    ForwardButton = new QPushButton(Phrase(ph::StepForward), this);
    buttons->addWidget(BackButton);
    buttons->addWidget(StepLabel);
    buttons->addWidget(ForwardButton);
    grid->addLayout(buttons, 6, 0, 1, 2);
    PlayAgainButton = new QPushButton(Phrase(ph::PlayAgainFromStart), this);
    PlayAgainButton->setObjectName(QStringLiteral("PlayAgainButton"));
    // With autoDefault off, the button does not become the default when it takes focus, so Enter
    // does not choose it.
    PlayAgainButton->setAutoDefault(false);
    PlayAgainButton->hide();
    grid->addWidget(PlayAgainButton, 7, 0, 1, 2);
    connect(BackButton, &QPushButton::clicked, this, &TFormDealReplay::StepBack);
    connect(ForwardButton, &QPushButton::clicked, this, &TFormDealReplay::StepForward);
    connect(PlayAgainButton, &QPushButton::clicked, this, [this] {
        // The flag is set before accept(), so a caller checking PlayAgainChosen() after exec()
        // already sees it.
        m_playAgain = true;
        accept();
    });
    // The dialog opens at step 0, with the full hands and Back disabled.
    ShowStep(0);
}

TFormDealReplay::~TFormDealReplay() = default;

void TFormDealReplay::SetPlayAgainAllowed(bool allowed)
{
    PlayAgainButton->setVisible(allowed);
}

void TFormDealReplay::ShowStep(int step)
{
    // Clamping turns Back at step 0 and Forward at the end into no-ops. Example: with 30 cards,
    // step 31 shows 30.
    m_step = std::clamp(step, 0, m_record->Cards());
    const DealState deal = m_record->After(m_step);
    for (int seat = 1; seat <= 3; ++seat)
        HandLabels[size_t(seat - 1)]->setText(HandText(deal.hands[size_t(seat - 1)]));
    // The trick on the table: the cards since the last collected trick, by seat.
    QStringList trick;
    // This counts the cards of the trick in progress, where a full trick stays shown until the
    // next card. Example: step 3 shows plays 0–2, and step 7 gives (6 % 3) + 1 = 1, showing play 6
    // only.
    const int inTrick = m_step == 0 ? 0 : (m_step - 1) % 3 + 1;
    for (int i = m_step - inTrick; i < m_step; ++i)
        trick << QString::number(deal.plays[size_t(i)].seat) + QStringLiteral(": ") + CardLabel(deal.plays[size_t(i)].card);
    TrickLabel->setText(trick.join(QStringLiteral("   ")));
    PointsLabel->setText(Phrase(ph::PointsWord) + QStringLiteral(": %1  %2  %3")
                                                       .arg(deal.points[0])
                                                       .arg(deal.points[1])
                                                       .arg(deal.points[2]));
    StepLabel->setText(QStringLiteral("%1 / %2").arg(m_step).arg(m_record->Cards()));
    BackButton->setEnabled(m_step > 0);
    ForwardButton->setEnabled(m_step < m_record->Cards());
}

void TFormDealReplay::keyPressEvent(QKeyEvent *event)
{
    // Keys other than the two arrows keep QDialog's handling, such as Escape closing the dialog.
    if (event->key() == Qt::Key_Right)
        StepForward();
    else if (event->key() == Qt::Key_Left)
        StepBack();
    else
        QDialog::keyPressEvent(event);
}

} // namespace halvane
