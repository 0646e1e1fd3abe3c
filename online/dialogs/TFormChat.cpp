/*
 * Implements the chat window. The constructor builds and wires the controls, and the first
 * showEvent queues ReadList so the list is read only once the window is on screen. ReadList keeps
 * the service's records, orders them into rows with ChatRowsOf and repaints Image2's picture
 * through DrawList and DrawRow. SendMessage disables the edit while ChatNews sends. A successful
 * send starts the send lock with Timer1 and reads the list again. UpdateEdit is where the edit and
 * send picture follow SendAllowed, and m_seenBefore decides which rows carry "GNew".
 */
#include "TFormChat.h"

#include "PassportValidator.h"
#include "TFormServerInfo.h"
#include "core/Cp1251.h"
#include "online/ChatNews.h"
#include "records/codec/Settings.h"
#include "table/Attention.h"
#include "table/CountryFlags.h"
#include "table/DialogIcon48.h"
#include "table/DialogLook.h"
#include "table/Dictionary.h"
#include "table/ImageControl.h"
#include "table/PackPictures.h"
#include "table/TVyxCardsButton.h"
#include "table/TextDrawing.h"
#include "table/countries/PassportText.h"
#include "table/phrases/ChatPhrases.h"
#include "table/phrases/CommonPhrases.h"
#include "table/phrases/MainWindowPhrases.h"
#include "table/phrases/WorldTopTenPhrases.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>

