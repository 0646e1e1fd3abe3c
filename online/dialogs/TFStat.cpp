/*
 * Shows the world statistics the service reports in one of two forms: a ten-row grid painted by a
 * gradient delegate in the gray looks, or pairs of name and value labels in the purple look. Each
 * show lays the dialog out for the current look, enables the like button only while the settings
 * record no like, and starts a read whose answer fills both forms through SetValue. The like
 * button may first ask for a nick when the stored one is "Incognito", then sends a statistic of 1;
 * an accepted like raises the labels' count, marks the settings and calls the settings-changed
 * callback. Two signals report the end of the read and of the like.
 */
#include "TFStat.h"

#include "PassportValidator.h"
#include "online/client/ServiceClient.h"
#include "online/codec/StatisticsCalls.h"
#include "online/world/WorldTopTen.h"
#include "platform/ResourceRegistry.h"
#include "records/codec/Settings.h"
#include "table/DialogIcon48.h"
#include "table/DialogLook.h"
#include "table/Dictionary.h"
#include "table/ImageControl.h"
#include "table/TextDrawing.h"
#include "table/TVyxCardsButton.h"
#include "table/countries/PassportText.h"
#include "table/phrases/CommonPhrases.h"
#include "table/phrases/WorldStatisticsPhrases.h"
#include "table/phrases/WorldTopTenPhrases.h"

#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>

namespace halvane {

namespace {

// Rows is the length of the grid and of both label lists; LikesRow and LastLikeRow index the likes
// count and the last liker's nick, the two values Button2Click changes after an accepted like.
constexpr int Rows = 10;
constexpr int LikesRow = 2, LastLikeRow = 3;

// Row names in display order; ShowStatistics fills the values in the same order, so the two must
// change together.
const PhraseForms *const RowNames[Rows] = {&ph::NumberOfStarts, &ph::NumberOfUniqueStarts, &ph::Likes,
                                           &ph::LastLike,       &ph::GamesPlayedWithPc,    &ph::CyclesPlayedWithPc,
                                           &ph::PeopleWinning,  &ph::PeopleLoss,           &ph::GamesPlayedNet,
                                           &ph::GamesPlayedOnline};

// Three colour bands: rows 0 and 1 light red, rows 2 and 3 (the likes rows) light green, row 4 and
// later light blue.
QColor RowColour(int row)
{
    if (row <= 1)
        return {255, 204, 204};
    if (row <= 3)
        return {204, 255, 204};
    return {204, 204, 255};
}

// The grid's cells: a gradient from the row colour to white, a grey outline,
// navy text (names at the left, values at the right).
class StatCellDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Paints each cell itself: one horizontal line per pixel row with its colour from
    // GradientColour, then the outline, then the text. The filled area reaches 4 pixels left of
    // the cell's own rect.
    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QRect cell = option.rect.adjusted(-4, 0, 0, 0);
        for (int y = 0; y < cell.height(); ++y) {
            p->setPen(TFStat::GradientColour(index.row(), y, cell.height()));
            p->drawLine(cell.left(), cell.top() + y, cell.right(), cell.top() + y);
        }
        p->setPen(QColor(128, 128, 128));
        // The outline starts one pixel above and to the left of the filled area.
        p->drawRect(cell.adjusted(-1, -1, 0, 0));
        p->setPen(QColor(0, 0, 128));
        const QString text = index.data().toString();
        const QRect inner = cell.adjusted(5, 5, -5, 0);
        // A row name longer than its column (in a wide face or a long
        // language) is written smaller rather than cut.
        p->setFont(FontToFit(option.font, text, inner.width()));
        // Column 0 holds the names and is left-aligned; column 1 holds the values and is
        // right-aligned.
        p->drawText(inner, (index.column() == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignTop, text);
    }
};

} // namespace

