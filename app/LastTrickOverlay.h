#pragma once
// The last collected trick shown again over the trick area, at a key press or
// a click on the trick area, until the next key, click or step of the game.
// It follows the flow's table events itself (a LastTrick) and draws with the
// table's own card pictures.

// Qt first: moc cannot parse <compare> (core's headers) unless Qt has read it already.
#include <QObject>

#include "core/LastTrick.h"

#include <functional>

namespace halvane {

class GameTable;
class ImageControl;
class TableArt;

class LastTrickOverlay : public QObject
{
    Q_OBJECT
public:
    // The name a table seat 1..3 goes by now (shown on its card).
    using SeatName = std::function<QString(int seat)>;

    // `trickArea` is the window's ImageStol; the overlay lies over it.
    LastTrickOverlay(ImageControl *trickArea, GameTable &table, const TableArt &art, SeatName name,
                     QObject *parent = nullptr);

    // Every table event of the game; any step of the game hides the overlay.
    void Observe(const TableEvent &event);
    // Shows the last trick, or hides it when it is up. Nothing to show before
    // the first trick of a deal is collected.
    void Toggle();
    void Show();
    void Hide();
    bool Visible() const;
    // Forgets the tricks (the game was left).
    void Clear();

    const LastTrick &Trick() const { return m_trick; }
    ImageControl *Picture() const { return m_picture; }

private:
    ImageControl *m_trickArea;
    GameTable &m_table;
    const TableArt &m_art;
    SeatName m_name;
    LastTrick m_trick;
    ImageControl *m_picture = nullptr; // ImageLastTrick, a sibling of the trick area
};

} // namespace halvane