namespace halvane {

namespace {

// The list picture holds ChatRows bands of RowHeight pixels, one message per band.
constexpr int ListHeight = ChatRows * TFormChat::RowHeight;
constexpr int Margin = 10;
// Side of the square send picture; it also sets the height of the row that holds the edit.
constexpr int SendSize = 51;

// Loads a picture from the RcData resources by name; DrawRow checks the result for null before
// drawing it.
QImage Own(const char *name)
{
    return ResourceImage(nullptr, ResourceType::RcData, QString::fromLatin1(name));
}

// Message fields are held as Cp1251 bytes; they pass through ChatTextShown and are converted to
// UTF-8 before Qt sees them.
QString Shown(const std::string &bytes)
{
    return QString::fromStdString(Cp1251ToUtf8(ChatTextShown(bytes)));
}

} // namespace

// m_seenBefore is read from ChatSeen here, before ReadList moves ChatSeen forward, so messages
// newer than what the player had seen keep "GNew" for the life of this window.
TFormChat::TFormChat(ChatNews &chat, Settings &settings, std::function<void()> saveSettings, QWidget *parent)
    : QDialog(parent), m_chat(chat), m_settings(settings), m_saveSettings(std::move(saveSettings)),
      m_clock([] { return QDateTime::currentDateTime(); }), m_seenBefore(chat.state().ChatSeen)
{
    setObjectName(QStringLiteral("TFormChat"));
    setWindowTitle(Phrase(ph::VyxGamesChat));
    // -1 marks an empty row; DrawRow skips it, so the list paints only bands until a read
    // succeeds.
    m_rows.fill(-1);
    // Before any read, every record is an unused placeholder, so a redraw never touches
    // uninitialised entries.
    for (int i = 0; i < 10; ++i)
        m_messages.records[std::size_t(i)] = TVyxRecord::Unused(ChatTable);

    Image0 = new ImageControl(this);
    Timer48 = new QTimer(this);
    // Timer48 paces Icon48 at 60 ms.
    Timer48->setInterval(60);
    Icon48 = new DialogIcon48(this, Timer48);
    Image2 = new ImageControl(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    // The picture is sized here; DrawList paints nothing while the picture is null.
    Image2->resizePicture(QSize(ListWidth, ListHeight));
    Image3 = new ImageControl(this);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setPicture(Own("AdvButR"));
    Image3->setCursor(Qt::PointingHandCursor);
    Image3->setToolTip(Phrase(ph::Send));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMaxLength(int(ChatMessageMax));
    Button1 = new TVyxCardsButton(Phrase(ph::Close), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new TVyxCardsButton(Phrase(ph::Passport), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    CheckBox1 = new QCheckBox(Phrase(ph::LastMessageAtBottom), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(chat.state().ChatNewestAtBottom);
    CheckBox2 = new QCheckBox(Phrase(ph::OpenOnNewMessage), this);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox2->setChecked(chat.state().ChatPopUp);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Single shot: Timer1Timer restarts it itself while the lock still holds.
    Timer1->setSingleShot(true);

    // Enter belongs to the edit (it sends), never to a default button.
    for (TVyxCardsButton *b : {Button1, Button2}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    connect(Image3, &ImageControl::clicked, this, &TFormChat::SendMessage);
    connect(Edit1, &QLineEdit::returnPressed, this, &TFormChat::SendMessage);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &TFormChat::Button2Click);
    connect(Timer1, &QTimer::timeout, this, &TFormChat::Timer1Timer);
    // Each box is written to the chat file at once.
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool on) {
        m_chat.SetNewestAtBottom(on);
        // The rows are reordered from the records already held, without asking the service again.
        m_rows = ChatRowsOf(m_messages.records, on);
        DrawList();
    });
    connect(CheckBox2, &QCheckBox::toggled, this, [this](bool on) { m_chat.SetPopUp(on); });
    LayOut();
    DrawList();
    UpdateEdit();
}

void TFormChat::showEvent(QShowEvent *event)
{
    LayOut();
    DrawList();
    QDialog::showEvent(event);
    // Only the first show reads; later shows only lay out and redraw the list already held.
    if (!m_shownOnce) {
        m_shownOnce = true;
        // The list is read once the window is on the screen.
        QMetaObject::invokeMethod(this, &TFormChat::ReadList, Qt::QueuedConnection);
    }
}

// Sizes the dialog for each of the four looks. Under the list sit 10 + 51 + 8 + 48 + 10 = 127
// pixels for the edit row, the check box row and the icon.
void TFormChat::LayOut()
{
    DialogLookParts parts;
    parts.title = Phrase(ph::VyxGamesChat);
    parts.decorWord = QStringLiteral("Chat");
    parts.ribbonPicture = QStringLiteral("GFormChat");
    parts.windowPicture = QStringLiteral("GFormChat");
    parts.iconStrip = QStringLiteral("GIcon48Chat");
    parts.iconFrames = 12;
    parts.headerWidth = ListWidth;
    parts.width = ListWidth + 2 * Margin;
    const Look look = DialogLook::Current();
    // The purple look has no header offset; the other looks index headerHeights by int(look) - 1.
    const int header = look == Look::Purple ? 0 : parts.headerHeights[std::size_t(int(look) - 1)] + 5;
    const int below = Margin + SendSize + 8 + 48 + Margin;
    for (int k = 0; k < 4; ++k) {
        // Entries 0..2 take their header height plus 5; entry 3 takes only Margin.
        const int h = k == 3 ? Margin : parts.headerHeights[std::size_t(k)] + 5;
        parts.heights[std::size_t(k)] = h + Margin + ListHeight + below;
    }
    // The purple look's icon stands in the bottom row, between the check boxes and the buttons.
    parts.iconAt = QPoint(ListWidth / 2, parts.heights[3] - Margin - 48 - 6);
    DialogLook::Apply(this, Image0, {Button1, Button2}, parts);
    const int top = header + Margin;
    Image2->move(Margin, top);
    const int row2 = top + ListHeight + Margin;
    // The send picture sits flush with the list's right edge. The edit fills the rest less an
    // 8-pixel gap and is centred in the row: (51 - 32) / 2 = 9.
    Image3->setGeometry(Margin + ListWidth - SendSize, row2, SendSize, SendSize);
    QFont editFont = DialogLook::Font("serif", 18);
    Edit1->setFont(editFont);
    Edit1->setGeometry(Margin, row2 + (SendSize - 32) / 2, ListWidth - SendSize - 8, 32);
    const int row3 = row2 + SendSize + 8;
    const QColor text = DialogLook::TextColour(look);
    for (QCheckBox *box : {CheckBox1, CheckBox2}) {
        box->setFont(DialogLook::Font("serif", 15));
        QPalette pal = box->palette();
        pal.setColor(QPalette::WindowText, text);
        box->setPalette(pal);
    }
    // The check boxes end before the middle, where the purple look's icon stands.
    CheckBox1->setGeometry(Margin, row3, ListWidth / 2 - 2 * Margin, 22);
    CheckBox2->setGeometry(Margin, row3 + 24, ListWidth / 2 - 2 * Margin, 22);
    const int buttonWidth = 130;
    // With ListWidth 680 and Margin 10, Button1 starts at x 560 and Button2 at 420, leaving a
    // 10-pixel gap between them.
    Button2->setGeometry(Margin + ListWidth - 2 * buttonWidth - 10, row3 + 4, buttonWidth, 38);
    Button1->setGeometry(Margin + ListWidth - buttonWidth, row3 + 4, buttonWidth, 38);
    for (TVyxCardsButton *b : {Button1, Button2})
        b->setFont(DialogLook::Font("decor", 18, true));
}

// Uses the same ratings as the passport dialog's marks, so any nick and city that dialog lets
// through open the edit here.
bool TFormChat::PassportValid() const
{
    return CheckPassportText(m_settings.PassportNick, PassportNickText) != PassportInvalid
        && CheckPassportText(m_settings.PassportCity, PassportCityText) != PassportInvalid;
}

qint64 TFormChat::NowMs() const
{
    return m_clock().toMSecsSinceEpoch();
}

// Three conditions must all hold: no send under way, a valid passport, and the lock released at
// the clock's current time.
bool TFormChat::SendAllowed() const
{
    ChatSendLock lock = m_lock;
    return !m_sending && PassportValid() && !lock.Locked(NowMs());
}

// When sending is not allowed, the send picture is hidden rather than only disabled, so it cannot
// be clicked.
void TFormChat::UpdateEdit()
{
    const bool open = SendAllowed();
    Edit1->setEnabled(open);
    Image3->setVisible(open);
}

void TFormChat::Timer1Timer()
{
    // The timer may fire early against the clock (a clock set forward and
    // back, a machine woken from sleep): the lock decides, not the timer.
    const qint64 now = NowMs();
    // If the lock still has, say, 3000 ms to run, the timer is started again for 3000 ms; it never
    // waits less than 1 ms.
    if (m_lock.Locked(now))
        Timer1->start(int(std::max<qint64>(1, m_lock.RemainingMs(now))));
    UpdateEdit();
}

void TFormChat::Button2Click()
{
    // A second click while the dialog is open does nothing.
    if (m_passport)
        return;
    m_passport = new TFormServerInfo(m_settings, this);
    m_passport->setAttribute(Qt::WA_DeleteOnClose);
    // The dialog writes m_settings directly; once it closes, the settings are saved and the edit
    // follows the new passport.
    connect(m_passport, &QDialog::finished, this, [this] {
        m_passport = nullptr;
        if (m_saveSettings)
            m_saveSettings();
        UpdateEdit();
    });
    // open() shows the dialog window-modal and returns at once, so the chat keeps running.
    m_passport->open();
}

void TFormChat::ReadList()
{
    // A failed read keeps the previous records but still rebuilds the rows, redraws and emits
    // listShown; m_listRead reflects only the latest read.
    m_chat.ReadMessages(this, [this](const TableResult &read) {
        m_listRead = read.ok;
        if (read.ok) {
            m_messages = read;
            // ChatSeen advances to the newest number read, while m_seenBefore keeps this window's
            // "GNew" marks.
            m_chat.ShownUpTo(NewestChatNumber(read));
        }
        m_rows = ChatRowsOf(m_messages.records, m_chat.state().ChatNewestAtBottom);
        DrawList();
        emit listShown();
    });
}

void TFormChat::SendMessage()
{
    const QString text = Edit1->text();
    // An empty edit, or one not allowed to send, returns without any message.
    if (text.isEmpty() || !SendAllowed())
        return;
    const QDateTime now = m_clock();
    const std::string stamp =
        ChatStamp(now.toString(QStringLiteral("hh:mm:ss")).toStdString(),
                  now.toString(QStringLiteral("dd.MM.yyyy")).toStdString(),
                  Utf8ToCp1251(Phrase(ph::ProductName).toStdString(), '_'));
    const ChatSender sender{m_settings.PassportNick, m_settings.PassportCity, m_settings.PassportCountry,
                            m_settings.PassportSex};
    // Set before the call, so a second Enter during the send fails SendAllowed.
    m_sending = true;
    UpdateEdit();
    m_chat.Send(sender, stamp, Utf8ToCp1251(text.toStdString(), '_'), this, [this](std::optional<int> number) {
        m_sending = false;
        if (number) {
            Edit1->clear();
            m_lock.Sent(NowMs());
            // Example: with m_seenBefore 120 and the message numbered 125, m_seenBefore becomes
            // 125, and no row numbered 125 or below carries "GNew".
            m_seenBefore = std::max(m_seenBefore, *number);
            // The edit stays closed until Timer1Timer finds the lock released.
            Timer1->start(int(ChatSendLock::LockMs));
            UpdateEdit();
            ReadList();
        } else {
            // The text stays in the edit for another try.
            UpdateEdit();
            ShowAttention(Phrase(ph::CantSendMessage));
        }
        emit sendFinished(number.has_value());
    });
}

bool TFormChat::RowMarkedNew(int row) const
{
    // Rows are counted from 1 here, while m_rows is indexed from 0; out-of-range rows and empty
    // rows report false.
    if (row < 1 || row > ChatRows)
        return false;
    const int index = m_rows[std::size_t(row - 1)];
    return index >= 0 && m_messages.records[std::size_t(index)].Score > m_seenBefore;
}

// Repaints every band each time: alternating background colours, then each row's content, then a
// one-pixel frame.
void TFormChat::DrawList()
{
    QImage &image = Image2->picture();
    if (image.isNull())
        return;
    const bool purple = DialogLook::IsPurple();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    for (int row = 0; row < ChatRows; ++row) {
        const QRect band(0, row * RowHeight, ListWidth, RowHeight);
        const bool odd = row % 2 == 1;
        p.fillRect(band, purple ? (odd ? QColor(52, 22, 70) : QColor(34, 12, 48))
                                : (odd ? QColor(222, 232, 248) : QColor(250, 250, 255)));
        DrawRow(p, row, m_rows[std::size_t(row)]);
    }
    p.setPen(purple ? QColor(200, 175, 50) : QColor(128, 0, 0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(image.rect().adjusted(0, 0, -1, -1));
    p.end();
    Image2->update();
}

// Draws from left to right, moving x along. The number column is at least 44 pixels wide, the flag
// takes 18, the sex icon 20, and the nick its own width plus 8.
void TFormChat::DrawRow(QPainter &p, int row, int index)
{
    if (index < 0)
        return;
    const TVyxRecord &m = m_messages.records[std::size_t(index)];
    const bool purple = DialogLook::IsPurple();
    const int top = row * RowHeight;
    int x = 6;
    QFont bold = DialogLook::Font("serif", 15, true);
    QFont plain = DialogLook::Font("serif", 14);
    p.setFont(bold);
    p.setPen(purple ? QColor(255, 215, 0) : QColor(128, 0, 0));
    const QString number = QString::number(m.Score) + QLatin1Char('.');
    p.drawText(QRect(x, top + 3, 60, 20), Qt::AlignLeft | Qt::AlignVCenter, number);
    // Example: a number 30 pixels wide keeps the 44 minimum; one 50 pixels wide moves x by 56.
    x += std::max(44, QFontMetrics(bold).horizontalAdvance(number) + 6);
    DrawFlag(m.Country, p, x, top + 7);
    x += 18;
    DrawSexIcon(m.R07, p, x, top + 5);
    x += 20;
    const QString nick = Shown(m.Nick);
    p.setPen(purple ? QColor(255, 255, 255) : QColor(0, 0, 0));
    p.drawText(QRect(x, top + 3, 200, 20), Qt::AlignLeft | Qt::AlignVCenter, nick);
    x += QFontMetrics(bold).horizontalAdvance(nick) + 8;
    p.setFont(plain);
    p.setPen(purple ? QColor(210, 190, 230) : QColor(70, 70, 70));
    const QString where = Shown(m.City) + QStringLiteral("   ") + Shown(m.R09);
    // City and R09 are elided to leave 52 pixels at the right, where "GNew" is drawn at ListWidth
    // - 46.
    p.drawText(QRect(x, top + 3, ListWidth - x - 52, 20), Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetrics(plain).elidedText(where, Qt::ElideRight, ListWidth - x - 52));
    // The message itself, smaller where a long one would not fit.
    const QString text = Shown(m.R10);
    QFont body = FontToFit(DialogLook::Font("serif", 17), text, ListWidth - 24);
    p.setFont(body);
    p.setPen(purple ? QColor(150, 200, 255) : QColor(0, 0, 139));
    p.drawText(QRect(16, top + 24, ListWidth - 24, 24), Qt::AlignLeft | Qt::AlignVCenter, text);
    // Uses the same test as RowMarkedNew, so the drawn mark and the reported mark agree.
    if (m.Score > m_seenBefore) {
        const QImage mark = Own("GNew");
        if (!mark.isNull())
            p.drawImage(QRect(ListWidth - 46, top + 3, 40, 20), mark);
    }
}

} // namespace halvane
