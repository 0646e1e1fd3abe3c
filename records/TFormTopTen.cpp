/*
 * Shows the top-ten dialog for the local or the network club. DrawList paints a scroll picture, or
 * a drawn scroll when the picture is missing, and then writes the ten places from the club file
 * onto it. showEvent builds the window, draws the list into Image1 and starts two animations.
 * Closing with "Ok" or Escape clears the first animation before the dialog ends.
 */
#include "TFormTopTen.h"

#include "core/Cp1251.h"
#include "platform/ResourceRegistry.h"
#include "settings/Settings.h"
#include "records/codec/TopTenLine.h"
#include "table/AnimatedPicture.h"
#include "table/DialogIcon48.h"
#include "table/DialogLook.h"
#include "table/Dictionary.h"
#include "table/ImageControl.h"
#include "table/TVyxCardsButton.h"
#include "table/phrases/CommonPhrases.h"
#include "table/phrases/MainWindowPhrases.h"
#include "table/phrases/RecordsPhrases.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

namespace halvane {

namespace {
// Our own scroll where the picture "GSvitok" is not available.
void DrawScroll(QPainter &p, const QRectF &r)
{
    p.setRenderHint(QPainter::Antialiasing);
    // The paper is inset 30 pixels at the sides and 40 at the top and bottom; a rounded roll 36
    // pixels tall is centred on each of those edges.
    const QRectF sheet = r.adjusted(30, 40, -30, -40);
    QLinearGradient paper(sheet.topLeft(), sheet.topRight());
    paper.setColorAt(0, QColor(232, 210, 160));
    paper.setColorAt(0.5, QColor(250, 236, 200));
    paper.setColorAt(1, QColor(228, 204, 150));
    p.fillRect(sheet, paper);
    p.setPen(QPen(QColor(150, 110, 60), 1.5));
    p.drawRect(sheet);
    for (const double y : {sheet.top(), sheet.bottom()}) {
        const QRectF roll(r.left() + 14, y - 18, r.width() - 28, 36);
        QLinearGradient g(roll.topLeft(), roll.bottomLeft());
        g.setColorAt(0, QColor(200, 160, 100));
        g.setColorAt(0.5, QColor(250, 230, 190));
        g.setColorAt(1, QColor(160, 120, 70));
        p.setBrush(g);
        p.drawRoundedRect(roll, 18, 18);
        p.setBrush(QColor(120, 40, 20));
        // The two ellipses are the ends of the roll, one on each side.
        p.drawEllipse(QRectF(roll.left() - 6, roll.top() + 6, 20, 24));
        p.drawEllipse(QRectF(roll.right() - 14, roll.top() + 6, 20, 24));
    }
}
} // namespace

TFormTopTen::TFormTopTen(const ClubFile &club, bool networkList, QWidget *parent)
    : QDialog(parent), m_club(club), m_network(networkList)
{
    setObjectName(QStringLiteral("TFormTopTen"));
    setWindowTitle(Phrase(ph::TopTen));
    Image1 = new ImageControl(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    RxGIFAn1 = new AnimatedPicture(this);
    RxGIFAn2 = new AnimatedPicture(this);
    Button1 = new TVyxCardsButton(QStringLiteral("Ok"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    Timer48 = new QTimer(this);
    Timer48->setInterval(60);
    Icon48 = new DialogIcon48(this, Timer48);
    connect(Button1, &QPushButton::clicked, this, &TFormTopTen::Button1Click);
}

void TFormTopTen::DrawList(QImage &image, const ClubFile &club, bool networkList)
{
    image.fill(QColor(0xF0, 0xF0, 0xF0)); // the window colour
    QPainter p(&image);
    QImage scroll;
    // The built-in scroll is drawn at 450 by 570, the size showEvent gives Image1.
    scroll.loadFromData(ResourceRegistry::instance().data(ResourceType::RcData, QStringLiteral("GSvitok")));
    if (!scroll.isNull())
        p.drawImage(0, 0, scroll);
    else
        DrawScroll(p, QRectF(0, 0, 450, 570));
    p.setRenderHint(QPainter::TextAntialiasing);
    const QColor maroon(128, 0, 0);
    QFont font = DialogLook::Font("serif", 20, true);
    p.setFont(font);
    p.setPen(maroon);
    const int h = QFontMetrics(font).height();
    p.drawText(QRect(0, 85, 450, h), Qt::AlignHCenter | Qt::AlignTop,
               Phrase(networkList ? ph::NetGames : ph::LocalGamesWithPc));
    font.setBold(false);
    p.setFont(font);
    p.drawText(QRect(70, 120, 160, h), Qt::AlignHCenter | Qt::AlignTop, Phrase(ph::TopTen));
    p.drawText(QRect(250, 120, 150, h), Qt::AlignHCenter | Qt::AlignTop, Phrase(ph::Score));
    for (int n = 1; n <= 10; ++n) {
        // Rows are 33 pixels apart from y 150, so place 10 starts at 447.
        const int y = 150 + 33 * (n - 1);
        // The first three places are written in red, the rest in navy.
        p.setPen(n <= 3 ? QColor(255, 0, 0) : QColor(0, 0, 128));
        p.drawText(QPoint(70, y + QFontMetrics(font).ascent()), QString::number(n) + QLatin1Char('.'));
        const TopTenEntry e = ReadTopTenLine(club.line(n + 5));
        if (!e.filled)
            continue; // a place nobody has reached yet
        p.drawText(QPoint(95, y + QFontMetrics(font).ascent()), QString::fromStdString(Cp1251ToUtf8(e.name)));
        // The score is right-aligned in a column that ends at x 380.
        p.drawText(QRect(200, y, 180, h), Qt::AlignRight | Qt::AlignTop,
                   QString::fromStdString(e.score).trimmed());
    }
}

void TFormTopTen::showEvent(QShowEvent *event)
{
    const Look look = DialogLook::Current();
    DialogLookParts parts;
    parts.title = Phrase(ph::TopTen);
    parts.width = 460;
    parts.heights = {700, 700, 700, 700};
    // With no header, DialogLook::Apply gets no image of its own; Image1 here carries the picture.
    parts.headerHeights = {0, 0, 0, 0};
    parts.windowPicture = QStringLiteral("GFormTopTen");
    parts.iconStrip = QStringLiteral("GIcon48Top");
    parts.iconFrames = 12;
    parts.iconAt = QPoint(404, 582); // right of the club animation, above "Ok"
    DialogLook::Apply(this, nullptr, {Button1}, parts, look);
    Image1->resizePicture(QSize(450, 570));
    Image1->move(5, 5);
    DrawList(Image1->picture(), m_club, m_network);
    Image1->update();
    const bool animate = CurrentSettings().GifAnimation;
    RxGIFAn1->setGeometry(50, 575, 240, 120);
    RxGIFAn1->setGif(QStringLiteral("GTopTen"));
    // Whether the animations play follows the GifAnimation setting.
    RxGIFAn1->start(animate, true, -1, 0);
    RxGIFAn2->setGeometry(340, 565, 60, 75);
    RxGIFAn2->setGif(m_network ? QStringLiteral("GClubG") : QStringLiteral("GClubF"));
    RxGIFAn2->start(animate, true, -1, 0);
    QFont font = DialogLook::Font("serif", 24, true);
    Button1->setFont(font);
    Button1->setGeometry(310, 647, 120, 45);
    QDialog::showEvent(event);
}

void TFormTopTen::Button1Click()
{
    RxGIFAn1->clear();
    accept();
}

void TFormTopTen::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        RxGIFAn1->clear();
    // The base class handles the key after the animation is cleared, so Escape still closes the
    // dialog.
    QDialog::keyPressEvent(event);
}

} // namespace halvane
