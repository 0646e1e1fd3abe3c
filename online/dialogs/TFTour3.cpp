/*
 * Runs the tournament lobby: ten tables of three seats, a lamp for the server's state, a welcome
 * line, the player's own results, and buttons to refresh, show the top ten and close. The first
 * show reads the tables, the public address and the results, and starts Timer1, which refreshes
 * every ten seconds, and Timer2, which checks every second for a pending join. Clicking a seat
 * takes it or logs off through blocking service calls, then opens or leaves the table connection
 * through m_link; while a seat is held the dialog refuses to close. m_busy keeps these calls from
 * overlapping, and Handling tracks nesting depth so that FirstDealArrived can put off accept until
 * the outermost handler has returned.
 */
#include "TFTour3.h"

#include "TFormTourTop10.h"
#include "core/Cp1251.h"
#include "online/client/ServiceClient.h"
#include "platform/ResourceRegistry.h"
#include "settings/Settings.h"
#include "table/Balloons.h"
#include "table/DialogIcon48.h"
#include "table/DialogLook.h"
#include "table/Dictionary.h"
#include "table/FontSlots.h"
#include "table/ImageControl.h"
#include "table/TVyxCardsButton.h"
#include "table/WavePlayer.h"
#include "table/phrases/AccountPhrases.h"
#include "table/phrases/CommonPhrases.h"
#include "table/phrases/GameTablePhrases.h"
#include "table/phrases/MainWindowPhrases.h"
#include "table/phrases/OptionsPhrases.h"
#include "table/phrases/TournamentPhrases.h"
#include "table/phrases/WorldTopTenPhrases.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QTableWidget>
#include <QTimer>

