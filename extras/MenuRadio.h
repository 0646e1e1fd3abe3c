#pragma once
// The main menu's radio, ImRadio: a radio set on a shelf between the left
// menu picture and the "New Player" button, shown from ScaleFactor 1.6 on.
// A left click switches the radio, a right click opens the radio dialog; the
// pointer over it shows the station in a balloon.

#include <QObject>
#include <QRect>

#include <functional>

class QWidget;

namespace halvane {

class ImageControl;
class RadioSet;

class MenuRadio : public QObject
{
    Q_OBJECT
public:
    static constexpr int Width = 220;
    static constexpr int Height = 125;

    MenuRadio(QWidget *window, RadioSet &radio);

    // What the menu around the picture gives: the window's picture, the
    // right edge of the left menu picture and the Button6 and Button5 places.
    struct Places {
        int gifRight = 0;
        QRect button6;
        QRect button5;
        int clientHeight = 0;
    };
    static QPoint PlaceFor(const Places &places);

    void setBackground(std::function<const QImage &()> background) { m_background = std::move(background); }
    void setPlaces(std::function<Places()> places) { m_places = std::move(places); }
    // The radio dialog, opened by a right click.
    void setOpenDialog(std::function<void()> open) { m_openDialog = std::move(open); }

    // Places and draws the picture, or hides it below ScaleFactor 1.6.
    void DrawRadioPicture();
    void Hide();

    ImageControl *ImRadio = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ImRadioMouseDown(Qt::MouseButton button);
    void ShowCantUse();

    RadioSet &m_radio;
    std::function<const QImage &()> m_background;
    std::function<Places()> m_places;
    std::function<void()> m_openDialog;
};

} // namespace halvane
