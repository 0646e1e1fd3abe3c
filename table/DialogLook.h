#pragma once
// The four looks of the auxiliary windows: gray concise (DialogDesign 1), gray
// aristocratic (2), gray with red ribbons (3) and purple (PurpleDialogs). Every
// dialog of the game applies one when it is shown: background, header picture
// in Image0, button colours, and its client height for that look.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>

#include <array>

class QWidget;
class QPushButton;

namespace halvane {

class ImageControl;

enum class Look { Concise = 1, Aristocratic = 2, Ribbons = 3, Purple = 4 };

// What a dialog brings to its look.
struct DialogLookParts {
    QString title;         // the dialog's title from the dictionary
    QString decorWord;     // design 1: decor picture word ("Options") + language code
    QString ribbonPicture; // design 3: "GFormOpt", "GFormSpeed", ... (+ language code)
    QString windowPicture; // purple: the decor pack's JPEG behind the window (empty: ribbonPicture)
    bool windowTitle = false; // purple: the pack's PNG windowPicture + language code over it
    QString iconStrip;     // purple: the 48-pixel icon strip ("GIcon48Opt") for the dialog's DialogIcon48
    int iconFrames = 0;
    QPoint iconAt{10, 10};
    QPoint ribbonOffset;   // where design 3 draws the ribbon picture
    QString ribbon = QStringLiteral("GLenta280x090"); // design 3: the red ribbon itself
    int headerWidth = 300; // Image0's width
    std::array<int, 4> heights{};       // client height per look (concise, aristocratic, ribbons, purple)
    std::array<int, 4> headerHeights{48, 64, 90, 0};
    int width = 0;         // client width in the gray looks
    int purpleWidth = 0;   // client width in the purple look (0: as gray)
};

class DialogLook
{
public:
    // The look the settings select now.
    static Look Current();
    static bool IsPurple() { return Current() == Look::Purple; }

    // Sizes the dialog, paints its background and header and colours its buttons.
    static void Apply(QWidget *dialog, ImageControl *image0, const QList<QPushButton *> &buttons,
                      const DialogLookParts &parts);
    static void Apply(QWidget *dialog, ImageControl *image0, const QList<QPushButton *> &buttons,
                      const DialogLookParts &parts, Look look);

    // The purple look's window picture for a dialog of `size`: the pack's
    // JPEG (scaled to the window when its size differs) with the optional
    // language title over it; null when the pack lacks it.
    static QImage WindowPicture(const DialogLookParts &parts, QSize size);

    // A dialog that cannot be purple without its window picture: when the
    // purple look is chosen and the decor pack lacks `windowPicture`, the
    // setting falls back to the gray aristocratic look. True when it did.
    static bool NeedsWindowPicture(const QString &windowPicture);

    // The header picture of a look, `width` x `height`.
    static QImage Header(Look look, const DialogLookParts &parts, int width, int height);
    // Button colours: "DRed" (white caption, yellow when hovered) in the gray
    // looks, "DCards" with a caption of RGB(200,175,50) in the purple one.
    static void StyleButton(QPushButton *button, Look look);

    // A font of a family word ("decor", "serif", "fixed", "conew") at FontHeight(size).
    static QFont Font(const char *family, int size, bool bold = false);
    static QColor Background(Look look);
    static QColor TextColour(Look look);
    // "Eng", "Rus", ... by LanguageIndex; Japanese and Korean use "Eng".
    static QString ImageLanguageCode();
};

} // namespace halvane