QColor TFStat::GradientColour(int row, int y, int height)
{
    const QColor top = RowColour(row);
    // t runs from 0 at the top pixel row to 1 at the bottom; a height of 1 or less gives t = 0 and
    // avoids dividing by zero. Example: row 0 is (255,204,204); with height 25 and y = 12, t =
    // 0.5, so green and blue become 204 + 51 * 0.5 = 229.5, rounded to 230, giving (255,230,230).
    const double t = height > 1 ? double(y) / double(height - 1) : 0.0;
    auto mix = [t](int from) { return int(std::lround(from + (255 - from) * t)); };
    return {mix(top.red()), mix(top.green()), mix(top.blue())};
}

// Builds both forms up front; LayOut in showEvent decides which one is visible. The default nick
// prompt is a QInputDialog, which setAskNick can replace.
TFStat::TFStat(ServiceClient *service, Settings &settings, std::function<void()> settingsChanged, QWidget *parent)
    : QDialog(parent), m_service(service), m_settings(settings), m_settingsChanged(std::move(settingsChanged))
{
    setObjectName(QStringLiteral("TFStat"));
    DialogLook::NeedsWindowPicture(QStringLiteral("GFormStat"));
    setWindowTitle(Phrase(ph::Statistics));
    Image0 = new ImageControl(this);
    Image1 = new ImageControl(this);
    QImage icon;
    // The icon comes from the RcData resource "Stats", scaled to fit 48 by 48 while keeping its
    // aspect ratio.
    icon.loadFromData(ResourceRegistry::instance().data(ResourceType::RcData, QStringLiteral("Stats")));
    Image1->setPicture(icon.scaled(48, 48, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    Panel1 = new QWidget(this);
    Panel1->setAutoFillBackground(true);
    QPalette red = Panel1->palette();
    red.setColor(QPalette::Window, QColor(200, 0, 0));
    Panel1->setPalette(red);
    SG = new QTableWidget(Rows, 2, this);
    SG->setObjectName(QStringLiteral("SG"));
    SG->horizontalHeader()->hide();
    SG->verticalHeader()->hide();
    SG->setColumnWidth(0, 248);
    SG->setColumnWidth(1, 148);
    SG->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SG->setSelectionMode(QAbstractItemView::NoSelection);
    SG->setShowGrid(false);
    SG->setFrameShape(QFrame::NoFrame);
    SG->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SG->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SG->setItemDelegate(new StatCellDelegate(SG));
    for (int row = 0; row < Rows; ++row) {
        SG->setItem(row, 0, new QTableWidgetItem(Phrase(*RowNames[row]) + QLatin1Char(':')));
        SG->setItem(row, 1, new QTableWidgetItem);
        auto *name = new QLabel(Phrase(*RowNames[row]) + QLatin1Char(':'), this);
        name->setObjectName(QStringLiteral("Label%11").arg((row + 1) % 10));
        auto *value = new QLabel(this);
        value->setObjectName(QStringLiteral("Label%12").arg((row + 1) % 10));
        NameLabels << name;
        ValueLabels << value;
    }
    Label1 = new QLabel(Phrase(ph::StatisticSinceVersion), this);
    Label1->setAlignment(Qt::AlignCenter);
    Button2 = new TVyxCardsButton(Phrase(ph::ILikeThisGame), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button1 = new TVyxCardsButton(QStringLiteral("Ok"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    Timer48 = new QTimer(this);
    Timer48->setInterval(100);
    Icon48 = new DialogIcon48(this, Timer48);
    // Returns nothing when the user cancels, which Button2Click takes as giving up the like.
    m_askNick = [this](const QString &current) -> std::optional<QString> {
        bool ok = false;
        const QString nick = QInputDialog::getText(this, Phrase(ph::Nick), Phrase(ph::Nick), QLineEdit::Normal,
                                                   current, &ok);
        return ok ? std::optional<QString>(nick) : std::nullopt;
    };
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &TFStat::Button2Click);
    // Stops the icon timer whenever the dialog closes, whatever its result.
    connect(this, &QDialog::finished, Timer48, &QTimer::stop);
}

bool TFStat::Purple() const
{
    return DialogLook::IsPurple();
}

void TFStat::showEvent(QShowEvent *event)
{
    LayOut();
    // Read from the settings on every show, so once a like has been given the button stays
    // disabled.
    Button2->setEnabled(!m_settings.LikeGiven);
    ReadStatistics();
    QDialog::showEvent(event);
}

void TFStat::LayOut()
{
    const bool purple = Purple();
    DialogLookParts parts;
    parts.title = Phrase(ph::Statistics);
    parts.decorWord = QStringLiteral("WorldStats");
    parts.ribbonPicture = QStringLiteral("GFormStatL");
    parts.windowPicture = QStringLiteral("GFormStat");
    parts.iconStrip = QStringLiteral("GIcon48Stat");
    parts.iconFrames = 19;
    parts.iconAt = QPoint(78, 30);
    parts.ribbonOffset = QPoint(10, -17);
    parts.headerWidth = 320;
    parts.width = 420;
    parts.heights = {460, 475, 530, 560};
    DialogLook::Apply(this, Image0, {Button1, Button2}, parts);
    const Look look = DialogLook::Current();
    // Tops of Image1, Panel1, SG, Label1, Button2 and Button1 per gray design.
    static constexpr int tops[3][6] = {{5, 55, 65, 325, 380, 420}, {13, 70, 80, 340, 395, 435},
                                       {40, 115, 135, 395, 450, 490}};
    // Gray looks pick their row by look number minus one. In the purple look t only places widgets
    // that are hidden, because Label1 and the buttons take their positions from the dialog's
    // height.
    const int *t = tops[purple ? 1 : int(look) - 1];
    Image0->move(55, 5);
    Image1->move(5, t[0]);
    Panel1->setGeometry(5, t[1], 410, 6);
    // The grid is exactly as large as its two columns and ten 25-pixel rows, and its scroll bars
    // are off.
    SG->setGeometry(10, t[2], 248 + 148, Rows * 25);
    SG->setFont(DialogLook::Font("decor", 18));
    for (int row = 0; row < Rows; ++row)
        SG->setRowHeight(row, 25);
    for (QWidget *w : {static_cast<QWidget *>(Image1), Panel1, static_cast<QWidget *>(SG)})
        w->setVisible(!purple);
    const QColor skin(200, 175, 50);
    for (int row = 0; row < Rows; ++row) {
        // Label rows are 24 pixels apart, with one extra pixel per row from row 5 on: row 4 at
        // 257, row 5 at 282, row 9 at 382.
        const int y = 161 + 24 * row + (row >= 5 ? row - 4 : 0);
        for (QLabel *l : {NameLabels[row], ValueLabels[row]}) {
            l->setVisible(purple);
            l->setFont(DialogLook::Font("decor", 15));
            QPalette pal = l->palette();
            pal.setColor(QPalette::WindowText, skin);
            l->setPalette(pal);
        }
        NameLabels[row]->setGeometry(40, y, 186, 24);
        // A long name is shrunk to fit 184 pixels, two less than the label's width.
        NameLabels[row]->setFont(FontToFit(NameLabels[row]->font(), NameLabels[row]->text(), 184));
        ValueLabels[row]->setGeometry(230, y, 170, 24);
    }
    Label1->setFont(DialogLook::Font("decor", 17));
    Label1->setWordWrap(true);
    QPalette note = Label1->palette();
    note.setColor(QPalette::WindowText, QColor(200, 0, 0));
    Label1->setPalette(note);
    // The purple look anchors the note and both buttons to the bottom, 130, 85 and 45 pixels above
    // the dialog's lower edge.
    Label1->setGeometry(10, purple ? height() - 130 : t[3], 400, 40);
    for (TVyxCardsButton *b : {Button1, Button2})
        b->setFont(DialogLook::Font("decor", 20, true));
    Button2->setGeometry(10, purple ? height() - 85 : t[4], 400, 30);
    Button1->setGeometry(10, purple ? height() - 45 : t[5], 400, 30);
}

void TFStat::ReadStatistics()
{
    // Both forms are blanked before the read, so a failed read never leaves old values on screen.
    for (int row = 0; row < Rows; ++row)
        SetValue(row, QString(), true);
    if (!m_service) {
        // Without a service the failure still arrives from the event loop, so in this case too
        // statisticsRead comes after showEvent has returned.
        QTimer::singleShot(0, this, [this] { ShowStatistics({}, false); });
        return;
    }
    m_service->start<StatResult>(StatisticsCalls::Read(WorldGameCode), this,
                                 [this](const StatResult &r) { ShowStatistics(r.stat, r.ok); });
}

void TFStat::ShowStatistics(const TVyxStat &stat, bool ok)
{
    // A failed read writes the no-connection phrase into row 0 only; the other rows stay empty.
    if (!ok) {
        SetValue(0, Phrase(ph::NoConnect), true);
        emit statisticsRead(false);
        return;
    }
    // Row 3 has no number; its 0 is never shown, because the loop writes the last liker's nick for
    // that row.
    const int numbers[Rows] = {stat.Stat1,     stat.Stat2,     stat.Stat3,     0,
                               stat.StatX[0], stat.StatX[1], stat.StatX[2], stat.StatX[3],
                               stat.StatX[4], stat.StatX[5]};
    for (int row = 0; row < Rows; ++row)
        SetValue(row, row != LastLikeRow ? QString::number(numbers[row])
                     : stat.Stat4 == "#" ? QString() // no like yet
                                         : PassportDisplay(stat.Stat4),
                 true);
    emit statisticsRead(true);
}

void TFStat::SetValue(int row, const QString &text, bool inGrid)
{
    // The labels are always updated and the grid only when inGrid is set; every call shown here
    // passes true.
    ValueLabels[row]->setText(text);
    if (inGrid)
        SG->item(row, 1)->setText(text);
}

QString TFStat::Value(int row) const
{
    // Reads from whichever form the current look shows.
    return Purple() ? ValueLabels[row]->text() : SG->item(row, 1)->text();
}

void TFStat::Button2Click()
{
    // m_sending blocks a second click while a like is on its way; LikeGiven blocks any further
    // like.
    if (m_sending || m_settings.LikeGiven)
        return;
    // A stored "Incognito" nick must be replaced first. The prompt repeats until the nick passes
    // CheckPassportText, and cancelling drops the whole like without sending anything.
    if (m_settings.PassportNick == "Incognito") {
        QString nick = PassportDisplay(m_settings.PassportNick);
        for (;;) {
            const std::optional<QString> answer = m_askNick(nick);
            if (!answer)
                return;
            nick = *answer;
            if (CheckPassportText(PassportBytes(nick), PassportNickText) != PassportInvalid)
                break;
        }
        // The nick is stored in its byte form, cut to PassportNickMax.
        m_settings.PassportNick = PassportBytes(nick).substr(0, PassportNickMax);
    }
    // Without a service the like fails at once, although a nick entered above stays in the
    // settings.
    if (!m_service) {
        emit likeFinished(false);
        return;
    }
    m_sending = true;
    Button2->setEnabled(false);
    // Sends the statistic 1 together with the nick; the button stays disabled until the answer
    // arrives.
    m_service->start<bool>(StatisticsCalls::SetStatistic(WorldGameCode, 1, m_settings.PassportNick), this,
                           [this](const bool &accepted) {
                               m_sending = false;
                               if (accepted) {
                                   // The purple labels show the new count; the grid keeps what was read.
                                   ValueLabels[LikesRow]->setText(
                                       QString::number(ValueLabels[LikesRow]->text().toInt() + 1));
                                   ValueLabels[LastLikeRow]->setText(PassportDisplay(m_settings.PassportNick));
                                   m_settings.LikeGiven = true;
                                   if (m_settingsChanged)
                                       m_settingsChanged();
                               }
                               // After a refused like the button is enabled again, so the user can
                               // try once more.
                               Button2->setEnabled(!m_settings.LikeGiven);
                               emit likeFinished(accepted);
                           });
}

} // namespace halvane
