/*
 * Turns key presses into table moves for the own seat (seat 3) while a game is running. It filters
 * the main window and the chat line and send button. Left and Right move a highlight over the
 * cards that may be played, Enter plays the highlighted card, Space presses the visible continue
 * button, and L toggles the last-trick view. The highlight is a hand slot in `m_highlight`, with 0
 * for none. Changing it redraws the own hand, and Observe clears it when a deal is laid out or the
 * own card has been played.
 */
#include "TableKeys.h"

#include "GameController.h"
#include "LastTrickOverlay.h"
#include "TForm1.h"
#include "table/GameTable.h"
#include "table/TVyxCardsButton.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace halvane {

namespace {
// The key of L on a Russian layout, so the last trick answers there too.
constexpr int CyrillicDe = 0x0414;
} // namespace

TableKeys::TableKeys(TForm1 &form, GameController &game, QObject *parent)
    : QObject(parent), m_form(form), m_game(game)
{
    form.installEventFilter(this);
    for (QWidget *chat : {static_cast<QWidget *>(form.Edit1), static_cast<QWidget *>(form.BitBtn1)})
        if (chat)
            chat->installEventFilter(this);
}

bool TableKeys::eventFilter(QObject *watched, QEvent *event)
{
    // Non-key events always pass on untouched.
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (!m_form.GameRunning() || !m_game.Flow().State().GameRunning)
        return false;
    // Shortcuts with Ctrl, Alt or Meta are left to the window and the chat line.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    // `typing` is true only for the chat line with text in it.
    if (watched == m_form.Edit1 || watched == m_form.BitBtn1)
        return ChatKey(key->key(), watched == m_form.Edit1 && !m_form.Edit1->text().isEmpty());
    if (watched != &m_form)
        return false;
    // Enter that the chat line passes on after sending its text is not a table key.
    if (QApplication::focusWidget() == m_form.Edit1)
        return false;
    return HandleKey(key->key());
}

bool TableKeys::ChatKey(int key, bool typing)
{
    switch (key) {
    // Escape always leaves the chat and is consumed.
    case Qt::Key_Escape:
        FocusTable();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (typing) {
            // The chat line sends its text; the table has the keys again after that.
            QMetaObject::invokeMethod(this, &TableKeys::FocusTable, Qt::QueuedConnection);
            // Returning false lets the line get Enter and send; because the focus change is
            // queued, it runs only after that.
            return false;
        }
        FocusTable();
        return HandleKey(key);
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Space:
        // Keys that edit a line being typed stay with it; on an empty line they play.
        if (typing)
            return false;
        FocusTable();
        return HandleKey(key);
    default:
        return false;
    }
}

void TableKeys::FocusTable()
{
    m_form.setFocus(Qt::OtherFocusReason);
}

// Returns true when the key was used. Escape is consumed only while the last trick is shown.
bool TableKeys::HandleKey(int key)
{
    LastTrickOverlay &lastTrick = m_game.LastTrickView();
    switch (key) {
    case Qt::Key_Left:
        MoveHighlight(-1);
        return true;
    case Qt::Key_Right:
        MoveHighlight(1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        PlayHighlight();
        return true;
    case Qt::Key_Space:
        lastTrick.Hide();
        PressContinue();
        return true;
    case Qt::Key_L:
    case CyrillicDe:
        lastTrick.Toggle();
        return true;
    case Qt::Key_Escape:
        if (!lastTrick.Visible())
            return false;
        lastTrick.Hide();
        return true;
    default:
        return false;
    }
}

void TableKeys::Observe(const TableEvent &event)
{
    if (event.kind == TableEventKind::DealLaidOut || (event.kind == TableEventKind::CardPlayed && event.seat == 3))
        ClearHighlight();
}

std::vector<int> TableKeys::LegalSlots() const
{
    std::vector<int> legal;
    GameFlow &flow = m_game.Flow();
    const GameFlowState &s = flow.State();
    // The list is empty unless it is seat 3's turn, the start button is in state 2 and no order is
    // pending.
    if (!s.GameRunning || s.Turn != 3 || s.StartButtonState != 2 || s.OrderPending)
        return legal;
    for (int slot = 1; slot <= HandSlotsUsed; ++slot)
        if (!s.hand(3).card(slot).isEmpty() && flow.Legality(3, slot) == Legality::Legal)
            legal.push_back(slot);
    return legal;
}

// Wraps around the list in either direction. With legal {2, 5, 7}: from 5 with +1 it gives 7; from
// 2 with -1, (0 - 1) % 3 = -1, +3 gives index 2, slot 7. A current slot not in the list (such as
// 0) gives the first slot going right or the last going left.
int TableKeys::NextSlot(const std::vector<int> &legal, int current, int step)
{
    if (legal.empty())
        return 0;
    const int n = int(legal.size());
    const auto at = std::find(legal.begin(), legal.end(), current);
    if (at == legal.end())
        return step >= 0 ? legal.front() : legal.back();
    const int index = int(at - legal.begin());
    return legal[size_t(((index + step) % n + n) % n)];
}

void TableKeys::MoveHighlight(int step)
{
    // Keys are ignored while the flow is busy.
    if (m_game.Flow().Busy())
        return;
    SetHighlight(NextSlot(LegalSlots(), m_highlight, step));
}

void TableKeys::PlayHighlight()
{
    if (m_game.Flow().Busy())
        return;
    const std::vector<int> legal = LegalSlots();
    // A highlight that is 0 or no longer legal plays nothing.
    if (std::find(legal.begin(), legal.end(), m_highlight) == legal.end())
        return;
    m_game.PlayOwnCard(m_highlight);
}

void TableKeys::PressContinue()
{
    if (m_game.Flow().Busy())
        return;
    // Button 7 is tried before 8; only the first one that is both visible and enabled is clicked.
    for (int k : {7, 8}) {
        TVyxCardsButton *button = m_form.button(k);
        if (button->isVisible() && button->isEnabled()) {
            button->click();
            return;
        }
    }
}

void TableKeys::ClearHighlight()
{
    SetHighlight(0);
}

void TableKeys::SetHighlight(int slot)
{
    // When the slot is unchanged, the hand is not redrawn.
    if (slot == m_highlight)
        return;
    m_highlight = slot;
    GameTable &table = m_game.Table();
    table.SetHighlight(slot);
    const GameFlowState &s = m_game.Flow().State();
    table.DrawHand(3, s.hand(3), m_game.View().HandOpen(3));
}

} // namespace halvane
