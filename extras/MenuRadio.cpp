/*
 * Draws the radio in the main menu and handles clicks and hover on it. DrawRadioPicture paints,
 * into ImRadio's picture, the piece of window background under it, then a shelf, the radio and a
 * state overlay: B when the radio can't be used, G when enabled, R otherwise. It places the
 * picture from the m_places hook. The RadioSet's changed signal repaints it while it is visible. A
 * left click toggles the radio, a right click calls the m_openDialog hook, and an unusable radio
 * shows a message naming its pack files instead. Hovering opens a balloon with the station name.
 */
#include "MenuRadio.h"

#include "RadioSet.h"

#include "core/Cp1251.h"
#include "platform/PackNames.h"
#include "table/Attention.h"
#include "table/Balloons.h"
#include "table/Dictionary.h"
#include "table/FontSlots.h"
#include "table/ImageControl.h"
#include "table/PackPictures.h"
#include "table/ScaleState.h"
#include "table/phrases/GameTablePhrases.h"
#include "table/phrases/MainWindowPhrases.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

namespace halvane {

namespace {

// Pictures come from the program's own resources, not a pack (the pack argument is nullptr).
QImage Own(const char *name)
{
    return ResourceImage(nullptr, ResourceType::RcData, QString::fromLatin1(name));
}

QString StationHint(const RadioSet &radio)
{
    // The station name is held as CP1251 and goes through UTF-8 into the QString.
    return Phrase(ph::VyxInternetRadio) + QStringLiteral(": ") + QString::fromStdString(Cp1251ToUtf8(radio.radio().Name));
}

} // namespace

MenuRadio::MenuRadio(QWidget *window, RadioSet &radio) : QObject(window), m_radio(radio)
{
    ImRadio = new ImageControl(window);
    ImRadio->setObjectName(QStringLiteral("ImRadio"));
    ImRadio->resizePicture(QSize(Width, Height));
    ImRadio->setCursor(Qt::PointingHandCursor);
    ImRadio->hide();
    ImRadio->installEventFilter(this);
    connect(ImRadio, &ImageControl::mousePressed, this,
            [this](Qt::MouseButton button, QPoint) { ImRadioMouseDown(button); });
    connect(&m_radio, &RadioSet::changed, this, [this] {
        // Changes while hidden don't redraw, so a radio change never brings up a hidden picture.
        if (ImRadio->isVisible())
            DrawRadioPicture();
    });
}

QPoint MenuRadio::PlaceFor(const Places &p)
{
    // x is the midpoint between the GIF area's right edge and button 6's left edge, minus 110. For
    // example, 400 and 700 give 550 - 110 = 440.
    const double x = (p.gifRight + p.button6.left()) / 2.0 - 110;
    const double y = (p.clientHeight + p.button5.top() + p.button5.height()) / 2.0 - 62.5;
    return QPoint(RoundHalfEven(x), RoundHalfEven(y));
}

void MenuRadio::DrawRadioPicture()
{
    // The radio is shown only at scale factor 1.6 or more, and only with a places hook.
    if (CurrentScale().scaleFactor < 1.6 || !m_places) {
        Hide();
        return;
    }
    const QPoint at = PlaceFor(m_places());
    ImRadio->move(at);
    QImage &picture = ImRadio->picture();
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    // The background is drawn shifted by -at so that its part under ImRadio lines up with the
    // window.
    if (m_background)
        p.drawImage(-at.x(), -at.y(), m_background());
    p.drawImage(0, 71, Own("GPolkaNw"));
    p.drawImage(37, 6, Own("GRadioA"));
    const TRadio &radio = m_radio.radio();
    // The state overlay goes on the same spot as GRadioA.
    p.drawImage(37, 6, Own(!radio.CanUse ? "GRadioB" : radio.Enabled ? "GRadioG" : "GRadioR"));
    p.end();
    ImRadio->setToolTip(StationHint(m_radio));
    ImRadio->update();
    ImRadio->show();
    ImRadio->raise();
}

void MenuRadio::Hide()
{
    ImRadio->hide();
}

void MenuRadio::ShowCantUse()
{
    ShowAttention(Phrase(ph::CantFind) + QLatin1String(PackFile::RadioData) + QStringLiteral(" + ")
                  + QLatin1String(PackFile::Radio));
}

void MenuRadio::ImRadioMouseDown(Qt::MouseButton button)
{
    // When the radio can't be used, both buttons give only the message.
    if (!m_radio.radio().CanUse) {
        ShowCantUse();
        return;
    }
    if (button == Qt::LeftButton) {
        m_radio.Toggle();
        DrawRadioPicture();
    } else if (button == Qt::RightButton && m_openDialog) {
        m_openDialog();
    }
}

bool MenuRadio::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ImRadio) {
        if (event->type() == QEvent::Enter) {
            ShowBalloon(Phrase(ph::VyxInternetRadio) + QLatin1Char(':'), QString::fromStdString(Cp1251ToUtf8(m_radio.radio().Name)),
                        QString::fromStdString(CurrentFontSlots()[1].name), ImRadio, 1, 1, 9, 5000, QColor(255, 0, 0),
                        QColor(255, 255, 225), QColor(255, 0, 0), QColor(128, 0, 0));
        } else if (event->type() == QEvent::Leave) {
            CloseBalloons();
        }
    }
    // The base result lets ImRadio receive the events as usual.
    return QObject::eventFilter(watched, event);
}

} // namespace halvane
