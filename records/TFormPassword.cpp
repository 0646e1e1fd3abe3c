/*
 * Runs the welcome dialog that checks a player's name and password and, in network mode, also
 * collects the host or guest choice, the address and the port. The constructor creates the name
 * and password rows. setNetworkMode, called before the dialog is shown, adds the network column,
 * and showEvent lays out both columns for the current dialog look on every show. Button1Click
 * checks the input in a fixed order: name, then password or its repetition, then the network
 * fields. Outside network mode it accepts at once; in network mode it hands the choice to the
 * StartLan callback and leaves closing to LanWaitFinished.
 */
#include "TFormPassword.h"

#include "platform/ResourcePack.h"

#include "table/DialogIcon48.h"
#include "table/DialogLook.h"
#include "core/Cp1251.h"
#include "platform/LocalInterfaces.h"
#include "records/codec/PlayerLine.h"
#include "table/Dictionary.h"
#include "table/FontSlots.h"
#include "table/ImageControl.h"
#include "table/TVyxCardsButton.h"
#include "table/TextDrawing.h"
#include "table/phrases/CommonPhrases.h"
#include "table/phrases/LoginPhrases.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace halvane {

namespace {
constexpr int Width = 380;
// Added to Width in network mode, so the dialog grows to 380 + 330 = 710 pixels.
constexpr int NetworkWidth = 330; // the connection fields beside the name and passwords
constexpr int NetworkBody = 420;
// In network mode the name box holds at most 6 characters instead of 20.
constexpr int NetworkNameLength = 6;
constexpr int PurpleTop = 62; // under the purple look's icon

// Player lines hold Windows-1251 bytes; the text goes through UTF-8 to reach a QString.
QString FromBytes(const std::string &bytes)
{
    return QString::fromStdString(Cp1251ToUtf8(bytes));
}
} // namespace