namespace halvane {

namespace {

// The game code sent with every game-server call from this lobby.
constexpr int GameCode = 57;
constexpr int Width = 900;
// The table block is 10 * 36 = 360 pixels high; LayOut derives the heights and the button row from
// it.
constexpr int RowHeight = 36;
constexpr int SeatWidth = 136;
// The results panel starts to the right of the seat columns: seat 3 ends at 416 + 136 = 552,
// before 570.
constexpr int PanelX = 570;
constexpr int PanelWidth = 320;
constexpr int ResultRows = 6;

// Untranslated words of the server's state.
const QString ServerOff = QStringLiteral("Server Off");
const QString ServerOn = QStringLiteral("Server On");
const QString NoConnect = QStringLiteral("No Connect");

// Service texts are CP1251 bytes; this converts them to a QString by way of UTF-8.
QString Text(const std::string &bytes)
{
    return QString::fromStdString(Cp1251ToUtf8(bytes));
}

const PhraseForms *const ResultLabels[ResultRows] = {&ph::Nick, &ph::YourScore, &ph::YourPlace,
                                                     &ph::Rating, &ph::Game, &ph::City};

// Balloons use the name of the first font slot.
QString BalloonFont()
{
    return QString::fromStdString(CurrentFontSlots()[0].name);
}

// Returns a null image when the resource is missing or cannot be decoded; DrawLamp checks for
// this.
QImage Picture(const char *name)
{
    QImage image;
    image.loadFromData(ResourceRegistry::instance().data(ResourceType::RcData, QString::fromLatin1(name)));
    return image;
}

} // namespace

// Keeps its own copies of the player's client record and the operator's nick. Sounds may be null;
// with a null service every service call guarded here is skipped.
TFTour3::TFTour3(ServiceClient *service, Settings &settings, TVyxClient own, std::string operatorNick,
                 WavePlayer *sounds, QWidget *parent)
    : QDialog(parent), m_service(service), m_settings(settings), m_own(std::move(own)),
      m_operatorNick(std::move(operatorNick)), m_sounds(sounds)
{
    setObjectName(QStringLiteral("TFTour3"));
    Image0 = new ImageControl(this);
    Timer48 = new QTimer(this);
    Timer48->setInterval(60);
    Icon48 = new DialogIcon48(this, Timer48);
    Image1 = new ImageControl(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image3 = new ImageControl(this);
    Image3->setObjectName(QStringLiteral("Image3"));
    // The lamp's enter and leave events reach eventFilter, which shows and closes its balloon.
    Image3->installEventFilter(this);
    for (int n = 1; n <= 10; ++n) {
        auto *label = new TVyxCardsButton(this);
        // Table labels are named ButtonT01 to ButtonT10 and are disabled, serving only as
        // captions; each seat adds a, b or c to its table's name.
        label->setObjectName(QStringLiteral("ButtonT%1").arg(n, 2, 10, QLatin1Char('0')));
        label->setEnabled(false);
        TableLabels[std::size_t(n - 1)] = label;
        for (int s = 1; s <= 3; ++s) {
            auto *seat = new TVyxCardsButton(this);
            seat->setObjectName(QStringLiteral("ButtonT%1%2").arg(n, 2, 10, QLatin1Char('0')).arg(QChar(u'a' + s - 1)));
            seat->GrayDis = true;
            // Each lambda captures its table and seat number. m_seats is flat, indexed (n - 1) * 3
            // + s - 1, so table 2 seat 3 sits at index 5.
            connect(seat, &QPushButton::clicked, this, [this, n, s] { SeatClick(n, s); });
            connect(seat, &TVyxCardsButton::mouseEntered, this, [this, n, s] { SeatMouseEnter(n, s); });
            connect(seat, &TVyxCardsButton::mouseLeft, this, &TFTour3::SeatMouseLeave);
            m_seats[std::size_t((n - 1) * 3 + s - 1)] = seat;
        }
    }
    ButtonUp = new TVyxCardsButton(this);
    ButtonUp->setObjectName(QStringLiteral("ButtonUp"));
    ButtonOk = new TVyxCardsButton(this);
    ButtonOk->setObjectName(QStringLiteral("ButtonOk"));
    ButtonTop = new TVyxCardsButton(this);
    ButtonTop->setObjectName(QStringLiteral("ButtonTop"));
    for (TVyxCardsButton *b : {ButtonUp, ButtonOk, ButtonTop})
        b->GrayDis = true;
    LabelWe = new QLabel(this);
    LabelWe->setObjectName(QStringLiteral("LabelWe"));
    LabelWe->setAlignment(Qt::AlignCenter);
    LabelPl = new QLabel(this);
    LabelPl->setObjectName(QStringLiteral("LabelPl"));
    SG = new QTableWidget(ResultRows, 2, this);
    SG->setObjectName(QStringLiteral("SG"));
    SG->horizontalHeader()->hide();
    SG->verticalHeader()->hide();
    SG->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SG->setSelectionMode(QAbstractItemView::NoSelection);
    SG->setFocusPolicy(Qt::NoFocus);
    SG->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SG->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int row = 0; row < ResultRows; ++row) {
        // Rows alternately light pink and light green.
        const QColor colour = row % 2 == 0 ? QColor(255, 220, 230) : QColor(220, 255, 220);
        for (int column = 0; column < 2; ++column) {
            auto *item = new QTableWidgetItem;
            item->setBackground(colour);
            item->setForeground(QColor(100, 0, 0));
            if (column == 1)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            SG->setItem(row, column, item);
        }
    }
    // Edit1 is shown only to the operator; a non-empty text there replaces the table host address
    // in TakeSeat.
    Edit1 = new QLineEdit(QStringLiteral("127.0.0.1"), this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->hide();
    Timer1 = new QTimer(this);
    Timer1->setInterval(10000);
    Timer2 = new QTimer(this);
    Timer2->setInterval(1000);
    // Timer1 reuses the refresh button's handler, so automatic refreshes are held back by the same
    // busy and game-started checks.
    connect(Timer1, &QTimer::timeout, this, &TFTour3::ButtonUpClick);
    connect(Timer2, &QTimer::timeout, this, &TFTour3::Timer2Timer);
    connect(ButtonUp, &QPushButton::clicked, this, &TFTour3::ButtonUpClick);
    connect(ButtonOk, &QPushButton::clicked, this, &TFTour3::reject);
    connect(ButtonTop, &QPushButton::clicked, this, &TFTour3::ButtonTopClick);
    // Messages open without blocking and delete themselves on close, so the lobby's timers keep
    // running while one is open.
    m_showMessage = [this](const QString &text) {
        auto *box = new QMessageBox(QMessageBox::Information, Phrase(ph::WorldOnlineTournament), text,
                                    QMessageBox::Ok, this);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    };
}

TFTour3::~TFTour3()
{
    // Closes any open balloon when the dialog is destroyed.
    CloseBalloons();
}

TFTour3::Handling::~Handling()
{
    // Lowers the nesting depth; when it reaches zero and FirstDealArrived asked for a close in the
    // meantime, the dialog is accepted now.
    if (--m_lobby.m_depth == 0 && m_lobby.m_closePending) {
        m_lobby.m_closePending = false;
        m_lobby.accept();
    }
}

void TFTour3::showEvent(QShowEvent *event)
{
    SetCaptions();
    LayOut();
    QDialog::showEvent(event);
    // Only the first show starts the lobby; a later show only sets the captions and lays the
    // dialog out again.
    if (m_gameStarted || Timer2->isActive())
        return; // shown again after being minimised: nothing starts over
    // Held for the whole setup, so a first deal arriving during these calls puts off the close.
    Handling handling(*this);
    m_held = {};
    m_tableStage = 0;
    m_joinPending = false;
    RefreshTables();
    Timer1->start();
    Timer2->start();
    // The own address is read before any seat can be taken, because TakeSeat's same-address rule
    // uses it.
    ReadOwnRecord();
    FillResults();
    Edit1->setVisible(IsOperator());
}

void TFTour3::SetCaptions()
{
    setWindowTitle(Phrase(ph::WorldOnlineTournament));
    for (int n = 1; n <= 10; ++n)
        TableLabels[std::size_t(n - 1)]->setText(Phrase(ph::Table) + QStringLiteral(" № ") + QString::number(n));
    ButtonUp->setText(Phrase(ph::Refresh));
    ButtonOk->setText(Phrase(ph::Close));
    ButtonTop->setText(Phrase(ph::Top10));
    LabelPl->setText(Phrase(ph::MyResults));
    for (int row = 0; row < ResultRows; ++row)
        SG->item(row, 0)->setText(Phrase(*ResultLabels[row]) + QLatin1Char(':'));
    Edit1->setToolTip(Phrase(ph::OperatorAddressHint));
}

void TFTour3::LayOut()
{
    const bool purple = DialogLook::IsPurple();
    DialogLookParts parts;
    parts.title = Phrase(ph::WorldOnlineTournament);
    parts.decorWord = QStringLiteral("TopTen");
    parts.ribbonPicture = QStringLiteral("GFormOpt");
    parts.windowPicture = QStringLiteral("GFormTour");
    parts.iconStrip = QStringLiteral("GIcon48Tour");
    parts.iconFrames = 12;
    parts.iconAt = QPoint(12, 5);
    parts.ribbonOffset = QPoint(-20, -5);
    parts.headerWidth = Width - 20;
    parts.width = Width;
    // Heading 46, ten rows 360 and a margin of 14 give 420; the four looks add 48, 64, 90 or 20 to
    // that.
    const int body = 46 + 10 * RowHeight + 14;
    parts.heights = {body + 48, body + 64, body + 90, body + 20};
    QList<QPushButton *> buttons{ButtonUp, ButtonOk, ButtonTop};
    for (TVyxCardsButton *b : m_seats)
        buttons << b;
    for (TVyxCardsButton *b : TableLabels)
        buttons << b;
    DialogLook::Apply(this, Image0, buttons, parts);
    const Look look = DialogLook::Current();
    // Gray looks start below their header, indexed by look number minus one; the purple look
    // starts at 10.
    const int top = purple ? 10 : parts.headerHeights[std::size_t(int(look) - 1)] + 6;
    const QColor text = DialogLook::TextColour(look);

    // In the purple look the welcome line is narrowed by 64 pixels on each side, which keeps it
    // clear of the icon.
    LabelWe->setGeometry(purple ? 64 : 10, top, purple ? Width - 128 : Width - 20, 40); // clear of the icon
    QPalette palette = LabelWe->palette();
    palette.setColor(QPalette::WindowText, purple ? QColor(255, 255, 0) : QColor(128, 0, 0));
    LabelWe->setPalette(palette);

    const int tablesTop = top + 46;
    for (int n = 1; n <= 10; ++n) {
        const int y = tablesTop + (n - 1) * RowHeight;
        TVyxCardsButton *label = TableLabels[std::size_t(n - 1)];
        if (!purple)
            label->setColorSB(TColorSB::DNavy);
        label->setGeometry(10, y, 120, 30);
        label->setFont(DialogLook::Font("decor", 15, true));
        for (int s = 1; s <= 3; ++s) {
            TVyxCardsButton *seat = SeatButton(n, s);
            // Seat s starts at 136 + (s - 1) * 140, which gives 136, 276 and 416.
            seat->setGeometry(136 + (s - 1) * (SeatWidth + 4), y, SeatWidth, 30);
            seat->setFont(DialogLook::Font("decor", 14, true));
        }
    }

    LabelPl->setGeometry(PanelX, tablesTop - 4, PanelWidth, 26);
    LabelPl->setFont(DialogLook::Font("decor", 20, true));
    palette = LabelPl->palette();
    palette.setColor(QPalette::WindowText, text);
    LabelPl->setPalette(palette);
    const int panelTop = tablesTop + 24;
    SG->setVisible(!purple);
    Image1->setVisible(purple);
    if (purple) {
        // In the purple look the results are painted into Image1: six 43-pixel lines plus a
        // 7-pixel top margin, 265 pixels in all.
        Image1->resizePicture(QSize(PanelWidth, 7 + ResultRows * 43));
        Image1->move(PanelX, panelTop);
    } else {
        SG->setGeometry(PanelX, panelTop, PanelWidth, ResultRows * 30 + 2);
        SG->setColumnWidth(0, 140);
        SG->setColumnWidth(1, PanelWidth - 142);
        SG->setFont(DialogLook::Font("decor", 16, true));
        for (int row = 0; row < ResultRows; ++row)
            SG->setRowHeight(row, 30);
    }
    // The lamp and the operator's address on the heading's line.
    Image3->move(PanelX + PanelWidth - 34, tablesTop - 10);
    Edit1->setGeometry(PanelX + 150, tablesTop - 4, 120, 26);
    // The buttons sit 30 pixels above the end of the table block. Three share the panel width with
    // 8-pixel gaps: (320 - 16) / 3 = 101 pixels each.
    const int buttonsTop = tablesTop + 10 * RowHeight - 30;
    const int buttonWidth = (PanelWidth - 16) / 3;
    int x = PanelX;
    for (TVyxCardsButton *b : {ButtonUp, ButtonTop, ButtonOk}) {
        b->setGeometry(x, buttonsTop, buttonWidth, 30);
        b->setFont(DialogLook::Font("decor", 16, true));
        x += buttonWidth + 8;
    }
    DrawLamp();
    DrawResults();
}

// --- Own record and results panel -----------------------------------------

std::string TFTour3::PublicAddress()
{
    // An injected m_publicAddress takes priority; without a service, or on an empty answer, the
    // address is "X".
    if (m_publicAddress)
        return m_publicAddress();
    if (!m_service)
        return "X";
    const std::string address = m_service->publicAddressAndWait().trimmed().toStdString();
    return address.empty() ? "X" : address;
}

void TFTour3::ReadOwnRecord()
{
    m_own.IP = PublicAddress();
}

void TFTour3::FillResults()
{
    if (!m_service)
        return;
    // Results are read by the player's nick; a failed read keeps the previous score, Kon and
    // rating.
    const TourResults results = m_service->wait(GameServerCalls::Results(GameCode, m_own.Nick));
    if (results.ok) {
        m_own.Score = results.Score;
        m_own.Kon = results.Kon;
        m_own.Rating = results.Rating;
    }
    // The place is asked for by the current score even when the results read failed; a failed
    // place read stores -1.
    const NumberResult place = m_service->wait(GameServerCalls::Place(GameCode, 's', m_own.Score));
    m_placeRead = place.ok;
    m_ownPlace = place.ok ? int(place.value) : -1;
    DrawResults();
}

QString TFTour3::ResultValue(int row) const
{
    switch (row) {
    case 0: return Text(m_own.Nick);
    case 1: return QString::number(m_own.Score);
    // Only a place that was read and is above 0 is shown as a number.
    case 2: return m_placeRead && m_ownPlace > 0 ? QString::number(m_ownPlace) : NoConnect;
    case 3: return QString::number(m_own.Rating);
    case 4: return QString::number(m_own.Kon);
    case 5: return Text(m_own.City);
    default: return {};
    }
}

void TFTour3::DrawResults()
{
    for (int row = 0; row < ResultRows; ++row)
        SG->item(row, 1)->setText(ResultValue(row));
    // The grid is always updated; the purple look also repaints the picture.
    if (!DialogLook::IsPurple())
        return;
    QImage &image = Image1->picture();
    // Cleared to transparent each time, so no earlier value shows through.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(DialogLook::Font("decor", 20, true));
    for (int row = 0; row < ResultRows; ++row) {
        const QRect line(10, 7 + row * 43, 300, 36);
        p.setPen(QColor(255, 255, 0));
        p.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, Phrase(*ResultLabels[row]) + QLatin1Char(':'));
        p.setPen(QColor(255, 255, 255));
        p.drawText(line, Qt::AlignRight | Qt::AlignVCenter, ResultValue(row));
    }
    p.end();
    Image1->update();
}

// --- Tables ------------------------------------------------------------------

void TFTour3::RefreshTables()
{
    // m_busy turns a nested refresh into a no-op, for instance a timer tick that arrives during a
    // blocking call.
    if (m_busy)
        return;
    m_busy = true;
    TableListResult list;
    ServerInfoResult info;
    if (m_service) {
        // Both reads block. Without a service both results stay default-constructed.
        list = m_service->wait(GameServerCalls::TableList(GameCode));
        info = m_service->wait(GameServerCalls::ServerInfo(GameCode));
    }
    m_tables = list;
    // 'Y' is the state the lobby treats as on; a failed info read stores 'X'.
    m_serverState = info.ok ? info.ServerState : 'X';
    if (list.ok) {
        // The host address and the base port come from table 1's record; table n uses port base +
        // n, so table 1 gets back its own port.
        m_hostAddress = list.tables[0].IP;
        m_hostBasePort = list.tables[0].Port - 1;
    }
    // Seat states are shown only when both reads succeeded and the state is 'Y'; otherwise
    // ApplyServerOff resets every seat.
    const bool on = list.ok && info.ok && m_serverState == 'Y';
    if (on) {
        if (m_held.Holds()) {
            // A held seat is checked against the fresh table; if the rules no longer count it as
            // held, the connection is left and the seat is forgotten.
            const LobbySeatChoice kept = TourSeatRules::AfterRead(list.tables[std::size_t(m_held.table - 1)], m_held);
            if (!kept.Holds())
                ForgetSeat();
        }
        for (int n = 1; n <= 10; ++n)
            for (int s = 1; s <= 3; ++s)
                ApplySeatButton(n, s, TourSeatRules::SeatButton(list.tables[std::size_t(n - 1)], n, s, m_held));
    } else {
        ApplyServerOff();
    }
    DrawLamp();
    const QString welcome = info.ok ? Text(info.welcome) : NoConnect;
    LabelWe->setText(welcome);
    // The welcome line's font height depends on the text's length, as TourSeatRules computes it.
    LabelWe->setFont(DialogLook::Font("decor", TourSeatRules::WelcomeFontHeight(std::size_t(welcome.size())), true));
    // While a seat is held on a running server, refresh, top ten and close are disabled, so the
    // seat must be left through its own button.
    const bool locked = m_held.Holds() && m_serverState == 'Y';
    for (TVyxCardsButton *b : {ButtonUp, ButtonOk, ButtonTop})
        b->setEnabled(!locked);
    m_busy = false;
    emit tablesRefreshed();
}

void TFTour3::ApplySeatButton(int table, int seat, const SeatButtonState &state)
{
    TVyxCardsButton *button = SeatButton(table, seat);
    QString caption;
    // Blue is the default colour; only the ServerOff caption keeps it. Colours are applied only in
    // the gray looks.
    TColorSB colour = TColorSB::DBlue;
    switch (state.caption) {
    case SeatCaption::LogOff:
        caption = Phrase(ph::LogOff);
        colour = TColorSB::DYellow;
        break;
    case SeatCaption::Occupant:
        caption = Text(state.nick) + QStringLiteral(" : ") + QString::number(state.score);
        colour = TColorSB::DRed;
        break;
    case SeatCaption::TakeThePlace:
        caption = Phrase(ph::TakeThePlaceOf);
        colour = TColorSB::DGreen;
        break;
    case SeatCaption::Free:
        caption = Phrase(ph::Free);
        colour = TColorSB::DGreen;
        break;
    case SeatCaption::ServerOff:
        caption = ServerOff;
        break;
    }
    button->setText(caption);
    if (!DialogLook::IsPurple())
        button->setColorSB(colour);
    button->setEnabled(state.enabled);
}

void TFTour3::ApplyServerOff()
{
    for (int n = 1; n <= 10; ++n)
        for (int s = 1; s <= 3; ++s)
            ApplySeatButton(n, s, SeatButtonState{});
    // Skipped once the game has started, because the seat then belongs to the running game.
    if (m_held.Holds() && !m_gameStarted) {
        // The server went away under a held seat: the service forgets it too.
        if (m_service)
            m_service->wait(GameServerCalls::Seat(GameCode, m_held.table, m_held.seat, SeatAction::Clear,
                                                  TVyxClient::Empty()));
        ForgetSeat();
    }
}

void TFTour3::ForgetSeat()
{
    if (m_gameStarted)
        return; // the table's game has the connection now
    // A connection left open would keep a seat at the game server that the
    // service no longer shows.
    if (m_tableStage != 0 && m_link.Leave)
        m_link.Leave();
    m_held = {};
    m_tableStage = 0;
}

void TFTour3::DrawLamp()
{
    const bool on = m_serverState == 'Y';
    // A missing lamp picture is replaced by a plain 40 x 40 square, green when on and red when
    // off.
    QImage lamp = Picture(on ? "GTourOn" : "GTourOff");
    if (lamp.isNull()) {
        lamp = QImage(40, 40, QImage::Format_ARGB32);
        lamp.fill(on ? QColor(40, 200, 60) : QColor(220, 30, 30));
    }
    Image3->setPicture(lamp.scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    Image3->setToolTip(on ? ServerOn : ServerOff);
}

void TFTour3::Image3MouseEnter()
{
    // Shows On or Off in a balloon at the lamp, depending on whether the state is 'Y'.
    ShowBalloon(QStringLiteral("Server"), m_serverState == 'Y' ? QStringLiteral("On") : QStringLiteral("Off"),
                BalloonFont(), Image3, 0, 1, 10, 5000);
}

bool TFTour3::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Image3 && event->type() == QEvent::Enter)
        Image3MouseEnter();
    else if (watched == Image3 && event->type() == QEvent::Leave)
        CloseBalloons();
    // Every event is passed on; the filter only watches.
    return QDialog::eventFilter(watched, event);
}

