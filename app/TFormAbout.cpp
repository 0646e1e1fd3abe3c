/*
 * Builds the about dialog: the game's title and version, the author line, thanks followed by the
 * fixed free-data names, the licence sentence and a link line, over a picture and an animated
 * icon. The constructor only creates the controls and joins the link and the OK button to their
 * actions. Fonts, colours and positions are all set in Place, which runs on every showing, so the
 * dialog follows whichever look is current when it opens.
 */
#include "TFormAbout.h"

#include "HelpPages.h"
#include "table/DialogIcon48.h"
#include "table/DialogLook.h"
#include "table/Dictionary.h"
#include "table/ImageControl.h"
#include "table/TVyxCardsButton.h"
#include "table/phrases/AboutPhrases.h"
#include "table/phrases/MainWindowPhrases.h"

#include <QLabel>
#include <QTimer>
#include <QUrl>

namespace halvane {

namespace {

// The free data the build makes the game's pictures, sounds and letters
// from, and the libraries it stands on: names only, the same in every language.
const char *const FreeData[] = {
    "kdegames-card-data \u00b7 gnome-cards-data \u00b7 Noto Color Emoji",
    "eSpeak NG \u00b7 SoX \u00b7 FluidSynth \u00b7 TimGM6mb",
    "Comic Neue \u00b7 Liberation \u00b7 Terminus \u00b7 DejaVu \u00b7 WenQuanYi",
    "Qt \u00b7 giflib \u00b7 GStreamer \u00b7 SQLite",
};

// Every caption wraps and is centred, so its height depends on the width Place gives it.
QLabel *Caption(QWidget *parent, const QString &text, const char *name)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

} // namespace

// `openUrl` may be empty; the link then does nothing.
TFormAbout::TFormAbout(const QString &version, OpenUrl openUrl, QWidget *parent)
    : QDialog(parent), m_openUrl(std::move(openUrl))
{
    setObjectName(QStringLiteral("TFormAbout"));
    setWindowTitle(Phrase(ph::About));
    Image0 = new ImageControl(this);
    Timer48 = new QTimer(this);
    // The icon gets this 60 ms timer; it is not started here.
    Timer48->setInterval(60);
    Icon48 = new DialogIcon48(this, Timer48);
    LabelTitle = Caption(this, QStringLiteral("Halvane  ") + version, "LabelTitle");
    LabelAuthor = Caption(this, Phrase(ph::AuthorOfIdea) + QLatin1Char(' ') + Phrase(ph::Unknown), "LabelAuthor");
    QString thanks = Phrase(ph::SeparateThanks);
    // Each free-data name goes on a line of its own under the thanks phrase.
    for (const char *line : FreeData)
        thanks += QLatin1Char('\n') + QString::fromUtf8(line);
    thanks += QStringLiteral("\n\n") + DisplayLines(Phrase(ph::FragmentsThanks));
    LabelThanks = Caption(this, thanks, "LabelThanks");
    LabelLicence = Caption(this,
                           QStringLiteral("Free software under the GNU General Public License, version 3 or later. "
                                          "It comes with no warranty."),
                           "LabelLicence");
    // Left without text until Place, which fills in the link in the colours of the current look.
    LabelHelp = Caption(this, QString(), "LabelHelp");
    LabelHelp->setTextFormat(Qt::RichText);
    LabelHelp->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // The link's target is ignored: any activation opens the manual's licence page.
    connect(LabelHelp, &QLabel::linkActivated, this, [this] {
        if (m_openUrl)
            m_openUrl(HelpPages::Url(HelpPages::Page::Licence));
    });
    Button1 = new TVyxCardsButton(QStringLiteral("Ok"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
}

void TFormAbout::showEvent(QShowEvent *event)
{
    // Placing comes before the base show, so the dialog appears already laid out in the current
    // look.
    Place();
    QDialog::showEvent(event);
}

void TFormAbout::Place()
{
    DialogLookParts parts;
    parts.title = Phrase(ph::About);
    parts.decorWord = QStringLiteral("About");
    parts.ribbonPicture = QStringLiteral("GFormOpt");
    parts.windowPicture = QStringLiteral("GFormAbout");
    parts.iconStrip = QStringLiteral("GIcon48About");
    parts.iconFrames = 12;
    parts.iconAt = QPoint(12, 12);
    parts.ribbonOffset = QPoint(-20, -5);
    parts.headerWidth = 420;
    parts.width = 440;
    parts.purpleWidth = 460;
    parts.heights = {390, 405, 425, 400};
    // Apply gets the look's pictures, widths and heights, and sets the dialog's size before the
    // labels are placed.
    DialogLook::Apply(this, Image0, {Button1}, parts);
    const Look look = DialogLook::Current();
    const int width = this->width();
    // The purple look starts the text at 70; other looks start 14 pixels under that look's header
    // height.
    int y = look == Look::Purple ? 70 : parts.headerHeights[std::size_t(int(look) - 1)] + 14;
    const QColor ink = look == Look::Purple ? QColor(255, 255, 0) : QColor(128, 0, 0);
    const QColor text = look == Look::Purple ? QColor(235, 225, 255) : QColor(40, 30, 20);
    // Stacks each label below the last one: its height is measured at the full width less 15-pixel
    // margins, then y moves past it plus `gap`.
    const auto place = [&](QLabel *label, QFont font, QColor colour, int gap) {
        label->setFont(font);
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, colour);
        label->setPalette(pal);
        const int h = label->heightForWidth(width - 30);
        label->setGeometry(15, y, width - 30, h);
        y += h + gap;
    };
    place(LabelTitle, DialogLook::Font("decor", 20, true), ink, 8);
    place(LabelAuthor, DialogLook::Font("serif", 11, true), ink, 10);
    place(LabelThanks, DialogLook::Font("serif", 10), text, 10);
    place(LabelLicence, DialogLook::Font("serif", 10), text, 8);
    // A rich-text link takes its colour from its own style, not the palette.
    const QString link = look == Look::Purple ? QStringLiteral("#78dcff") : QStringLiteral("#0000a0");
    // The phrase is HTML-escaped so that any markup characters in a translation show as text.
    LabelHelp->setText(QStringLiteral("<a href=\"licence\" style=\"color:%1\">%2</a>")
                           .arg(link, Phrase(ph::MoreInHelp).toHtmlEscaped()));
    place(LabelHelp, DialogLook::Font("serif", 11, true), ink, 8);
    Button1->setFont(DialogLook::Font("decor", 20, true));
    // Centres a 150-pixel button 50 pixels above the bottom; at a width of 440 it starts at x =
    // 145.
    Button1->setGeometry((width - 150) / 2, height() - 50, 150, 36);
}

} // namespace halvane
