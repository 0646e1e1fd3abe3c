/*
 * Draws the card table into per-control images: each hand, plate, tablet, panel and the trick area
 * is painted over the piece of the stored background that lies beneath it, so DrawBackground (run
 * at the end of LayOutTable) must precede the other draws. LayOutTable also fills m_layout, which
 * HandPositions, FlightStart and the timers read. The trick area keeps the card per seat in
 * m_trick and is painted in place, one slot at a time. ShowPlayedCard and CollectTrickTo use a
 * grab of the window as the flight backdrop, redrawing or clearing the table before or after the
 * flight so a card never shows twice.
 */
#include "GameTable.h"

#include "CardImages.h"
#include "ContractPanel.h"
#include "TVyxCardsButton.h"
#include "Dictionary.h"
#include "ImageControl.h"
#include "platform/InputBlocker.h"
#include "NamePlate.h"
#include "ScaleState.h"
#include "TableArt.h"
#include "TablePainting.h"
#include "TextDrawing.h"
#include "FontSlots.h"
#include "phrases/CommonPhrases.h"
#include "phrases/GameTablePhrases.h"

#include "settings/Settings.h"

#include <QWidget>

#include <algorithm>

namespace halvane {

namespace {
// Milliseconds of blocking pause after a collect flight; CollectTrickTo waits only when a flight
// ran.
constexpr int CollectPauseMs = 200;

// The slots that hold a card, in display order; a hand not yet re-packed
// may have gaps.
std::vector<int> HeldSlots(const Hand &hand)
{
    // Drawing and hit-testing index cards by their place among held cards, not by slot: with slots
    // 1, 2 and 4 filled this gives {1, 2, 4}, and the third drawn card is slot 4.
    std::vector<int> held;
    for (int slot = 1; slot <= HandSlotsUsed; ++slot)
        if (!hand.card(slot).isEmpty())
            held.push_back(slot);
    return held;
}
} // namespace

// Controls are copied; art is held by reference, so it must outlive the table.
GameTable::GameTable(const TableControls &controls, const TableArt &art) : m_c(controls), m_art(art) {}

QPoint GameTable::windowPos(const QWidget *control) const
{
    // A null control maps to (0, 0).
    return control ? control->mapTo(m_c.window, QPoint(0, 0)) : QPoint();
}

QImage GameTable::pieceUnder(const QWidget *control) const
{
    // Cuts the control's window-relative rectangle out of m_background.
    return BackgroundPiece(m_background, QRect(windowPos(control), control->size()));
}

void GameTable::LayOutTable()
{
    // The layout is computed first because everything placed below, and later hand and timer
    // drawing, reads m_layout.
    m_layout = ComputeTableLayout();
    // Null controls are skipped; resizePicture sizes the picture to the new rectangle before the
    // control is shown.
    auto place = [](ImageControl *c, const QRect &r) {
        if (!c)
            return;
        c->move(r.topLeft());
        c->resizePicture(r.size());
        c->show();
    };
    // Seats 1..3 only; index 0 of each array is unused.
    for (int seat = 1; seat <= 3; ++seat) {
        place(m_c.hands[size_t(seat)], m_layout.hands[size_t(seat)]);
        place(m_c.tablets[size_t(seat)], m_layout.tablets[size_t(seat)]);
        place(m_c.plates[size_t(seat)], m_layout.plates[size_t(seat)]);
    }
    // The fourth seat's slot and the two unused images stay empty.
    for (ImageControl *c : {m_c.hands[4], m_c.tablets[4], m_c.plates[4], m_c.koloda, m_c.help})
        if (c) {
            // Zero-size pictures, and hidden, so these never cover the table.
            c->resizePicture(QSize(0, 0));
            c->hide();
        }
    place(m_c.trick, m_layout.trick);
    place(m_c.contract, m_layout.contract);
    // The trick area's top overlaps the contract panel's bottom edge; the
    // "Please wait" notice raised it at the end of the last game.
    if (m_c.trick && m_c.contract)
        m_c.trick->stackUnder(m_c.contract);
    // The two table buttons write their captions in the menu buttons' face,
    // scaled with the window like everything else on the table.
    const QFont buttonFont = SlotFont(1, FontHeight(Scaled(16), "decor"), true);
    // Each button is paired with its layout rectangle so a missing button skips only its own
    // placement.
    for (const auto &[button, rect] : {std::pair{m_c.button7, m_layout.button7}, std::pair{m_c.button8, m_layout.button8}})
        if (button) {
            button->setGeometry(rect);
            button->setFont(buttonFont);
        }
    // LayOutTable repaints no control content; hands, plates and panels get their pictures from
    // later calls such as Render.
    TintTableButtons();
    DrawBackground();
}

void GameTable::HideTable()
{
    // Seat 4 is hidden as well, though LayOutTable never shows it. The background, koloda and help
    // images are left as they are.
    for (int seat = 1; seat <= 4; ++seat)
        for (ImageControl *c : {m_c.hands[size_t(seat)], m_c.tablets[size_t(seat)], m_c.plates[size_t(seat)]})
            if (c)
                c->hide();
    for (QWidget *w : {static_cast<QWidget *>(m_c.trick), static_cast<QWidget *>(m_c.contract), m_c.button7,
                       m_c.button8})
        if (w)
            w->hide();
    // Timers exist only for seats where DrawTurnTimer has run.
    for (ImageControl *timer : m_timers)
        if (timer)
            timer->hide();
}

void GameTable::TintTableButtons()
{
    // The purple table has the skin's buttons: the cards tint, a golden caption.
    const bool purple = PurpleTable();
    for (QWidget *w : {m_c.button7, m_c.button8}) {
        // qobject_cast yields null for a missing button or one of another type, and those are
        // skipped.
        auto *button = qobject_cast<TVyxCardsButton *>(w);
        if (!button)
            continue;
        button->setColorSB(purple ? TColorSB::DCards : TColorSB::DRed);
        if (purple) {
            QPalette pal = button->palette();
            pal.setColor(QPalette::ButtonText, QColor(200, 175, 50));
            button->setPalette(pal);
        } else {
            // A default palette drops the golden caption set for the purple table.
            button->setPalette(QPalette());
        }
    }
}

void GameTable::DrawBackground()
{
    // Without a window the background is drawn at 760 by 500.
    const QSize client = m_c.window ? m_c.window->size() : QSize(760, 500);
    // Premultiplied ARGB, the format the flight snapshots and trick clearing also use.
    m_background = m_art.background(client).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (m_c.background) {
        m_c.background->setGeometry(0, 0, client.width(), client.height());
        m_c.background->setPicture(m_background);
        // Lowered beneath its siblings so every table control lies over it.
        m_c.background->lower();
    }
}

void GameTable::Render(const TableView &view)
{
    for (int seat = 1; seat <= 3; ++seat) {
        // Hands are indexed seat - 1, every other view array by seat.
        DrawHand(seat, view.hands[size_t(seat - 1)], view.handOpen[size_t(seat)]);
        DrawNamePlate(seat, view.names[size_t(seat)], view.plateColour[size_t(seat)]);
    }
    // Set before the tablets are drawn so this draw already uses the signed display.
    SetSignedScores(view.signedScores);
    for (int seat = 1; seat <= 3; ++seat)
        DrawScoreTablet(seat, view.turn == seat, true, view.right[size_t(seat)], view.middle[size_t(seat)],
                        view.top[size_t(seat)]);
    DrawContractPanel(view.round, view.contract);
    DrawTrick(view.trick);
}

std::vector<int> GameTable::HandPositions(int seat, int count) const
{
    const QRect &r = m_layout.hands.at(size_t(seat));
    // X offsets inside the hand control, spread from 0 across its width.
    return HandSpread(0, r.width(), count);
}

void GameTable::DrawHand(int seat, const Hand &hand, bool open)
{
    ImageControl *c = m_c.hands.at(size_t(seat));
    if (!c)
        return;
    // Starting from the background piece erases the cards drawn last time.
    QImage image = pieceUnder(c);
    {
        // The painter lives in its own block so it has ended before setPicture takes the image.
        QPainter p(&image);
        const std::vector<int> held = HeldSlots(hand);
        const std::vector<int> xs = HandPositions(seat, int(held.size()));
        for (size_t i = 0; i < held.size(); ++i) {
            const Card card = hand.card(held[i]);
            if (open)
                m_art.drawCard(p, xs[size_t(i)], 0, card);
            else
                m_art.drawCardBack(p, xs[size_t(i)], 0);
        }
        // Only the own seat, and only face up, shows the keyboard highlight.
        if (seat == 3 && open)
            DrawHighlight(p, held, xs);
    }
    c->setPicture(image);
}

// A frame around the part of the highlighted card that shows, and a light
// wash over it: the cards overlap, so the frame ends where the next card lies.
void GameTable::DrawHighlight(QPainter &p, const std::vector<int> &held, const std::vector<int> &xs) const
{
    // A highlight of 0, or on a slot that holds no card, draws nothing.
    const auto at = std::find(held.begin(), held.end(), m_highlight);
    if (m_highlight == 0 || at == held.end())
        return;
    const size_t i = size_t(at - held.begin());
    const int cardWidth = CurrentScale().cardWidth;
    // Cards overlap, so the strip stops at the next card: with xs {0, 30, 60} and width 70, index
    // 1 gives right = min(60, 100) = 60, a 30-pixel strip; the last card gets its full width.
    const int right = i + 1 < xs.size() ? std::min(xs[i + 1], xs[i] + cardWidth) : xs[i] + cardWidth;
    // At least 3 pixels wide at any scale.
    const int line = std::max(3, Scaled(4));
    const QRect strip(xs[i], 0, right - xs[i], CurrentScale().cardHeight);
    p.fillRect(strip, QColor(255, 230, 80, 70));
    p.setPen(QPen(HighlightColour(), line, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    // The pen straddles the rectangle's edge, so insetting by half a line keeps the whole frame
    // inside the strip.
    p.drawRect(QRectF(strip).adjusted(line / 2.0, line / 2.0, -line / 2.0, -line / 2.0));
}

void GameTable::DrawHandWaiting(int seat)
{
    ImageControl *c = m_c.hands.at(size_t(seat));
    if (!c)
        return;
    QImage image = pieceUnder(c);
    {
        QPainter p(&image);
        p.setFont(SlotFont(1, FontHeight(Scaled(24), "decor")));
        p.setPen(QColor(255, 255, 0));
        CentreText(Phrase(ph::ExpectationOfServer), 0, image.width(), p, Scaled(40));
    }
    c->setPicture(image);
}

int GameTable::HandSlotAt(int seat, const Hand &hand, QPoint position) const
{
    // Points above or below the card row hit nothing.
    if (position.y() < 0 || position.y() >= CurrentScale().cardHeight)
        return 0;
    const std::vector<int> held = HeldSlots(hand);
    // Qualified with the namespace to reach the free function that the member's name hides; it
    // returns a 1-based position among the spread, 0 for a miss, mapped back to a slot: held {1,
    // 2, 4} and k = 3 give slot 4.
    const int k = halvane::HandSlotAt(HandPositions(seat, int(held.size())), CurrentScale().cardWidth, position.x());
    return k == 0 ? 0 : held[size_t(k - 1)];
}

void GameTable::DrawTrick(const std::array<Card, 4> &bySeat)
{
    // Clears m_trick and the whole area before the non-empty seats are redrawn.
    ClearTrickArea(0);
    for (int seat = 1; seat <= 3; ++seat)
        if (!bySeat[size_t(seat)].isEmpty())
            DrawTrickCard(seat, bySeat[size_t(seat)]);
}

void GameTable::DrawTrickCard(int seat, Card card)
{
    if (!m_c.trick || seat < 1 || seat > 3)
        return;
    // Painted straight onto the control's picture, so cards already on the table stay.
    m_trick[size_t(seat)] = card;
    QImage &image = m_c.trick->picture();
    {
        QPainter p(&image);
        const QPoint at = TrickSlot(seat);
        m_art.drawCard(p, at.x(), at.y(), card);
    }
    m_c.trick->update();
}

void GameTable::ClearTrickArea(int slot)
{
    if (!m_c.trick)
        return;
    const QImage under = pieceUnder(m_c.trick);
    // Slot 0 resets every seat and replaces the whole picture with the background piece.
    if (slot == 0) {
        m_trick = {};
        m_c.trick->setPicture(under);
        return;
    }
    if (slot < 1 || slot > 3)
        return;
    // Out-of-range slots other than 0 were rejected above, so only 1..3 reach here.
    m_trick[size_t(slot)] = NoCard;
    const QRect r(TrickSlot(slot), QSize(CurrentScale().cardWidth, CurrentScale().cardHeight));
    QPainter p(&m_c.trick->picture());
    // Source mode copies the background pixels instead of blending them over the card, so no card
    // shows through a translucent background.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    // Copies the same rectangle from the background piece to the same place in the picture.
    p.drawImage(r.topLeft(), under, r);
    p.end();
    m_c.trick->update();
}

QImage GameTable::SnapshotTable() const
{
    if (!m_c.window)
        return {};
    // A grab of the window as it is now, cards on the table included.
    QImage shot = m_c.window->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (m_c.trick && m_c.trick->isVisible()) {
        const QPoint origin = windowPos(m_c.trick);
        const QSize card(CurrentScale().cardWidth, CurrentScale().cardHeight);
        QPainter p(&shot);
        // The three trick slots are overwritten with m_background in window coordinates, which
        // holds because the background covers the client area from (0, 0); the flight backdrop
        // then does not show the cards about to fly.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        for (int seat = 1; seat <= 3; ++seat) {
            const QRect r(origin + TrickSlot(seat), card);
            p.drawImage(r.topLeft(), m_background, r);
        }
    }
    return shot;
}

void GameTable::DrawNamePlate(int seat, const QString &text, char colour)
{
    ImageControl *c = m_c.plates.at(size_t(seat));
    if (!c)
        return;
    QImage image;
    NamePlate::Draw(image, pieceUnder(c), m_art, text, colour);
    c->setPicture(image);
}

void GameTable::DrawScoreTablet(int seat, bool isTurn, bool fullRedraw, int right, int middle, int top)
{
    ImageControl *c = m_c.tablets.at(size_t(seat));
    if (!c)
        return;
    // The tablet draws into the control's current picture and receives the background piece for
    // what it repaints.
    QImage image = c->picture();
    m_tablets[size_t(seat)].Draw(image, pieceUnder(c), m_art, isTurn, fullRedraw, right, middle, top);
    c->setPicture(image);
}

void GameTable::SetSignedScores(bool on)
{
    for (ScoreTablet &t : m_tablets)
        t.setSignedDisplay(on);
}

void GameTable::DrawContractPanel(int round, int contract)
{
    if (!m_c.contract)
        return;
    // Round and contract are remembered with the drawn panel.
    m_round = round;
    m_contract = contract;
    QImage image;
    ContractPanel::Draw(image, pieceUnder(m_c.contract), m_art, round, contract);
    m_c.contract->setPicture(image);
}

void GameTable::ThinkingFrame(int percent)
{
    if (!m_c.contract)
        return;
    ContractPanel::ThinkingFrame(m_c.contract->picture(), percent);
    // repaint paints at once instead of scheduling, so each thinking frame shows even while the
    // caller keeps the event loop busy.
    m_c.contract->repaint();
}

void GameTable::ClearThinkingFrame()
{
    if (!m_c.contract)
        return;
    ContractPanel::ClearThinkingFrame(m_c.contract->picture(), pieceUnder(m_c.contract), m_art);
    m_c.contract->update();
}

void GameTable::ShowWaitNotice(bool on)
{
    if (!m_c.trick || !m_c.window)
        return;
    // Hiding puts the trick area back under the contract panel; its position and size are restored
    // only by the next LayOutTable.
    if (!on) {
        m_c.trick->hide();
        if (m_c.contract)
            m_c.trick->stackUnder(m_c.contract);
        return;
    }
    const QSize client = m_c.window->size();
    // A 350 by 80 box centred in the window: 760 by 500 gives (205, 210).
    const QRect r(client.width() / 2 - 175, client.height() / 2 - 40, 350, 80);
    // The trick control is borrowed for the notice, moved and resized.
    m_c.trick->move(r.topLeft());
    m_c.trick->resizePicture(r.size());
    QImage image = pieceUnder(m_c.trick);
    {
        QPainter p(&image);
        p.drawImage(QRect(QPoint(0, 0), r.size()), m_art.picture(QStringLiteral("AdvBar3")));
        p.setFont(SlotFont(1, FontHeight(32, "serif")));
        p.setPen(QColor(255, 0, 0));
        CentreText(Phrase(ph::PleaseWait), 0, r.width(), p, 22);
    }
    m_c.trick->setPicture(image);
    m_c.trick->show();
    // Raised so the notice lies over the contract panel and every other control.
    m_c.trick->raise();
    m_c.trick->repaint();
}

void GameTable::DrawTurnTimer(int seat, int seconds)
{
    if (seat < 1 || seat > 3 || !m_c.window)
        return;
    // A reference into m_timers, so a newly made control is stored there.
    ImageControl *&timer = m_timers[size_t(seat)];
    if (!timer) {
        // Made once per seat as a child of the window.
        timer = new ImageControl(m_c.window);
        timer->setObjectName(QStringLiteral("ImTimer%1").arg(seat));
    }
    const QRect r = m_layout.timers[size_t(seat)];
    timer->move(r.topLeft());
    timer->resize(r.size());
    QImage image;
    TurnTimer::DrawTurnTimer(image, pieceUnder(timer), m_art, seconds);
    timer->setPicture(image);
    // A value of -1 hides the clock, though its picture is still drawn.
    timer->setVisible(seconds != -1);
    timer->raise();
}

QImage GameTable::CardPicture(Card card, bool faceUp) const
{
    const ScaleState &s = CurrentScale();
    // A transparent card-size image, so a sprite leaves no box around the card.
    QImage picture(s.cardWidth, s.cardHeight, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    // A face-up empty card stays blank; face down, the back is drawn whatever the card.
    if (card.isEmpty() && faceUp)
        return picture;
    QPainter p(&picture);
    if (faceUp)
        m_art.drawCard(p, 0, 0, card);
    else
        m_art.drawCardBack(p, 0, 0);
    return picture;
}

QPoint GameTable::FlightStart(int seat, int slot, const Hand &hand) const
{
    const QRect &r = m_layout.hands.at(size_t(seat));
    // Falls back to the layout rectangle when the hand control is missing.
    const QPoint origin = m_c.hands.at(size_t(seat)) ? windowPos(m_c.hands[size_t(seat)]) : r.topLeft();
    // Only the own seat starts at the card's exact place; other seats, and a slot not held, start
    // at the hand's top centre (width 300, card 70: x = 115).
    if (seat == 3) {
        const std::vector<int> held = HeldSlots(hand);
        const std::vector<int> xs = HandPositions(seat, int(held.size()));
        for (size_t i = 0; i < held.size(); ++i)
            if (held[i] == slot)
                return origin + QPoint(xs[i], 0);
    }
    return origin + QPoint(r.width() / 2 - CurrentScale().cardWidth / 2, 0);
}

QPoint GameTable::TrickCardPosition(int seat) const
{
    return (m_c.trick ? windowPos(m_c.trick) : m_layout.trick.topLeft()) + TrickSlot(seat);
}

CardFlight::Stats GameTable::ShowPlayedCard(int seat, int slot, const Hand &handBefore, const Hand &handAfter,
                                            bool open)
{
    // The card is read from the hand before the play.
    const Card card = handBefore.card(slot);
    const Settings &settings = CurrentSettings();
    CardFlight::Stats stats;
    const QPoint from = FlightStart(seat, slot, handBefore);
    // The hand is redrawn first so the window grab does not show the card both in the hand and in
    // flight.
    DrawHand(seat, handAfter, open);
    if (settings.FlyCards && m_c.window && m_c.window->isVisible()) {
        const QImage clean = m_c.window->grab().toImage();
        stats = CardFlight::FlyCard(m_c.window, clean, from.x(), from.y(), false, CardPicture(card, true),
                                    TrickCardPosition(seat).x(), TrickCardPosition(seat).y(), settings.GameSpeed);
    }
    // Drawn in its trick slot after the flight, or at once when flights are off; stats then stay
    // default.
    DrawTrickCard(seat, card);
    return stats;
}

CardFlight::Stats GameTable::CollectTrickTo(int winner, const std::array<Card, 4> &bySeat)
{
    const Settings &settings = CurrentSettings();
    CardFlight::Stats stats;
    // A winner outside 1..3 only clears the area.
    if (settings.FlyCards && m_c.window && m_c.window->isVisible() && winner >= 1 && winner <= 3) {
        // The backdrop leaves out the trick cards, which fly as sprites.
        const QImage clean = SnapshotTable();
        std::vector<CardFlight::Sprite> sprites;
        const QRect &hand = m_layout.hands[size_t(winner)];
        const QPoint origin = m_c.hands[size_t(winner)] ? windowPos(m_c.hands[size_t(winner)]) : hand.topLeft();
        // Cards fly to the top centre of the winner's hand.
        const QPoint target = origin + QPoint(hand.width() / 2 - CurrentScale().cardWidth / 2, 0);
        for (int seat = 1; seat <= 3; ++seat)
            if (!bySeat[size_t(seat)].isEmpty())
                sprites.push_back({CardPicture(bySeat[size_t(seat)], true), TrickCardPosition(seat), target});
        // Cleared before flying so the table under the sprites is already empty when the flight
        // ends.
        ClearTrickArea(0);
        stats = CardFlight::Fly(m_c.window, clean, sprites, true, settings.GameSpeed);
        PauseBlocking(CollectPauseMs);
    } else {
        ClearTrickArea(0);
    }
    return stats;
}

} // namespace halvane