QString TFTour3::RulesText(int table)
{
    const TableRules rules = TourSeatRules::RulesOf(table);
    const auto line = [](const PhraseForms &rule, bool on) {
        return Phrase(rule) + QStringLiteral(": ") + Phrase(on ? ph::Yes : ph::No);
    };
    // Lines are separated by "\n\r"; the Eralash line appears only for tables without an ordered
    // king.
    QString text = line(ph::OrderedKing, rules.OrderedKing) + QStringLiteral("\n\r") + line(ph::Long, rules.LongGame);
    if (!rules.OrderedKing)
        text += QStringLiteral("\n\r") + line(ph::Eralash, rules.PlayEralash);
    return text;
}

void TFTour3::SeatMouseEnter(int table, int seat)
{
    ShowBalloon(Phrase(ph::Rules), RulesText(table), BalloonFont(), SeatButton(table, seat), 0, 1, 10, 5000);
}

void TFTour3::SeatMouseLeave()
{
    CloseBalloons();
}

// --- Taking and leaving ------------------------------------------------------

void TFTour3::Wrong()
{
    if (m_sounds)
        m_sounds->PlayWave("WWrongs", false, m_settings.SoundOn);
}

void TFTour3::Message(const QString &text)
{
    if (m_showMessage)
        m_showMessage(text);
}

