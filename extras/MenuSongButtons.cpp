/*
 * Builds the song player's three buttons on the main window and repaints them from the player's
 * state. Each button is an ImageControl whose picture DrawPlayerButton repaints in layers: first
 * the window picture under the button, then the pack picture, shifted one pixel while the button
 * is pressed. A left press draws the pressed look. The release runs the player action and draws
 * the button up again. The player's created signal triggers DrawAll, and the event filter shows a
 * balloon with the song's artist and title while the pointer is over the play button.
 */
#include "MenuSongButtons.h"

#include "SongPlayer.h"

#include "core/Cp1251.h"
#include "table/Balloons.h"
#include "table/FontSlots.h"
#include "table/ImageControl.h"
#include "table/PackPictures.h"
#include "table/ScaleState.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

namespace halvane {

namespace {

// Left x of buttons 1..3, indexed by which - 1. Each button is 61 wide, so 10 + 61 = 71 leaves a
// 4-pixel gap before 75.
constexpr int Left[] = {10, 75, 140};

QImage Own(const char *name)
{
    return ResourceImage(nullptr, ResourceType::RcData, QString::fromLatin1(name));
}

// Playlist strings are held in Windows-1251 and are converted to UTF-8 before they reach Qt.
QString Text(const std::string &bytes)
{
    return QString::fromStdString(Cp1251ToUtf8(bytes));
}

} // namespace

MenuSongButtons::MenuSongButtons(QWidget *window, SongPlayer &player)
    : QObject(window), m_window(window), m_player(player)
{
    const char *names[] = {"ImagePlay", "ImageNext", "ImageVol"};
    // k runs 1..3, the same numbering DrawPlayerButton and button() use. names[k - 1] and the
    // assignment at the end of the loop tie 1 to ImagePlay, 2 to ImageNext and 3 to ImageVol.
    for (int k = 1; k <= 3; ++k) {
        auto *image = new ImageControl(window);
        image->setObjectName(QString::fromLatin1(names[k - 1]));
        image->resizePicture(QSize(Size, Size));
        image->setCursor(Qt::PointingHandCursor);
        image->hide();
        image->installEventFilter(this);
        connect(image, &ImageControl::mousePressed, this, [this, k](Qt::MouseButton b, QPoint) {
            if (b == Qt::LeftButton)
                DrawPlayerButton(k, true);
        });
        connect(image, &ImageControl::mouseReleased, this, [this, k, image](Qt::MouseButton b, QPoint at) {
            if (b != Qt::LeftButton)
                return;
            if (k == 1)
                m_player.PlayPause();
            else if (k == 2)
                m_player.Next();
            else if (image->rect().contains(at))
                m_player.VolumeClick(at.x());
            // Redrawn after the action so the play/pause picture and the volume number show the
            // new state.
            DrawPlayerButton(k, false);
        });
        (k == 1 ? ImagePlay : k == 2 ? ImageNext : ImageVol) = image;
    }
    // The end of a song moves on without redrawing the buttons; the play
    // button's hint follows the song.
    connect(&player, &SongPlayer::created, this, &MenuSongButtons::DrawAll);
}

ImageControl *MenuSongButtons::button(int which) const
{
    return which == 1 ? ImagePlay : which == 2 ? ImageNext : ImageVol;
}

bool MenuSongButtons::Shown() const
{
    // With no splash callback set, the splash counts as not shown.
    return m_player.pl().Create && CurrentScale().scaleFactor >= 1.5 && !(m_splashShown && m_splashShown());
}

void MenuSongButtons::DrawPlayerButton(int which, bool pressed)
{
    if (which < 1 || which > 3)
        return;
    // When the player is absent, the scale is too small or the splash shows, all three buttons are
    // hidden, not just this one.
    if (!Shown()) {
        Hide();
        return;
    }
    const TMyMediaPL &pl = m_player.pl();
    ImageControl *image = button(which);
    // 70 pixels above the window's bottom: in a window 600 high the buttons sit at y 530 and end
    // at 591.
    const QPoint at(Left[which - 1], m_window->height() - 70);
    image->move(at);
    const int d = pressed ? 1 : 0;
    QImage &picture = image->picture();
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    // The background is drawn at minus the button's position, so the button shows the part of the
    // window picture it covers. For button 2 at (75, 530) the background is drawn at (-75, -530).
    if (m_background)
        p.drawImage(-at.x(), -at.y(), m_background());
    p.setRenderHint(QPainter::TextAntialiasing);
    if (which == 1) {
        p.drawImage(d, d, Own(pl.Play ? "MP_Pause" : "MP_Play"));
        image->setToolTip(Text(pl.current().artist) + QStringLiteral("  :  ") + Text(pl.current().title));
    } else if (which == 2) {
        p.drawImage(d, d, Own("MP_Next"));
    } else {
        p.drawImage(d, d, Own("MP_Volume"));
        QFont font(QString::fromStdString(CurrentFontSlots()[0].name));
        font.setPixelSize(14);
        p.setFont(font);
        p.setPen(QColor(255, 255, 0));
        // The number is centred in an 18-high strip starting at y 21. When pressed it moves to y
        // 22 and the strip widens to 63, so its centre shifts one pixel along with the picture.
        p.drawText(QRect(0, d + 23 - 2, 61 + 2 * d, 18), Qt::AlignHCenter | Qt::AlignVCenter, QString::number(pl.Volume));
    }
    p.end();
    image->update();
    // Shown and raised on each draw, so the buttons stay above the window's other controls.
    image->show();
    image->raise();
}

void MenuSongButtons::DrawAll()
{
    for (int k = 1; k <= 3; ++k)
        DrawPlayerButton(k, false);
}

void MenuSongButtons::Hide()
{
    for (int k = 1; k <= 3; ++k)
        button(k)->hide();
}

bool MenuSongButtons::eventFilter(QObject *watched, QEvent *event)
{
    // Only the play button reacts, and only once a player exists. Every event still goes on to the
    // base filter, so nothing is swallowed.
    if (watched == ImagePlay && m_player.pl().Create) {
        const TMyMediaPL &pl = m_player.pl();
        if (event->type() == QEvent::Enter) {
            ShowBalloon(Text(pl.current().artist), Text(pl.current().title),
                        QString::fromStdString(CurrentFontSlots()[0].name), ImagePlay, 1, 1, 9, 5000, QColor(255, 0, 0),
                        QColor(255, 255, 225), QColor(255, 0, 0), QColor(128, 0, 0));
        } else if (event->type() == QEvent::Leave) {
            CloseBalloons();
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace halvane
