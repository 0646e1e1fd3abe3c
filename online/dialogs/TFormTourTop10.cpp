/*
 * A modal list of the tournament top ten in three rankings (score, rating, games) with the
 * player's own place. Each radio click and each showing go through SelectKind, which stores the
 * kind in the caller's char, asks the service for the list and the own place through Read, and
 * paints both into Image1 through Draw. LayOut sets texts, the look's frame and every geometry on
 * each showing, so a changed look or language takes effect on the next show. With no service, Read
 * marks the list failed and Draw shows the failure text.
 */
#include "TFormTourTop10.h"

#include "online/client/ServiceClient.h"
#include "online/codec/GameServerCalls.h"
#include "platform/ResourceRegistry.h"
#include "table/CountryFlags.h"
#include "table/DialogIcon48.h"
#include "table/DialogLook.h"
#include "table/Dictionary.h"
#include "table/ImageControl.h"
#include "table/TFormEndGame.h"
#include "table/TVyxCardsButton.h"
#include "table/phrases/AccountPhrases.h"
#include "table/phrases/CommonPhrases.h"
#include "table/phrases/TournamentPhrases.h"
#include "table/phrases/WorldTopTenPhrases.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QRadioButton>
#include <QTimer>

namespace halvane {

namespace {

constexpr int GameCode = 57;
constexpr int Width = 580;
constexpr int ListWidth = 560, ListHeight = 420;
constexpr int PurpleTop = 58; // under the purple look's icon

// Loads a picture from the resource registry; if the data does not decode, the image stays null,
// so a later drawImage paints nothing and width() is 0.
QImage Picture(const QString &name)
{
    QImage image;
    image.loadFromData(ResourceRegistry::instance().data(ResourceType::RcData, name));
    return image;
}

} // namespace

// Item 1 maps to 'r' and item 2 to 'k'; 0 and any other number map to 's'.
char TFormTourTop10::KindOf(int item)
{
    return item == 1 ? 'r' : item == 2 ? 'k' : 's';
}

int TFormTourTop10::ItemOf(char kind)
{
    // Inverse of KindOf; any unknown kind maps to item 0, the score ranking.
    return kind == 'r' ? 1 : kind == 'k' ? 2 : 0;
}

TFormTourTop10::TFormTourTop10(ServiceClient *service, Settings &settings, const TVyxClient &own, char &kind,
                               QWidget *parent)
    : QDialog(parent), m_service(service), m_settings(settings), m_own(own), m_kind(kind)
{
    setObjectName(QStringLiteral("TFormTourTop10"));
    Image0 = new ImageControl(this);
    Timer48 = new QTimer(this);
    // Drives the icon animation of the purple look, one frame every 60 ms.
    Timer48->setInterval(60);
    Icon48 = new DialogIcon48(this, Timer48);
    Image1 = new ImageControl(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->resizePicture(QSize(ListWidth, ListHeight));
    RG = new QGroupBox(this);
    RG->setObjectName(QStringLiteral("RG"));
    auto *row = new QHBoxLayout(RG);
    for (int item = 0; item < 3; ++item) {
        RGItems[std::size_t(item)] = new QRadioButton(RG);
        row->addWidget(RGItems[std::size_t(item)]);
        // The item index is captured by value, so each button keeps its own kind after the loop
        // ends.
        connect(RGItems[std::size_t(item)], &QRadioButton::clicked, this, [this, item] { SelectKind(KindOf(item)); });
    }
    Button1 = new TVyxCardsButton(QStringLiteral("Ok"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
}

void TFormTourTop10::showEvent(QShowEvent *event)
{
    // Layout runs before the base showEvent so the window has its size and texts when it appears;
    // SelectKind then draws for the kind the caller kept.
    LayOut();
    QDialog::showEvent(event);
    SelectKind(m_kind);
}

void TFormTourTop10::LayOut()
{
    setWindowTitle(Phrase(ph::TournamentTopTen));
    RGItems[0]->setText(Phrase(ph::Score));
    RGItems[1]->setText(Phrase(ph::Rating));
    RGItems[2]->setText(Phrase(ph::Games));
    DialogLookParts parts;
    parts.title = Phrase(ph::TournamentTopTen);
    parts.decorWord = QStringLiteral("TopTen");
    parts.ribbonPicture = QStringLiteral("GFormOpt");
    parts.windowPicture = QStringLiteral("GFormTourTop");
    parts.iconStrip = QStringLiteral("GIcon48TourTop");
    parts.iconFrames = 12;
    parts.iconAt = QPoint(12, 6);
    parts.ribbonOffset = QPoint(-20, -5);
    parts.headerWidth = Width - 20;
    parts.width = Width;
    // Body is 50 + 420 + 50 = 520, so the four look heights come to 568, 584, 610 and 588.
    const int body = 50 + ListHeight + 50;
    parts.heights = {body + 48, body + 64, body + 90, body + PurpleTop + 10};
    DialogLook::Apply(this, Image0, {Button1}, parts);
    const Look look = DialogLook::Current();
    // The purple look puts the radio row under its icon at 58; the other looks place it 6 pixels
    // below their header height, indexed by the look's number minus one.
    const int top = look == Look::Purple ? PurpleTop : parts.headerHeights[std::size_t(int(look) - 1)] + 6;
    RG->setGeometry(10, top, Width - 20, 44);
    RG->setFont(DialogLook::Font("decor", 16, true));
    QPalette palette = RG->palette();
    palette.setColor(QPalette::WindowText, DialogLook::TextColour(look));
    RG->setPalette(palette);
    Image1->move(10, top + 50);
    // Centred in the 580-wide window: x = (580 - 120) / 2 = 230, and 8 pixels under the list.
    Button1->setGeometry((Width - 120) / 2, top + 50 + ListHeight + 8, 120, 30);
    Button1->setFont(DialogLook::Font("decor", 18, true));
}

void TFormTourTop10::SelectKind(char kind)
{
    // Unknown kinds fall back to 's' (e.g. 'x' gives item 0, so 's'); because m_kind refers to the
    // caller's char, the caller's stored choice is corrected too.
    m_kind = ItemOf(kind) == 0 ? 's' : kind;
    RGItems[std::size_t(ItemOf(m_kind))]->setChecked(true);
    Read();
    Draw();
}

void TFormTourTop10::Read()
{
    // Both results are reset first, so a failed read never shows the previous kind's list or
    // place.
    m_lists = {};
    m_place = -1;
    if (!m_service) {
        m_lists.list = ReadState::Failed;
        return;
    }
    // The place request is still made after a failed list request; the two reads set their own
    // ReadState separately.
    const TableResult top = m_service->wait(GameServerCalls::TopTen(GameCode, m_kind));
    m_lists.list = top.ok ? ReadState::Read : ReadState::Failed;
    if (top.ok)
        m_lists.lines = LinesOfTournament(top.records);
    // The value sent for the own place matches the ranking: Rating for 'r', Kon for 'k', Score
    // otherwise.
    const int value = m_kind == 'r' ? m_own.Rating : m_kind == 'k' ? m_own.Kon : m_own.Score;
    const NumberResult place = m_service->wait(GameServerCalls::Place(GameCode, m_kind, value));
    m_lists.own = place.ok ? ReadState::Read : ReadState::Failed;
    m_place = place.ok ? place.value : -1;
}

const QImage &TFormTourTop10::Drawn() const
{
    return Image1->picture();
}

void TFormTourTop10::Draw()
{
    QImage &image = Image1->picture();
    // The picture is cleared to transparent on every draw, so switching kinds leaves no rows from
    // the earlier list.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont bold = DialogLook::Font("serif", 12, true);
    p.setFont(bold);
    if (m_lists.list == ReadState::Failed) {
        p.setPen(QColor(255, 0, 0));
        p.drawText(QRect(0, 0, ListWidth, 300), Qt::AlignCenter, QStringLiteral("No Connect"));
    } else {
        // Rows at 50 + 20 per line: place, flag, sex, nick, city, value.
        int row = 0;
        for (const TopTenLine &line : m_lists.lines) {
            // The first row sits at y 50 and the tenth at 50 + 20 * 9 = 230, above the medal area
            // at 280.
            const int y = 50 + 20 * row++;
            p.setPen(QColor(255, 0, 0));
            p.drawText(QRect(0, y, 80, 20), Qt::AlignRight | Qt::AlignVCenter, QString::number(line.place) + '.');
            DrawFlag(line.country, p, 100, y + 4);
            // Any sex other than "M" is drawn with the "F" icon.
            DrawSexIcon(line.sex == "M" ? "M" : "F", p, 130, y + 2);
            p.drawText(QRect(160, y, 145, 20), Qt::AlignLeft | Qt::AlignVCenter, line.nick);
            p.drawText(QRect(310, y, 160, 20), Qt::AlignLeft | Qt::AlignVCenter, line.city);
            p.drawText(QRect(430, y, 100, 20), Qt::AlignRight | Qt::AlignVCenter, line.value);
        }
    }
    if (m_place >= 1 && m_place <= 10) {
        const QImage medal = Picture(QStringLiteral("GMedal"));
        // The place picture name is zero-padded to two digits, e.g. place 3 reads "GPlace03" and
        // place 10 "GPlace10".
        const QImage number = Picture(QStringLiteral("GPlace%1").arg(m_place, 2, 10, QLatin1Char('0')));
        // The medal is centred on x 280, the middle of the 560-wide list.
        const QPoint at(280 - medal.width() / 2, 300 - 20);
        p.drawImage(at, medal);
        p.drawImage(TFormEndGame::PlaceOnMedal(at, medal.size(), number.size()), number);
    } else if (m_lists.own == ReadState::Read) {
        p.setPen(QColor(128, 0, 0));
        p.setFont(DialogLook::Font("serif", 16, true));
        p.drawText(QRect(0, 310, ListWidth, 24), Qt::AlignCenter, Phrase(ph::YourPlace) + QLatin1Char(':'));
        p.drawText(QRect(0, 340, ListWidth, 24), Qt::AlignCenter, QString::number(m_place));
    }
    p.end();
    Image1->update();
}

} // namespace halvane