void TFTour3::SeatClick(int table, int seat)
{
    // Ignored while a call is running, without a service, and once the game has started.
    if (m_busy || !m_service || m_gameStarted)
        return;
    Handling handling(*this);
    CloseBalloons();
    // Clicking the held seat logs off, except seat 3; any other seat is taken only when none is
    // held. Example: while holding table 4 seat 2, a click on table 5 seat 1 does nothing.
    if (m_held.table == table && m_held.seat == seat && seat < 3)
        LogOff(table, seat);
    else if (!m_held.Holds())
        TakeSeat(table, seat);
}

void TFTour3::LogOff(int table, int seat)
{
    m_busy = true;
    SeatResult done = m_service->wait(GameServerCalls::Seat(GameCode, table, seat, SeatAction::LogOff,
                                                            TVyxClient::Empty()));
    // Seat 2 cannot stay taken once seat 1 is free.
    if (done == SeatResult::Done && seat == 1)
        done = m_service->wait(GameServerCalls::Seat(GameCode, table, 2, SeatAction::Clear, TVyxClient::Empty()));
    m_busy = false;
    // On failure the seat stays held and only the error sound plays.
    if (done != SeatResult::Done) {
        Wrong();
        return;
    }
    m_held = {};
    if (m_link.Leave)
        m_link.Leave();
    RefreshTables();
    m_tableStage = 0;
}

