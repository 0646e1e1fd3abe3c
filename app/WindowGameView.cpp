/*
 * Carries the game's view calls out on the main window: drawing goes to the GameTable, and
 * buttons, menu items, the heartbeat timer, help context, sounds and GIF frames go to the form. It
 * remembers which seats are drawn face up, so that a played card redraws the hand as it was shown.
 * Pauses go through a stored function that starts as PauseBlocking.
 */
#include "WindowGameView.h"

#include "extras/GifRecorder.h"
#include "extras/MenuSongButtons.h"

#include "TForm1.h"
#include "core/Cp1251.h"
#include "settings/Settings.h"
#include "table/Dictionary.h"
#include "table/GameTable.h"
#include "table/ImageControl.h"
#include "platform/InputBlocker.h"
#include "table/TFormKing.h"
#include "table/TVyxCardsButton.h"
#include "table/WavePlayer.h"
#include "table/phrases/CommonPhrases.h"
#include "table/phrases/GameTablePhrases.h"
#include "table/phrases/MainWindowPhrases.h"

#include <QApplication>

namespace halvane {

namespace {
// An unknown caption gives an empty text; "Ok" is the same in every language.
QString StartCaptionText(StartCaption caption)
{
    switch (caption) {
    case StartCaption::ToBegin: return Phrase(ph::ToBegin);
    case StartCaption::ToBeginOfRound: return Phrase(ph::ToBeginOfRound);
    case StartCaption::Ok: return QStringLiteral("Ok");
    case StartCaption::NextRound: return Phrase(ph::NextRound);
    }
    return {};
}

// Puts each card at the index of its seat, with index 0 left as NoCard; {a, b, c} becomes {NoCard,
// a, b, c}, so seat 2's card is at index 2.
std::array<Card, 4> BySeat(const std::array<Card, 3> &cards)
{
    return {NoCard, cards[0], cards[1], cards[2]};
}
} // namespace

WindowGameView::WindowGameView(TForm1 &form, GameTable &table)
    : m_form(form), m_table(table), m_pause(PauseBlocking)
{
}

// Starts from an empty trick area and three empty name plates.
void WindowGameView::LayOutTable()
{
    m_table.LayOutTable();
    m_table.ClearTrickArea(0);
    for (int seat = 1; seat <= 3; ++seat)
        m_table.DrawNamePlate(seat, QString(), 'y');
    // The song player's buttons stand on the table too.
    m_form.SongButtons->DrawAll();
}

void WindowGameView::SetGameMenuItems(bool exitToMenu, bool generalScore, bool changeName)
{
    m_form.Quit->setEnabled(exitToMenu);
    m_form.GenCount->setEnabled(generalScore);
    m_form.ChangeName->setEnabled(changeName);
}

void WindowGameView::DrawContractPanel(int round, int contract)
{
    m_table.DrawContractPanel(round, contract);
}

void WindowGameView::SetContractHint(int kon, int of)
{
    m_form.ImageKon->setToolTip(Phrase(ph::Game) + QStringLiteral(": %1 / %2").arg(kon).arg(of));
}

void WindowGameView::DrawNamePlate(int seat, const PlateText &plate)
{
    QString text;
    switch (plate.kind) {
    case PlateText::Kind::Empty: break;
    case PlateText::Kind::Name: text = QString::fromStdString(Cp1251ToUtf8(plate.name)); break;
    case PlateText::Kind::Thinking: text = Phrase(ph::IThink); break;
    case PlateText::Kind::Order: text = TFormKing::ChoiceName(plate.order); break;
    }
    m_table.DrawNamePlate(seat, text, 'y');
}

void WindowGameView::DrawScoreTablet(int seat, const TabletFigures &tablet)
{
    // The colour setting comes first, so the tablet drawn next already uses it.
    m_table.SetSignedScores(tablet.finalColours);
    m_table.DrawScoreTablet(seat, tablet.isTurn, true, tablet.right, halvane::ScoreTablet::Erase, tablet.top);
}

void WindowGameView::DrawHand(int seat, const Hand &hand, bool faceUp)
{
    // Kept for ShowPlayedCard, which redraws the hand face up or down as it was dealt.
    m_open[size_t(seat)] = faceUp;
    m_table.DrawHand(seat, hand, faceUp);
}

void WindowGameView::ShowPlayedCard(int seat, const Hand &handBefore, int slot, Card)
{
    // The table gets both hands: the hand before the play and the hand without the played slot,
    // sorted again, so the remaining cards are laid out in order.
    Hand after = handBefore;
    after.removeSlot(slot);
    SortHand(after);
    m_table.ShowPlayedCard(seat, slot, handBefore, after, m_open[size_t(seat)]);
}

bool WindowGameView::CardFlightsOn() const
{
    return CurrentSettings().FlyCards;
}

void WindowGameView::FlyTrickToWinner(int winnerSeat, const std::array<Card, 3> &cardsBySeat)
{
    m_table.CollectTrickTo(winnerSeat, BySeat(cardsBySeat));
}

void WindowGameView::DrawTrickCard(int seat, Card card)
{
    m_table.DrawTrickCard(seat, card);
}

void WindowGameView::ClearTrickArea()
{
    m_table.ClearTrickArea(0);
}

void WindowGameView::SetStartButton(StartCaption caption, bool visible, bool enabled)
{
    // Button 7 is the start and continue button, and its caption follows the stage of the game.
    TVyxCardsButton *b = m_form.button(7);
    b->setText(StartCaptionText(caption));
    b->setVisible(visible);
    b->setEnabled(enabled);
}

void WindowGameView::SetExitButton(bool visible, bool enabled)
{
    // Button 8 always reads "Exit to menu".
    TVyxCardsButton *b = m_form.button(8);
    b->setText(Phrase(ph::ExitToMenu));
    b->setVisible(visible);
    b->setEnabled(enabled);
}

void WindowGameView::SetHeartbeat(int intervalMs, bool running)
{
    // A positive override wins over the asked interval: with an override of 5 and a request of 20
    // the timer ticks every 5 ms.
    m_form.Timer1->setInterval(m_heartbeatOverride > 0 ? m_heartbeatOverride : intervalMs);
    if (running)
        m_form.Timer1->start();
    else
        m_form.Timer1->stop();
}

void WindowGameView::SetHelpContext(int context)
{
    m_form.HelpContext = context;
}

void WindowGameView::PlayWave(const std::string &name, bool wait)
{
    // With no wave player set, no sound is played; the current sound setting goes along with each
    // request.
    if (m_wave)
        m_wave->PlayWave(name, wait, CurrentSettings().SoundOn);
}

void WindowGameView::Pause(int ms)
{
    // An empty pause function makes the pause return at once.
    if (m_pause)
        m_pause(ms);
}

void WindowGameView::RecordFrame()
{
    // Between the TimerGIF ticks a recording still gets every move.
    if (m_form.Recorder && m_form.Recorder->isRecording())
        m_form.Recorder->RecordFrame();
}

void WindowGameView::ThinkingFrame(int percent)
{
    // A negative percent takes the thinking frame away, and any other value draws it.
    if (percent < 0) {
        m_table.ClearThinkingFrame();
        return;
    }
    m_table.ThinkingFrame(percent);
}

void WindowGameView::LeaveTable()
{
    m_table.HideTable();
}

void WindowGameView::ShowWaitNotice(bool on)
{
    m_table.ShowWaitNotice(on);
}

void WindowGameView::ShowMainMenu()
{
    m_form.ShowMainMenu();
}

} // namespace halvane
