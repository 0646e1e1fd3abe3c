/*
 * Builds the "Support us!" dialog. The constructor creates a header, a gift picture, the words of
 * thanks and four pairs of a painted title bar and a read-only account box. It then lays them out,
 * and again on every showing. LayOut adapts colours and the header height to the current look and
 * spreads the four pairs evenly between the text and "Ok". DrawBar paints each bar's title from
 * Label, whose order matches Accounts.
 */
#include "TFormThank.h"

#include "table/DialogIcon48.h"
#include "table/DialogLook.h"
#include "table/Dictionary.h"
#include "table/ImageControl.h"
#include "table/PackPictures.h"
#include "table/TVyxCardsButton.h"
#include "table/phrases/GameTablePhrases.h"
#include "table/phrases/SupportPhrases.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>

namespace halvane {

namespace {

constexpr int Width = 480;
constexpr int BarWidth = 440;
constexpr int BarHeight = 30;
constexpr int EditHeight = 26;

// Looks the picture up with a null pack pointer rather than an opened pack.
QImage Own(const char *name)
{
    return ResourceImage(nullptr, ResourceType::RcData, QString::fromLatin1(name));
}

// The index must be 0..3, in the same order as Accounts, so bar i and box i describe the same way
// of support.
const PhraseForms &Label(int index)
{
    static const std::array<const PhraseForms *, 4> labels = {&ph::YuMoney, &ph::Sberbank, &ph::Tinkoff,
                                                              &ph::PayPalDirect};
    return *labels[std::size_t(index)];
}

} // namespace

const std::array<const char *, 4> &TFormThank::Accounts()
{
    // Our support page names the accounts of the day; PayPal takes the address.
    static const std::array<const char *, 4> accounts = {"https://halvane.net/support#yoomoney",
                                                         "https://halvane.net/support#sberbank",
                                                         "https://halvane.net/support#tinkoff",
                                                         "support@halvane.net"};
    return accounts;
}

TFormThank::TFormThank(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFormThank"));
    setWindowTitle(Phrase(ph::Support));
    Image0 = new ImageControl(this);
    Timer48 = new QTimer(this);
    // Ticks every 60 ms and is handed to Icon48.
    Timer48->setInterval(60);
    Icon48 = new DialogIcon48(this, Timer48);
    Image1 = new ImageControl(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPicture(Own("AdvGiftG"));
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    for (int i = 0; i < 4; ++i) {
        Bars[size_t(i)] = new ImageControl(this);
        Bars[size_t(i)]->resizePicture(QSize(BarWidth, BarHeight));
        // Reads the account texts as Latin-1.
        auto *edit = new QLineEdit(QString::fromLatin1(Accounts()[size_t(i)]), this);
        edit->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        edit->setReadOnly(true);
        edit->setAlignment(Qt::AlignCenter);
        Edits[size_t(i)] = edit;
    }
    Button1 = new TVyxCardsButton(QStringLiteral("Ok"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    LayOut();
}

void TFormThank::showEvent(QShowEvent *event)
{
    LayOut();
    QDialog::showEvent(event);
    // Here the focus is set after the base show event.
    Button1->setFocus();
}

void TFormThank::LayOut()
{
    DialogLookParts parts;
    parts.title = Phrase(ph::SupportUs);
    parts.decorWord = QStringLiteral("SupportUs");
    parts.ribbonPicture = QStringLiteral("GFormThank");
    parts.windowPicture = QStringLiteral("GFormThank");
    parts.iconStrip = QStringLiteral("GIcon48Thank");
    parts.iconFrames = 12;
    parts.iconAt = QPoint(20, 438); // left of "Ok", clear of the text at the top
    parts.headerWidth = 410;
    parts.width = Width;
    // The same height serves every look, so the form is always 500 pixels high.
    parts.heights = {500, 500, 500, 500};
    DialogLook::Apply(this, Image0, {Button1}, parts);
    const Look look = DialogLook::Current();
    const bool purple = look == Look::Purple;
    // Purple starts the text at 20. The other looks start 8 pixels below their entry in
    // headerHeights, indexed from look value 1.
    const int header = purple ? 20 : parts.headerHeights[std::size_t(int(look) - 1)] + 8;
    Image1->move(Width - 53, 5);
    Image1->setVisible(!purple);
    Image0->move(5, 5);

    QPalette pal = Label1->palette();
    pal.setColor(QPalette::WindowText, purple ? QColor(255, 255, 0) : QColor(128, 0, 0));
    Label1->setPalette(pal);
    Label1->setFont(DialogLook::Font("serif", 17, true));
    Label1->setText(Phrase(ph::WorkingLongTime) + QLatin1Char(' ') + Phrase(ph::HappyForSupport));
    Label1->setGeometry(20, header + 4, Width - 40, 64);

    // Four blocks share the room down to "Ok".
    const int okTop = height() - 50;
    const int first = header + 76;
    // Worked example for purple: first is 96 and step is (442 - 96) / 4 = 86. Each block uses 30 +
    // 3 + 26 = 59 of those pixels.
    const int step = (okTop - 8 - first) / 4;
    for (int i = 0; i < 4; ++i) {
        const int top = first + i * step;
        // Bars sit at x 20, since (480 - 440) / 2 = 20. Boxes sit 20 pixels further in and are 400
        // wide.
        Bars[size_t(i)]->move((Width - BarWidth) / 2, top);
        DrawBar(i);
        QLineEdit *edit = Edits[size_t(i)];
        QFont font = DialogLook::Font("serif", 16);
        edit->setFont(font);
        edit->setGeometry((Width - BarWidth) / 2 + 20, top + BarHeight + 3, BarWidth - 40, EditHeight);
    }
    Button1->setFont(DialogLook::Font("decor", 20, true));
    // Centred at x 165, since (480 - 150) / 2 = 165.
    Button1->setGeometry((Width - 150) / 2, okTop, 150, 34);
}

void TFormThank::DrawBar(int index)
{
    QImage &bar = Bars[size_t(index)]->picture();
    bar.fill(Qt::transparent);
    QPainter p(&bar);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Even and odd bars use different pictures, stretched to the full 440 x 30.
    p.drawImage(bar.rect(), Own(index % 2 == 0 ? "AdvBar3" : "AdvBar4"));
    p.setFont(DialogLook::Font("serif", 18, true));
    p.setPen(QColor(40, 20, 0));
    const QRect text = bar.rect().adjusted(14, 0, -14, 0);
    const QString label = Phrase(Label(index));
    // The dark copy 1 pixel down and right, under the light one, gives the title a shadow. Both
    // are inset 14 pixels.
    p.drawText(text.translated(1, 1), Qt::AlignLeft | Qt::AlignVCenter, label);
    p.setPen(QColor(255, 230, 120));
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, label);
    p.end();
    Bars[size_t(index)]->update();
}

} // namespace halvane