void TFTour3::TakeSeat(int table, int seat)
{
    m_busy = true;
    std::vector<TVyxClient> seated;
    // Reads the occupant of every seat before the chosen one; for seat 3 that is seats 1 and 2.
    // The same-address rule checks them.
    for (int before = 1; before < seat; ++before)
        seated.push_back(m_service->wait(GameServerCalls::SeatRead(GameCode, table, before)).client);
    if (TourSeatRules::SameAddressRefused(m_own.IP, seated, m_hostAddress, IsOperator())) {
        m_busy = false;
        Message(Phrase(ph::TableTakenByYourIp));
        return;
    }
    const SeatResult result = m_service->wait(GameServerCalls::Seat(GameCode, table, seat, SeatAction::Take, m_own));
    m_busy = false;
    if (result != SeatResult::Done) {
        Wrong();
        RefreshTables();
        return;
    }
    // Stage 1 marks an open table connection, which ForgetSeat and LogOff later leave.
    m_held = {table, seat};
    m_tableStage = 1;
    std::string host = m_hostAddress;
    if (IsOperator() && !Edit1->text().trimmed().isEmpty())
        host = Edit1->text().trimmed().toStdString();
    if (m_link.Open)
        m_link.Open(host, m_hostBasePort + table, table, seat);
    RefreshTables();
}