TFormPassword::TFormPassword(Mode mode, const std::string &memberName, const std::string &passwordField,
                             const std::string &suggestedName, QWidget *parent)
    : QDialog(parent), m_mode(mode), m_passwordField(passwordField)
{
    setObjectName(QStringLiteral("TFormPassword"));
    setWindowTitle(Phrase(ph::Welcome));
    Image0 = new ImageControl(this);
    Timer48 = new QTimer(this);
    Timer48->setInterval(60);
    Icon48 = new DialogIcon48(this, Timer48);
    m_label1 = new QLabel(Phrase(ph::EnterYourName), this);
    m_label2 = new QLabel(Phrase(ph::EnterYourPassword), this);
    m_label3 = new QLabel(Phrase(ph::OnceAgainForCheck), this);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // Windows-1251 is one byte per character, so this limit matches the 20-byte cut in name().
    Edit1->setMaxLength(20);
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit3 = new QLineEdit(this);
    Edit3->setObjectName(QStringLiteral("Edit3"));
    for (QLineEdit *e : {Edit2, Edit3}) {
        e->setMaxLength(5);
        e->setEchoMode(QLineEdit::Password);
        e->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 35; }")); // "#"
    }
    Button1 = new TVyxCardsButton(QStringLiteral("Ok"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    Button2 = new TVyxCardsButton(Phrase(ph::Cancel), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    connect(Button1, &QPushButton::clicked, this, &TFormPassword::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);

    if (mode == Mode::Member) {
        // A member's name comes from the player line and cannot be edited or focused; only the
        // password is asked.
        Edit1->setText(FromBytes(TrimmedName(memberName)));
        Edit1->setReadOnly(true);
        Edit1->setFocusPolicy(Qt::NoFocus);
    } else {
        const std::string name = TrimmedName(suggestedName);
        // A suggestion longer than the box leaves the box empty rather than cut.
        if (name.size() <= 20)
            Edit1->setText(FromBytes(name));
    }
    // A new player and a changed name need the password twice; a member types it once.
    const bool twice = mode != Mode::Member;
    Edit3->setVisible(twice);
    m_label3->setVisible(twice);
}

void TFormPassword::showEvent(QShowEvent *event)
{
    const bool twice = m_mode != Mode::Member;
    const int header = 64;
    DialogLookParts parts;
    parts.title = Phrase(ph::Welcome);
    parts.decorWord = QStringLiteral("Welcome");
    parts.ribbonPicture = QStringLiteral("GFormWelcome");
    parts.windowPicture = QStringLiteral("GFormPassword");
    parts.iconStrip = QStringLiteral("GIcon48Key");
    parts.iconFrames = 12;
    parts.iconAt = QPoint(12, 12);
    parts.ribbonOffset = QPoint(-10, -5);
    // The heights hold one value per look, each built from the body height. For a new name outside
    // network mode the body is 250, giving 308, 324, 350 and 317.
    const int width = m_network ? Width + NetworkWidth : Width;
    parts.headerWidth = width - 10;
    parts.width = width;
    const int body = m_network ? NetworkBody : twice ? 250 : 180;
    parts.heights = {body + 48 + 10, body + header + 10, body + 90 + 10, body + PurpleTop + 5};
    DialogLook::Apply(this, Image0, {Button1, Button2}, parts);
    const Look look = DialogLook::Current();
    // The purple look places the rows below its icon; the other looks take the header height of
    // the current look from parts, plus 15.
    const int top = look == Look::Purple ? PurpleTop : parts.headerHeights[std::size_t(int(look) - 1)] + 15;

    QFont labelFont(QString::fromStdString(CurrentFontSlots()[1].name));
    labelFont.setPixelSize(std::max(8, FontHeight(18, "serif")));
    QFont editFont = labelFont;
    editFont.setBold(true);
    QFont buttonFont(QString::fromStdString(CurrentFontSlots()[0].name));
    buttonFont.setPixelSize(std::max(8, FontHeight(20, "decor")));
    buttonFont.setBold(true);
    int y = top;
    // Each row is a label with its box 26 pixels lower, and it moves y down 64. From top 62, three
    // rows start at 62, 126 and 190, and the buttons then sit at 254 + 6 = 260.
    auto row = [&](QLabel *label, QLineEdit *edit) {
        label->setFont(labelFont);
        label->setGeometry(20, y, Width - 40, 24);
        edit->setFont(editFont);
        edit->setGeometry(20, y + 26, Width - 40, 30);
        y += 64;
    };
    row(m_label1, Edit1);
    row(m_label2, Edit2);
    if (twice)
        row(m_label3, Edit3);
    for (QLabel *l : {m_label1, m_label2, m_label3}) {
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, look == Look::Purple ? QColor(255, 255, 0) : QColor(128, 0, 0));
        l->setPalette(pal);
    }
    if (m_network) {
        for (QLabel *l : {m_labelAddress, m_labelPort, m_labelGames}) {
            QPalette pal = l->palette();
            pal.setColor(QPalette::WindowText, look == Look::Purple ? QColor(255, 255, 0) : QColor(128, 0, 0));
            l->setPalette(pal);
        }
        layOutNetworkFields(top, labelFont, editFont);
        // In network mode the buttons go under the taller network column, for example at 62 + 420
        // − 54 + 6 = 434 in the purple look.
        y = top + body - 54;
    }
    Button1->setFont(buttonFont);
    Button2->setFont(buttonFont);
    // The buttons are centred around the middle of the dialog: at x 30 and 200 for width 380, and
    // at 195 and 365 for width 710.
    Button1->setGeometry(width / 2 - 160, y + 6, 150, 34);
    Button2->setGeometry(width / 2 + 10, y + 6, 150, 34);
    // A member types the password; a new name starts in the name box with the
    // suggestion selected, so typing replaces it.
    if (m_mode == Mode::Member) {
        Edit2->setFocus();
    } else {
        Edit1->selectAll();
        Edit1->setFocus();
    }
    QDialog::showEvent(event);
}

std::string TFormPassword::name() const
{
    // Cut after the conversion, so the limit counts Windows-1251 bytes.
    return Utf8ToCp1251(Edit1->text().toStdString()).substr(0, 20);
}

std::string TFormPassword::password() const
{
    return Utf8ToCp1251(Edit2->text().toStdString()).substr(0, 5);
}

void TFormPassword::Button1Click()
{
    // A name of spaces alone counts as empty.
    if (TrimmedName(name()).empty()) {
        message(Phrase(ph::IncorrectName));
        Edit1->setFocus();
        return;
    }
    if (m_mode == Mode::Member) {
        // Only the wrong password is cleared, so the member retypes it.
        if (!PasswordMatches(m_passwordField, password())) {
            message(Phrase(ph::IncorrectPassword));
            Edit2->clear();
            Edit2->setFocus();
            return;
        }
    } else if (Edit2->text() != Edit3->text()) {
        message(Phrase(ph::PasswordsDoNotCoincide));
        Edit3->clear();
        Edit3->setFocus();
        return;
    }
    // In network mode success does not close the dialog; it stays open until LanWaitFinished
    // reports the end of the wait.
    if (m_network && !confirmNetwork())
        return;
    if (!m_network)
        accept();
}

void TFormPassword::message(const QString &text)
{
    // When a ShowMessage callback is set, it replaces the message box.
    if (m_showMessage)
        m_showMessage(text);
    else
        QMessageBox::warning(this, windowTitle(), DisplayLines(text));
}

void TFormPassword::setNetworkMode(const std::string &serverAddress, const std::string &serverPort, int sessionGames)
{
    m_network = true;
    m_lanServerAddress = serverAddress;
    m_lanServerPort = serverPort;
    // A name typed longer than 6 characters is replaced by a stock name. A member's read-only name
    // is left as it is, and setMaxLength below then cuts it to 6.
    if (!Edit1->isReadOnly() && Edit1->text().size() > NetworkNameLength)
        Edit1->setText(Phrase(ph::MrX));
    Edit1->setMaxLength(NetworkNameLength);
    buildNetworkFields();
    // QSpinBox clamps a session length outside 1..30 to the nearest end.
    SpinEdit1->setValue(sessionGames);
    Edit5->setText(FromBytes(m_lanServerPort));
    // Checking the server item emits toggled while the item is unchecked. The explicit call below
    // sets the seat and the address box in any case.
    RadioServer->setChecked(true);
    RadioGroup1Click();
}

void TFormPassword::buildNetworkFields()
{
    RadioGroup1 = new QGroupBox(Phrase(ph::ServerClient), this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioServer = new QRadioButton(Phrase(ph::ServerCreatesGame), RadioGroup1);
    RadioClient = new QRadioButton(Phrase(ph::ClientEntersGame), RadioGroup1);
    auto *items = new QVBoxLayout(RadioGroup1);
    items->addWidget(RadioServer);
    items->addWidget(RadioClient);
    m_labelAddress = new QLabel(Phrase(ph::EnterServerIp), this);
    m_labelPort = new QLabel(Phrase(ph::EnterServerPort), this);
    m_labelGames = new QLabel(Phrase(ph::NumberGames), this);
    Edit4 = new QLineEdit(this);
    Edit4->setObjectName(QStringLiteral("Edit4"));
    Edit4->setMaxLength(20);
    Edit5 = new QLineEdit(this);
    Edit5->setObjectName(QStringLiteral("Edit5"));
    Edit5->setMaxLength(5);
    SpinEdit1 = new QSpinBox(this);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    // The box only shows the session length; it stays disabled.
    SpinEdit1->setRange(1, 30);
    SpinEdit1->setEnabled(false);
    Button3 = new TVyxCardsButton(Phrase(ph::ReceiveIpAddresses), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button4 = new TVyxCardsButton(QStringLiteral("?"), this);
    Button4->setObjectName(QStringLiteral("Button4"));
    // The six address boxes stay hidden until Button3 fills them.
    for (size_t i = 0; i < EditIP.size(); ++i) {
        EditIP[i] = new QLineEdit(this);
        EditIP[i]->setObjectName(QStringLiteral("EditIP%1").arg(i + 1));
        EditIP[i]->setReadOnly(true);
        EditIP[i]->hide();
    }
    connect(RadioServer, &QRadioButton::toggled, this, &TFormPassword::RadioGroup1Click);
    connect(Edit4, &QLineEdit::textChanged, this, &TFormPassword::Edit4Change);
    connect(Edit5, &QLineEdit::textChanged, this, &TFormPassword::Edit5Change);
    connect(Button3, &QPushButton::clicked, this, &TFormPassword::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TFormPassword::Button4Click);
}

void TFormPassword::layOutNetworkFields(int top, const QFont &labelFont, const QFont &editFont)
{
    // The network column starts where the name column ends, at x 380, and is 310 pixels wide.
    const int x = Width;
    const int w = NetworkWidth - 20;
    int y = top;
    RadioGroup1->setFont(labelFont);
    RadioGroup1->setGeometry(x, y, w, 84);
    // The address row starts 92 pixels under the radio group and the port row 62 pixels lower; y
    // then ends at top + 216.
    y += 92;
    auto row = [&](QLabel *label, QWidget *field, int fieldWidth) {
        label->setFont(labelFont);
        label->setGeometry(x, y, w, 24);
        field->setFont(editFont);
        field->setGeometry(x, y + 26, fieldWidth, 30);
        y += 62;
    };
    row(m_labelAddress, Edit4, w);
    row(m_labelPort, Edit5, 100);
    m_labelGames->setFont(labelFont);
    // The games label and its spin box sit to the right of the port box, on the port box's line,
    // since y has already moved past that row.
    m_labelGames->setGeometry(x + 112, y - 33, 136, 24);
    SpinEdit1->setFont(editFont);
    SpinEdit1->setGeometry(x + 252, y - 36, 58, 30);
    QFont buttonFont = DialogLook::Font("serif", 16, true);
    Button3->setFont(buttonFont);
    Button3->setGeometry(x, y, w - 44, 30);
    Button4->setFont(buttonFont);
    Button4->setGeometry(x + w - 36, y, 36, 30);
    y += 38;
    for (size_t i = 0; i < EditIP.size(); ++i) {
        EditIP[i]->setFont(editFont);
        // Two boxes per row, each 153 pixels wide and 157 apart; rows are 34 apart. Box 3, for
        // example, goes to column 1 of row 1.
        EditIP[i]->setGeometry(x + int(i % 2) * (w / 2 + 2), y + int(i / 2) * 34, w / 2 - 2, 30);
    }
}

void TFormPassword::RadioGroup1Click()
{
    // The slot can run before buildNetworkFields has created the network widgets; then it does
    // nothing.
    if (!RadioServer)
        return;
    if (RadioServer->isChecked()) {
        // The seat is set before the box is cleared, so the text change that clear() fires does
        // not overwrite the remembered address.
        m_lanSeat = 1;
        Edit4->setEnabled(false);
        Edit4->clear();
    } else {
        m_lanSeat = 2;
        Edit4->setEnabled(true);
        // Switching to guest brings back the last address typed or given.
        Edit4->setText(FromBytes(m_lanServerAddress));
    }
}

void TFormPassword::Edit4Change()
{
    static const QRegularExpression addressCharacters(QStringLiteral("^[0-9.]*$"));
    // Only digits and dots are kept. Any other character restores the remembered address, and that
    // setText comes back here with valid text.
    if (!addressCharacters.match(Edit4->text()).hasMatch()) {
        Edit4->setText(FromBytes(m_lanServerAddress));
        return;
    }
    // Neither an empty box nor host mode overwrites the remembered address.
    if (m_lanSeat != 1 && !Edit4->text().isEmpty())
        m_lanServerAddress = Edit4->text().toStdString();
}

void TFormPassword::Edit5Change()
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]*$"));
    // An empty port is stored as it is; confirmNetwork refuses it later.
    if (!digits.match(Edit5->text()).hasMatch()) {
        Edit5->setText(FromBytes(m_lanServerPort));
        return;
    }
    m_lanServerPort = Edit5->text().toStdString();
}

void TFormPassword::setPublicAddress(const QString &address, const QString &serviceAddress)
{
    m_publicAddress = address;
    // The service address becomes the hint of the public address box.
    m_serviceAddress = serviceAddress;
}

void TFormPassword::Button3Click()
{
    QStringList local;
    if (m_addressSource) {
        // A set AddressSource replaces the lookup of local interfaces.
        local = m_addressSource();
    } else {
        std::vector<InterfaceAddress> interfaces;
        if (LocalInterfaces::List(interfaces))
            local = LocalInterfaces::FirstAddresses(interfaces, int(EditIP.size()));
    }
    size_t box = 0;
    auto put = [&](const QString &text, const QString &hint) {
        // At most six boxes are filled; texts beyond the sixth are dropped.
        if (box >= EditIP.size())
            return;
        // A long text (the address not being known) is written smaller
        // rather than cut; the hint keeps it whole.
        EditIP[box]->setFont(FontToFit(Edit4->font(), text, EditIP[box]->width() - 10));
        EditIP[box]->setText(text);
        EditIP[box]->setToolTip(hint.isEmpty() ? text : hint);
        EditIP[box]->setCursorPosition(0);
        EditIP[box]->show();
        ++box;
    };
    // Local addresses come first, then the public address, then loopback. With two local
    // addresses, boxes 0 and 1 are local, box 2 is public, box 3 is loopback, and boxes 4 and 5
    // are hidden. With six local addresses, the public and loopback entries do not fit.
    for (const QString &address : local.mid(0, int(EditIP.size())))
        put(address, QString());
    put(m_publicAddress.isEmpty() ? Phrase(ph::PublicAddressNotKnown) : m_publicAddress, m_serviceAddress);
    put(QStringLiteral("127.0.0.1"), Phrase(ph::Loop));
    for (; box < EditIP.size(); ++box)
        EditIP[box]->hide();
}

QString TFormPassword::RouterHelpPath()
{
    return ProgramFilesFolder() + QStringLiteral("/Help/RouterHelp.html");
}

void TFormPassword::Button4Click()
{
    const QUrl url = QUrl::fromLocalFile(RouterHelpPath());
    // A set OpenUrl callback replaces the desktop handler.
    if (m_openUrl)
        m_openUrl(url);
    else
        QDesktopServices::openUrl(url);
}

bool TFormPassword::AddressFits(const QString &address)
{
    if (address.count(QLatin1Char('.')) != 3 || address.endsWith(QLatin1Char('.')))
        return false;
    for (const QString &group : address.split(QLatin1Char('.'))) {
        if (group.isEmpty() || group.size() > 3)
            return false;
    }
    return true;
}

bool TFormPassword::confirmNetwork()
{
    // A seat above 2 is treated as a guest.
    if (m_lanSeat > 2)
        m_lanSeat = 2;
    if (m_lanSeat == 2 && !AddressFits(Edit4->text())) {
        message(Phrase(ph::IncorrectIpAddress));
        Edit4->setFocus();
        return false;
    }
    // A port the system cannot open is refused here too, not only an empty one.
    bool isNumber = false;
    const int port = Edit5->text().toInt(&isNumber);
    // toInt fails on an empty or oversized text, so "0", "" and "70000" are all refused.
    if (Edit5->text().isEmpty() || !isNumber || port < 1 || port > 65535) {
        message(Phrase(ph::IncorrectPort));
        Edit5->setFocus();
        return false;
    }
    if (m_lanSeat == 2)
        m_lanServerAddress = Edit4->text().toStdString();
    m_lanServerPort = Edit5->text().toStdString();
    // A host passes an empty address; a guest passes the one just checked.
    if (m_startLan)
        m_startLan(m_lanSeat, m_lanSeat == 2 ? m_lanServerAddress : std::string(), port);
    return true;
}

void TFormPassword::LanWaitFinished(bool success)
{
    // On failure the dialog stays open, so the player can change the fields and confirm again.
    if (success)
        accept();
}

} // namespace halvane
