#pragma once
// Keyboard play at the card table. Left and Right move a highlight over the
// cards of the own hand that may be played now, Enter plays the highlighted
// card, Space presses the table's continue button (start, "Ok", "Next Round",
// and "Exit to menu" once the game is over), L shows the last trick again and
// Escape puts it away. Keys reach it while the window itself has the focus.
// In a network game's chat line Escape, and Enter once the line is sent, give
// the focus back to the table; on an empty chat line the table keys play.

// Qt first: moc cannot parse <compare> (core's headers) unless Qt has read it already.
#include <QObject>

#include "core/TableEvent.h"

#include <vector>

namespace halvane {

class GameController;
class TForm1;

class TableKeys : public QObject
{
    Q_OBJECT
public:
    TableKeys(TForm1 &form, GameController &game, QObject *parent = nullptr);

    // Every table event of the game: a played card or a new deal drops the highlight.
    void Observe(const TableEvent &event);

    // The highlighted slot of the own hand, 0 for none.
    int Highlight() const { return m_highlight; }
    // The own slots that may be played now, in the order the hand shows them.
    std::vector<int> LegalSlots() const;
    // Moves the highlight `step` legal cards on (negative: to the left),
    // round the ends; the first press picks the first (or last) legal card.
    void MoveHighlight(int step);
    // Plays the highlighted card when it may be played.
    void PlayHighlight();
    // No card highlighted (before a card of the own hand is played).
    void ClearHighlight();
    // The continue button: Button7 when it can be pressed, else Button8.
    void PressContinue();

    // The slot `step` legal slots after `current` (0: none yet), wrapping round.
    static int NextSlot(const std::vector<int> &legal, int current, int step);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool HandleKey(int key);
    // A key pressed in the chat line or on its send button; `typing` while
    // the line holds text.
    bool ChatKey(int key, bool typing);
    void FocusTable();
    void SetHighlight(int slot);

    TForm1 &m_form;
    GameController &m_game;
    int m_highlight = 0;
};

} // namespace halvane