void TFTour3::ClearHeldSeats()
{
    if (!m_service || !m_held.Holds())
        return;
    TVyxClient empty = TVyxClient::Empty();
    // The cleared record sent here carries Sex 'M', unlike the one ApplyServerOff sends.
    empty.Sex = 'M';
    // The seats after the own one wait on it: they go too.
    for (int s = m_held.seat; s <= 3; ++s)
        m_service->wait(GameServerCalls::Seat(GameCode, m_held.table, s, SeatAction::Clear, empty));
}

void TFTour3::Timer2Timer()
{
    // Acts only when a join is pending and no call or game is running. It treats the join as
    // failed: it shows a message, clears the held seats at the service and forgets the seat
    // locally.
    if (!m_joinPending || m_busy || m_gameStarted)
        return;
    Handling handling(*this);
    m_joinPending = false;
    Message(Phrase(ph::ServerConnectionError));
    m_busy = true;
    ClearHeldSeats();
    m_busy = false;
    m_held = {};
    m_tableStage = 0;
    RefreshTables();
}

void TFTour3::ButtonUpClick()
{
    if (m_busy || m_gameStarted)
        return;
    Handling handling(*this);
    // Results are read first, then the tables.
    FillResults();
    RefreshTables();
}

void TFTour3::ButtonTopClick()
{
    // In the purple look an injected world top ten opens instead, when one is set.
    if (DialogLook::IsPurple() && m_openWorldTopTen) {
        m_openWorldTopTen();
        return;
    }
    // Over the lobby, without a loop of its own: the lobby's timers go on.
    auto *top = new TFormTourTop10(m_service, m_settings, m_own, *m_topTenKind, this);
    top->setAttribute(Qt::WA_DeleteOnClose);
    top->open();
}

void TFTour3::FirstDealArrived()
{
    // From here on the table's game owns the connection: the seat is dropped without any service
    // call, and both timers stop.
    m_gameStarted = true;
    m_held = {};
    Timer1->stop();
    Timer2->stop();
    CloseBalloons();
    // Inside one of the lobby's own calls it closes once that has returned.
    if (m_depth > 0)
        m_closePending = true;
    else
        accept();
}

void TFTour3::reject()
{
    // A held seat is left through its own button first.
    if (m_held.Holds() && !m_gameStarted)
        return;
    Timer1->stop();
    Timer2->stop();
    CloseBalloons();
    QDialog::reject();
}

void TFTour3::closeEvent(QCloseEvent *event)
{
    // The window's own close is refused in the same case as reject, while a seat is held and no
    // game has started.
    if (m_held.Holds() && !m_gameStarted) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

} // namespace halvane
