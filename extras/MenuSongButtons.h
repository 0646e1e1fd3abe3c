#pragma once
// The song player's three buttons at the bottom left of the main window:
// play/pause (ImagePlay), next (ImageNext) and volume (ImageVol), 61 x 61
// pixels each, drawn over the window's picture from ScaleFactor 1.5 on and
// away from the splash screen; hidden otherwise and while there is no player.

#include <QObject>

#include <array>
#include <functional>

class QWidget;

namespace halvane {

class ImageControl;
class SongPlayer;

class MenuSongButtons : public QObject
{
    Q_OBJECT
public:
    static constexpr int Size = 61;

    MenuSongButtons(QWidget *window, SongPlayer &player);

    // What lies under the buttons, and whether the splash screen shows.
    void setBackground(std::function<const QImage &()> background) { m_background = std::move(background); }
    void setSplashShown(std::function<bool()> splash) { m_splashShown = std::move(splash); }

    // Draws button 1..3, pressed or not, or hides all three.
    void DrawPlayerButton(int which, bool pressed);
    // All three unpressed (the window's layouts call this).
    void DrawAll();
    void Hide();

    ImageControl *ImagePlay = nullptr;
    ImageControl *ImageNext = nullptr;
    ImageControl *ImageVol = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ImageControl *button(int which) const;
    bool Shown() const;

    QWidget *m_window;
    SongPlayer &m_player;
    std::function<const QImage &()> m_background;
    std::function<bool()> m_splashShown;
};

} // namespace halvane
