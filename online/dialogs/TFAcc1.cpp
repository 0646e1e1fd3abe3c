/*
 * Runs the "my account" dialog over one AccountSession. It has six tabs: account, results, top
 * ten, currency, profile and president. The constructor builds the tabs, resets the session when
 * no one is logged in, optionally refreshes it, and calls ShowAll to copy the session into the
 * widgets. Each button calls the session, then redraws with ShowAll, EnableButtons or one Draw
 * method. The widgets edit the session's User only through TakeTypedUser. showEvent runs
 * ApplyLook, which places the tabs and star for the current look, redraws and starts the star
 * timer.
 */
#include "TFAcc1.h"

#include "TFAcc2.h"
#include "core/Cp1251.h"
#include "online/AccountSession.h"
#include "online/VyxsTransfer.h"
#include "online/codec/AccountInput.h"
#include "table/CountryFlags.h"
#include "table/CountryItemDelegate.h"
#include "table/DialogIcon48.h"
#include "table/DialogLook.h"
#include "table/Dictionary.h"
#include "table/ImageControl.h"
#include "table/QuestionBox.h"
#include "table/TVyxCardsButton.h"
#include "table/countries/CountryTable.h"
#include "table/phrases/AccountPhrases.h"
#include "table/phrases/AboutPhrases.h"
#include "table/phrases/CommonPhrases.h"
#include "table/phrases/GameTablePhrases.h"
#include "table/phrases/MainWindowPhrases.h"
#include "table/phrases/PassportPhrases.h"
#include "table/phrases/WorldTopTenPhrases.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QValidator>

#include <cmath>

namespace halvane {

namespace {

// FormWidth and PageHeight drive most placements below, including the window heights given to
// DialogLook.
constexpr int FormWidth = 600;
constexpr int PageHeight = 380;
// Row k of the continent combo is continent number k + 1, which the code passes to
// FillCountryCombo and CountryCode. The order here must match those numbers.
constexpr const PhraseForms *ContinentNames[] = {&ph::Europe, &ph::Asia, &ph::NorthAmerica,
                                                &ph::SouthAmerica, &ph::Oceania, &ph::Africa};

std::string Bytes(const QString &text) { return Utf8ToCp1251(text.toStdString()); }
QString Text(const std::string &bytes) { return QString::fromStdString(Cp1251ToUtf8(bytes)); }
// A "#" text is one the service did not give.
QString Shown(const std::string &bytes) { return bytes == "#" ? QString() : Text(bytes); }

// Drops every typed character the account rules do not allow.
class AccountKeyValidator : public QValidator
{
public:
    using QValidator::QValidator;
    // Each character is mapped to its Windows-1251 byte; a negative result means it has none. A
    // single character with no byte or a disallowed byte makes the whole input Invalid, so a paste
    // is refused entirely.
    State validate(QString &input, int &) const override
    {
        for (QChar c : input) {
            const int byte = UnicodeToCp1251(c.unicode());
            if (byte < 0 || !AccountInput::IsAllowedKey(static_cast<unsigned char>(byte)))
                return Invalid;
        }
        return Acceptable;
    }
};

// The validator is parented to the edit, so it is deleted with the edit. maxLength counts
// characters.
QLineEdit *AccountEdit(QWidget *parent, const char *name, int maxLength)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaxLength(maxLength);
    edit->setValidator(new AccountKeyValidator(edit));
    return edit;
}

TVyxCardsButton *Button(QWidget *parent, const char *name, const QString &caption)
{
    auto *b = new TVyxCardsButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

QLabel *Label(QWidget *parent, const QString &text, QRect place)
{
    auto *label = new QLabel(text, parent);
    label->setGeometry(place);
    return label;
}

// The profile's lines as the lists show them: one per text given.
QStringList ProfileLines(const TInfo14 &info)
{
    // The rows pair a label with a text and set the lines' order. Skype comes before WebSite here,
    // unlike WireOrder.
    const std::array<std::pair<const PhraseForms *, const std::string *>, 14> rows{{
        {&ph::YourName, &info.Name1}, {&ph::YourLastName, &info.Name2}, {&ph::BriefInformation, &info.About},
        {&ph::YourPhone, &info.Telephone}, {&ph::YourEmail, &info.EMailO}, {&ph::YourSkype, &info.Skype},
        {&ph::YourWebSite, &info.WebSite}, {&ph::YourOk, &info.OK}, {&ph::YourVk, &info.VK},
        {&ph::YourTelegram, &info.Telegram}, {&ph::YourFacebook, &info.FaceBook}, {&ph::YourTwitter, &info.Twitter},
        {&ph::YourInstagram, &info.Instagramm}, {&ph::YourYouTube, &info.YouTube},
    }};
    QStringList lines;
    for (const auto &[label, text] : rows) {
        // "#" and whitespace-only texts count as not given, so they add no line.
        const QString value = Shown(*text).trimmed();
        if (!value.isEmpty())
            lines << Phrase(*label) + QStringLiteral(": ") + value;
    }
    return lines;
}

QPixmap PhotoOrFrame(const QImage &photo, bool loaded, QSize size)
{
    // The grey fill is the background in both branches.
    QPixmap pixmap(size);
    pixmap.fill(QColor(90, 90, 90));
    QPainter p(&pixmap);
    if (loaded && !photo.isNull()) {
        p.drawImage(QRect(QPoint(0, 0), size), photo.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    } else {
        // With no loaded photo, a light frame with "?" in its centre is drawn instead.
        p.setPen(QColor(220, 220, 220));
        p.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
        p.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("?"));
    }
    return pixmap;
}

} // namespace

TFAcc1::TFAcc1(AccountSession &account, bool forGame, QWidget *parent, bool readNow)
    : QDialog(parent), m_account(account), m_forGame(forGame)
{
    setObjectName(QStringLiteral("TFAcc1"));
    setWindowTitle(Phrase(ph::MyAccount));
    // Tell goes through Inform and the transfer confirmation goes through Ask. Both are members,
    // so other callables can be assigned in their place.
    Inform = [this](const QString &message) { QMessageBox::information(this, windowTitle(), DisplayLines(message)); };
    Ask = [this](const QString &question) { return QuestionBox::Ask(question, this); };
    Image0 = new ImageControl(this);
    Timer48 = new QTimer(this);
    // The 60 ms timer is handed to the icon; nothing here starts it.
    Timer48->setInterval(60);
    Icon48 = new DialogIcon48(this, Timer48);
    Star = new QLabel(this);
    Star->setObjectName(QStringLiteral("Star"));
    m_title = new QLabel(Phrase(ph::MyAccount), this);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setStyleSheet(QStringLiteral("QLabel { color: rgb(255,255,0); }"));
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    const std::array<const PhraseForms *, 6> tabs{&ph::MyAccount, &ph::MyResults, &ph::TopTenTab,
                                                  &ph::Currency, &ph::AboutMe, &ph::President};
    std::array<QWidget *, 6> pages{};
    // The pages are named TabSheet1..TabSheet6, in the order of the tabs above.
    for (std::size_t k = 0; k < tabs.size(); ++k) {
        pages[k] = new QWidget;
        pages[k]->setObjectName(QStringLiteral("TabSheet%1").arg(k + 1));
        PageControl1->addTab(pages[k], Phrase(*tabs[k]));
    }
    // The builders must run before ShowAll, which writes into the widgets they create.
    BuildAccountTab(pages[0]);
    BuildResultsTab(pages[1]);
    BuildTopTab(pages[2]);
    BuildCurrencyTab(pages[3]);
    BuildAboutTab(pages[4]);
    BuildPresidentTab(pages[5]);
    ButtonClose = Button(this, "ButtonClose", Phrase(ph::Close));
    connect(ButtonClose, &QPushButton::clicked, this, &QDialog::accept);
    TimerStar = new QTimer(this);
    TimerStar->setInterval(100);
    // Each 100 ms tick turns the star by 0.06 rad, so a full turn takes about 105 ticks, or about
    // 10.5 s.
    connect(TimerStar, &QTimer::timeout, this, [this] {
        ++m_starFrame;
        DrawStar();
    });

    // When no one is logged in, the session is reset to defaults first, so the fields show the
    // default user rather than stale values.
    if (!m_account.LoggedIn())
        m_account.ResetToDefaults();
    if (readNow)
        m_account.RefreshAll();
    ShowAll();
    // The dialog always opens on the account tab.
    PageControl1->setCurrentIndex(0);
}

void TFAcc1::BuildAccountTab(QWidget *page)
{
    const std::array<const PhraseForms *, 7> names{&ph::Nick, &ph::Password, &ph::City, &ph::Email,
                                                  &ph::Continent, &ph::Country, &ph::Sex};
    // Labels stand 32 px apart from y 12. A colon is added only when the phrase lacks one.
    for (std::size_t row = 0; row < names.size(); ++row) {
        QString caption = Phrase(*names[row]);
        if (!caption.endsWith(QLatin1Char(':')))
            caption += QLatin1Char(':');
        Label(page, caption, QRect(12, 12 + int(row) * 32, 120, 26));
    }
    // Maximum lengths: 12 for the nick and password, 15 for the city and 30 for the e-mail.
    Edit1 = AccountEdit(page, "Edit1", 12);
    Edit2 = AccountEdit(page, "Edit2", 12);
    Edit4 = AccountEdit(page, "Edit4", 15);
    Edit5 = AccountEdit(page, "Edit5", 30);
    ComboBox1 = new QComboBox(page);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    for (const PhraseForms *name : ContinentNames)
        ComboBox1->addItem(Phrase(*name));
    ComboBox2 = new QComboBox(page);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->setItemDelegate(new CountryItemDelegate(ComboBox2));
    ComboBox2->setMaxVisibleItems(16);
    ComboBox3 = new QComboBox(page);
    ComboBox3->setObjectName(QStringLiteral("ComboBox3"));
    ComboBox3->addItem(Phrase(ph::Male));
    ComboBox3->addItem(Phrase(ph::Female));
    // This order must match the names above, so each widget sits beside its label on the same 32
    // px row.
    const QList<QWidget *> fields{Edit1, Edit2, Edit4, Edit5, ComboBox1, ComboBox2, ComboBox3};
    for (int row = 0; row < fields.size(); ++row)
        fields[row]->setGeometry(135, 12 + row * 32, 200, 26);
    CheckBox1 = new QCheckBox(Phrase(ph::HidePassword), page);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setGeometry(350, 44, 220, 26);
    // The box starts checked to match the Password echo mode set next. The toggled handler is
    // connected later, so this call does not run it.
    CheckBox1->setChecked(true);
    Edit2->setEchoMode(QLineEdit::Password);
    CheckBox2 = new QCheckBox(Phrase(ph::PlayGlobalRating), page);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox2->setGeometry(350, 12, 230, 26);
    Button1 = Button(page, "Button1", Phrase(ph::CreateAnAccount));
    Button2 = Button(page, "Button2", Phrase(ph::LoginToAccount));
    Button3 = Button(page, "Button3", Phrase(ph::Save));
    Button4 = Button(page, "Button4", Phrase(ph::Delete));
    Button1->setGeometry(350, 96, 220, 32);
    Button2->setGeometry(350, 136, 220, 32);
    Button3->setGeometry(350, 186, 105, 32);
    Button4->setGeometry(465, 186, 105, 32);
    LabelDate = Label(page, QString(), QRect(12, 246, 330, 24));
    LabelMembers = Label(page, QString(), QRect(12, 272, 330, 24));

    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool hide) {
        // Hidden, the password shows as "#" characters.
        Edit2->setEchoMode(hide ? QLineEdit::Password : QLineEdit::Normal);
    });
    // The rule applies only in echo mode 2 (Password). Code 35 is "#", the character hidden text
    // shows.
    Edit2->setStyleSheet(QStringLiteral("QLineEdit[echoMode=\"2\"] { lineedit-password-character: 35; }"));
    connect(CheckBox2, &QCheckBox::clicked, this, &TFAcc1::CheckBox2Click);
    // Any edit change re-checks which buttons may be used.
    for (QLineEdit *edit : {Edit1, Edit2, Edit4, Edit5})
        connect(edit, &QLineEdit::textChanged, this, &TFAcc1::EnableButtons);
    // activated fires only for the user's choice. It refills the countries of continent row + 1,
    // starting at the first country.
    connect(ComboBox1, &QComboBox::activated, this, [this](int row) { FillCountryCombo(ComboBox2, row + 1, 0); });
    connect(Button1, &QPushButton::clicked, this, &TFAcc1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFAcc1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TFAcc1::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TFAcc1::Button4Click);
}

void TFAcc1::BuildResultsTab(QWidget *page)
{
    ImageResults = Label(page, QString(), QRect(10, 10, FormWidth - 40, PageHeight - 70));
    ImageResults->setObjectName(QStringLiteral("ImageResults"));
    ImageResults->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    ButtonRef2 = Button(page, "ButtonRef2", Phrase(ph::Refresh));
    ButtonRef2->setGeometry(FormWidth - 170, PageHeight - 55, 140, 30);
    // The place is read only after the statistics read succeeds. The results are redrawn either
    // way and show the no-connection text when they are missing.
    connect(ButtonRef2, &QPushButton::clicked, this, [this] {
        if (m_account.LoggedIn() && m_account.ReadStatistics())
            m_account.ReadPlace();
        DrawResults();
    });
}

void TFAcc1::BuildTopTab(QWidget *page)
{
    ImageTop = Label(page, QString(), QRect(10, 6, FormWidth - 40, PageHeight - 60));
    ImageTop->setObjectName(QStringLiteral("ImageTop"));
    ButtonRef3 = Button(page, "ButtonRef3", Phrase(ph::Refresh));
    ButtonRef3->setGeometry(FormWidth - 170, PageHeight - 50, 140, 30);
    connect(ButtonRef3, &QPushButton::clicked, this, [this] {
        m_account.ReadTopTen();
        DrawTopTen();
    });
}

void TFAcc1::BuildCurrencyTab(QWidget *page)
{
    LabelBalance = Label(page, QString(), QRect(20, 20, 520, 40));
    LabelBalance->setObjectName(QStringLiteral("LabelBalance"));
    QLabel *heading = Label(page, Phrase(ph::TransferVyxs), QRect(20, 90, 520, 26));
    heading->setObjectName(QStringLiteral("LabelTransfer"));
    heading->setFont(DialogLook::Font("serif", 16, true));
    Label(page, Phrase(ph::TransferAmount), QRect(20, 126, 520, 24));
    SpinVyxsAddUs = new QSpinBox(page);
    SpinVyxsAddUs->setObjectName(QStringLiteral("SpinVyxsAddUs"));
    // Zero can be chosen; TFAcc1 reports what VyxsTransfer returns for it.
    SpinVyxsAddUs->setRange(0, 1000000);
    SpinVyxsAddUs->setGeometry(20, 152, 140, 28);
    Label(page, Phrase(ph::TransferToNick), QRect(20, 190, 540, 24));
    EditVyxsAddUs = AccountEdit(page, "EditVyxsAddUs", 12);
    EditVyxsAddUs->setGeometry(20, 216, 200, 28);
    ButtonVyxsAddUs = Button(page, "ButtonVyxsAddUs", Phrase(ph::Transfer));
    ButtonVyxsAddUs->setGeometry(240, 214, 160, 32);
    ButtonRef4 = Button(page, "ButtonRef4", Phrase(ph::Refresh));
    ButtonRef4->setGeometry(FormWidth - 170, PageHeight - 55, 140, 30);
    connect(ButtonVyxsAddUs, &QPushButton::clicked, this, &TFAcc1::ButtonVyxsAddUsClick);
    connect(ButtonRef4, &QPushButton::clicked, this, [this] {
        if (m_account.LoggedIn())
            m_account.ReadBalance();
        DrawCurrency();
    });
}

void TFAcc1::BuildAboutTab(QWidget *page)
{
    ImageAva = Label(page, QString(), QRect(10, 10, 200, 250));
    ImageAva->setObjectName(QStringLiteral("ImageAva"));
    ListMe = new QListWidget(page);
    ListMe->setObjectName(QStringLiteral("ListMe"));
    ListMe->setGeometry(220, 10, FormWidth - 250, 250);
    ButtonAva1 = Button(page, "ButtonAva1", Phrase(ph::Update));
    ButtonAva1->setGeometry(10, 275, 200, 32);
    ButtonInfo = Button(page, "ButtonInfo", Phrase(ph::EditProfile));
    ButtonInfo->setGeometry(220, 275, 220, 32);
    // The own photo and profile are read only when logged in. The president's picture is loaded in
    // every case.
    connect(ButtonAva1, &QPushButton::clicked, this, [this] {
        if (m_account.LoggedIn()) {
            m_account.LoadOwnPhoto();
            m_account.ReadOwnProfile();
        }
        m_account.LoadPresident();
        DrawProfiles();
    });
    connect(ButtonInfo, &QPushButton::clicked, this, [this] {
        if (!m_account.LoggedIn())
            return;
        // The profile editor is modal; the lists are redrawn from the session after it closes.
        TFAcc2 profile(m_account, this);
        profile.exec();
        DrawProfiles();
    });
}

void TFAcc1::BuildPresidentTab(QWidget *page)
{
    Label(page, Phrase(ph::PresidentOfTheOrder), QRect(10, 4, FormWidth - 40, 26))
        ->setObjectName(QStringLiteral("LabelPresident"));
    ImagePresident = Label(page, QString(), QRect(10, 34, 200, 250));
    ImagePresident->setObjectName(QStringLiteral("ImagePresident"));
    ListPresident = new QListWidget(page);
    ListPresident->setObjectName(QStringLiteral("ListPresident"));
    ListPresident->setGeometry(220, 34, FormWidth - 250, 250);
    LabelCopied = Label(page, QString(), QRect(220, 292, FormWidth - 250, 24));
    // Row -1 (no current row) gives a null item, which ListPresidentClick ignores.
    connect(ListPresident, &QListWidget::currentRowChanged, this, &TFAcc1::ListPresidentClick);
}

void TFAcc1::ShowAll()
{
    const TVyxUser &u = m_account.User;
    Edit1->setText(Text(u.Nick));
    Edit2->setText(Text(u.Pw));
    Edit4->setText(Shown(u.City));
    Edit5->setText(Shown(u.EMail));
    // The continent comes from Country2; combo row continent - 1, then its country list with the
    // stored index selected.
    const CountryPlace place = ParseCountryCode(u.Country2);
    ComboBox1->setCurrentIndex(place.continent - 1);
    FillCountryCombo(ComboBox2, place.continent, place.index);
    // Only 'W' selects the second item; any other sex character shows the first.
    ComboBox3->setCurrentIndex(u.Sex == 'W' ? 1 : 0);
    LabelDate->setText(Phrase(ph::RegistrationDate) + Text(u.DateR));
    // A negative member count means it is not known and shows as "?".
    LabelMembers->setText(Phrase(ph::ClubMembers) + (m_account.ClubMembers < 0 ? QStringLiteral("?")
                                                                               : QString::number(m_account.ClubMembers)));
    // EnableButtons runs before the draws. DrawStar reads AccountMode, and the rest read the
    // session's last reads.
    EnableButtons();
    DrawStar();
    DrawResults();
    DrawTopTen();
    DrawCurrency();
    DrawProfiles();
}

void TFAcc1::EnableButtons()
{
    const bool in = m_account.LoggedIn();
    const std::string nick = Bytes(Edit1->text()), pw = Bytes(Edit2->text());
    const std::string city = Bytes(Edit4->text()), mail = Bytes(Edit5->text());
    // Create needs signed-out state and a valid nick, password, city and e-mail. The login button
    // is enabled either to sign out or to log in with a valid nick and password.
    const bool nickOk = AccountInput::IsNick(nick), pwOk = AccountInput::IsPassword(pw);
    Button1->setEnabled(!in && nickOk && pwOk && AccountInput::IsCity(city) && AccountInput::IsEmail(mail));
    Button2->setEnabled(in || (nickOk && pwOk));
    Button2->setText(Phrase(in ? ph::SignOut : ph::LoginToAccount));
    Button3->setEnabled(m_account.CanSaveUserFile());
    Button4->setEnabled(m_account.UserFileExists);
    // Registering may switch the rating on at once; afterwards only a game start may.
    CheckBox2->setEnabled(m_forGame && (in || Button1->isEnabled()));
    // The box mirrors the session: checked only in mode 3, however it was clicked.
    CheckBox2->setChecked(m_account.AccountMode == 3);
    // While logged in, the nick and password cannot be edited.
    for (QLineEdit *edit : {Edit1, Edit2})
        edit->setReadOnly(in);
    ButtonVyxsAddUs->setEnabled(in);
    ButtonInfo->setEnabled(in);
}

void TFAcc1::TakeTypedUser()
{
    TVyxUser &u = m_account.User;
    u.Nick = Bytes(Edit1->text());
    u.Pw = Bytes(Edit2->text());
    u.City = Bytes(Edit4->text());
    u.EMail = Bytes(Edit5->text());
    const int continent = ComboBox1->currentIndex() + 1;
    // An empty country combo returns -1, which becomes 0.
    const int index = std::max(0, ComboBox2->currentIndex());
    u.Country2 = CountryCode(continent, index);
    // Country1 is the table's short name for the chosen country, so the two country fields always
    // agree.
    u.Country1 = CountryEntry(continent, index).shortName;
    u.Sex = ComboBox3->currentIndex() == 1 ? 'W' : 'M';
}

void TFAcc1::Button1Click()
{
    TakeTypedUser();
    TVyxUser &u = m_account.User;
    // Always "dd.mm.yyyy": a local format with blanks ("12 Dec 2026") would
    // split the login reply's space-separated tokens.
    u.DateR = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")).toStdString();
    // The reserved texts and numbers are reset before Register sends the user.
    u.R01 = u.R02 = u.R03 = "xxx";
    u.R04 = u.R05 = u.R06 = 0;
    const bool rating = CheckBox2->isChecked();
    switch (m_account.Register(rating)) {
    case RegisterResult::Created:
        Tell(Phrase(ph::AccountCreated));
        m_account.ReadClubMembers();
        // The rating is requested at login only when the box was checked and the dialog was opened
        // for a game.
        m_account.LogIn(rating && m_forGame);
        // An unchecked box drops mode 3 back to 2, even if login set it.
        if (!rating && m_account.AccountMode == 3)
            m_account.AccountMode = 2;
        // The place is read only when the statistics were read.
        if (m_account.ReadStatistics())
            m_account.ReadPlace();
        m_account.ReadOwnProfile();
        break;
    case RegisterResult::NickExists: Tell(Phrase(ph::NickTaken)); break;
    case RegisterResult::Failed: Tell(Phrase(ph::CouldNotCreateAccount)); break;
    }
    // ShowAll runs for every outcome, so the buttons and labels match the session.
    ShowAll();
}

void TFAcc1::Button2Click()
{
    // The same button signs out while logged in.
    if (m_account.LoggedIn()) {
        m_account.SignOut();
        ShowAll();
        return;
    }
    // The typed values go into the session first, because LogIn uses the session's User.
    TakeTypedUser();
    if (!m_account.LogIn(m_forGame)) {
        Tell(Phrase(ph::LoginFailed));
        ShowAll();
        return;
    }
    // Only the statistics result is checked; each tab shows the no-connection text for whatever
    // failed to arrive.
    if (m_account.ReadStatistics())
        m_account.ReadPlace();
    m_account.ReadClubMembers();
    m_account.ReadBalance();
    m_account.LoadOwnPhoto();
    m_account.ReadOwnProfile();
    m_account.LoadPresident();
    ShowAll();
}

void TFAcc1::Button3Click()
{
    // A folder that cannot be written keeps nothing: said, not hidden.
    if (!m_account.SaveUserFile())
        Tell(Phrase(ph::DiskWriteError));
    // Saving may change whether the delete button applies, so the buttons are re-checked.
    EnableButtons();
}

void TFAcc1::Button4Click()
{
    m_account.DeleteUserFile();
    EnableButtons();
}

void TFAcc1::CheckBox2Click(bool checked)
{
    // Signed out, the mode stays as it is. The next EnableButtons sets the box back from the mode.
    if (m_account.LoggedIn())
        m_account.AccountMode = checked ? 3 : 2;
    DrawStar();
}

void TFAcc1::ButtonVyxsAddUsClick()
{
    // The question reads, for nick "Ann" and 50: ReallyTransfer "Ann" 50 Vyxs?
    VyxsTransfer transfer(m_account, [this](const std::string &nick, int amount) {
        return Ask(Phrase(ph::ReallyTransfer) + QStringLiteral(" \"") + Text(nick) + QStringLiteral("\" ")
                   + QString::number(amount) + QLatin1Char(' ') + Phrase(ph::Vyxs) + QLatin1Char('?'));
    });
    switch (transfer.Run(Bytes(EditVyxsAddUs->text()), SpinVyxsAddUs->value())) {
    case TransferOutcome::NotEnoughVyxs: Tell(Phrase(ph::NotEnoughVyxs)); break;
    case TransferOutcome::EmptyTransfer: Tell(Phrase(ph::EmptyTransfer)); break;
    // A transfer the user declined shows no message.
    case TransferOutcome::Declined: break;
    case TransferOutcome::NoConnect: Tell(Phrase(ph::NoConnectBang)); break;
    case TransferOutcome::NoSuchMember: Tell(Phrase(ph::NoMemberWithNick)); break;
    case TransferOutcome::Done: Tell(Phrase(ph::TransferSuccessful)); break;
    }
    // The balance is redrawn whatever the outcome.
    DrawCurrency();
}

void TFAcc1::ListPresidentClick(int row)
{
    QListWidgetItem *item = ListPresident->item(row);
    if (!item)
        return;
    // The text after the label: what a member would want to paste.
    const QString line = item->text();
    // Example: "Skype: abc" copies "abc". A line with no ": " is copied whole.
    const int colon = line.indexOf(QStringLiteral(": "));
    QGuiApplication::clipboard()->setText(colon >= 0 ? line.mid(colon + 2) : line);
    LabelCopied->setText(Phrase(ph::CopiedToClipboard));
}

void TFAcc1::DrawStar()
{
    // A five-pointed star that turns slowly, coloured by AccountMode.
    const int mode = std::clamp(m_account.AccountMode, 1, 3);
    const QColor colours[] = {QColor(220, 30, 30), QColor(240, 200, 0), QColor(30, 180, 50)};
    QPixmap pixmap(48, 48);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath star;
    const double turn = m_starFrame * 0.06;
    // Ten points alternate between radius 22 and radius 9, 36° apart. They start at the top (−π/2)
    // plus the current turn and are centred on (24, 24).
    for (int k = 0; k < 10; ++k) {
        const double r = k % 2 ? 9.0 : 22.0;
        const double a = turn + k * M_PI / 5 - M_PI / 2;
        const QPointF point(24 + r * std::cos(a), 24 + r * std::sin(a));
        k == 0 ? star.moveTo(point) : star.lineTo(point);
    }
    star.closeSubpath();
    p.setPen(QPen(colours[mode - 1].darker(160), 1.5));
    p.setBrush(colours[mode - 1]);
    p.drawPath(star);
    Star->setPixmap(pixmap);
    // Picks word mode - 1 of the three; mode 2 gives "StarY0".
    Star->setToolTip(QStringLiteral("StarR0 StarY0 StarG0").section(QLatin1Char(' '), mode - 1, mode - 1));
}

void TFAcc1::DrawResults()
{
    const bool purple = DialogLook::IsPurple();
    const TVyxGame &g = m_account.Game;
    QString html = QStringLiteral("<h3>%1</h3>").arg(Phrase(ph::InformationAboutYourGames).toHtmlEscaped());
    // Signed out, or without statistics, the tab shows only the heading and the no-connection
    // text.
    if (!m_account.LoggedIn() || !m_account.StatsRead) {
        html += QStringLiteral("<p style='color:%1; font-size:20px'><b>%2</b></p>")
                    .arg(purple ? QStringLiteral("#ffff00") : QStringLiteral("#a00000"), Phrase(ph::NoConnect));
        ImageResults->setText(html);
        return;
    }
    // Names and values are HTML-escaped, so a nick with "<" shows as typed.
    const auto row = [](const QString &name, const QString &value) {
        return QStringLiteral("<tr><td>%1</td><td style='padding-left:24px'><b>%2</b></td></tr>")
            .arg(name.toHtmlEscaped(), value.toHtmlEscaped());
    };
    html += QStringLiteral("<table>");
    html += row(Phrase(ph::GameName), Phrase(ph::ProductName));
    html += row(Phrase(ph::Player), Text(m_account.User.Nick));
    html += row(Phrase(ph::Rating), QString::number(g.Rating, 'f', 2));
    // The place shows "-" until the place read succeeds.
    html += row(Phrase(ph::Place), m_account.PlaceRead ? QString::number(g.Place) : QStringLiteral("-"));
    html += row(Phrase(ph::PlayedGames), QString::number(g.Kon));
    html += row(Phrase(ph::MyBestScore), QString::number(g.Best));
    html += row(Phrase(ph::PlayedCycles), QString::number(g.Sessions));
    // KonL counts games played in the cycle, so KonL 0 shows "1 / 20": the deal being played.
    html += row(Phrase(ph::CurrentDeal), QStringLiteral("%1 / 20").arg(g.KonL + 1));
    html += row(Phrase(ph::CurrentScore), QString::number(g.Score));
    html += QStringLiteral("</table>");
    ImageResults->setText(html);
}

void TFAcc1::DrawTopTen()
{
    const bool purple = DialogLook::IsPurple();
    // The pixmap takes the label's size at call time; ApplyLook redraws after layout.
    QPixmap pixmap(ImageTop->size());
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    QFont font = DialogLook::Font("serif", 14, true);
    p.setFont(font);
    p.setPen(purple ? QColor(255, 255, 0) : QColor(128, 0, 0));
    p.drawText(QRect(0, 0, pixmap.width(), 24), Qt::AlignCenter, Phrase(ph::Top10BestRated));
    if (!m_account.Top10Read) {
        p.drawText(QRect(0, 120, pixmap.width(), 30), Qt::AlignCenter, Phrase(ph::NoConnect));
        ImageTop->setPixmap(pixmap);
        return;
    }
    font.setBold(false);
    p.setFont(font);
    p.setPen(purple ? QColor(255, 255, 200) : QColor(0, 0, 96));
    for (int k = 0; k < 10; ++k) {
        const TVyxTop10 &line = m_account.Top10[std::size_t(k)];
        // Empty or "#" lines are skipped but keep their slot, so each shown line keeps its number
        // k + 1.
        if (line.Nick.empty() || line.Nick == "#")
            continue;
        // Rows stand 28 px apart from y 30; the tenth ends at 30 + 9·28 + 24 = 306.
        const int y = 30 + k * 28;
        p.drawText(QRect(0, y, 28, 24), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("%1.").arg(k + 1));
        p.drawText(QRect(34, y, 130, 24), Qt::AlignVCenter, Text(line.Nick));
        p.drawImage(QPoint(168, y + 4), SexPicture(std::string(1, line.Sex)));
        p.drawImage(QPoint(192, y + 5), FlagPicture(line.Country));
        p.drawText(QRect(220, y, 150, 24), Qt::AlignVCenter, CountryDisplayName(line.Country));
        p.drawText(QRect(372, y, 110, 24), Qt::AlignVCenter, Shown(line.City));
        p.drawText(QRect(482, y, 68, 24), Qt::AlignRight | Qt::AlignVCenter, QString::number(line.Rating, 'f', 2));
    }
    ImageTop->setPixmap(pixmap);
}

void TFAcc1::DrawCurrency()
{
    const bool in = m_account.LoggedIn();
    // The balance is the user's R04.
    LabelBalance->setText(in ? Phrase(ph::YourBalance) + QString::number(m_account.User.R04) + QLatin1Char(' ')
                                   + Phrase(ph::Vyxs)
                             : Phrase(ph::NoConnect));
    QFont font = DialogLook::Font("serif", 20, true);
    LabelBalance->setFont(font);
}

void TFAcc1::DrawProfiles()
{
    ImageAva->setPixmap(PhotoOrFrame(m_account.OwnPhoto, m_account.OwnPhotoLoaded, ImageAva->size()));
    ListMe->clear();
    if (m_account.LoggedIn())
        ListMe->addItems(ProfileLines(m_account.User.Info));
    ImagePresident->setPixmap(
        PhotoOrFrame(m_account.PresidentPhoto, m_account.PresidentPhotoLoaded, ImagePresident->size()));
    ListPresident->clear();
    // The president is the first line of the top ten.
    const std::string &president = m_account.Top10[0].Nick;
    if (!president.empty())
        ListPresident->addItem(Phrase(ph::Nick) + QStringLiteral(": ") + Text(president));
    // The president's profile lines are added even when no nick line was.
    ListPresident->addItems(ProfileLines(m_account.PresidentInfo));
}

void TFAcc1::Tell(const QString &message)
{
    // With Inform cleared, messages are not shown.
    if (Inform)
        Inform(message);
}

void TFAcc1::showEvent(QShowEvent *event)
{
    // ApplyLook runs before the base showEvent, so the geometry is set before the window first
    // appears.
    ApplyLook();
    QDialog::showEvent(event);
}

void TFAcc1::ApplyLook()
{
    DialogLookParts parts;
    parts.title = Phrase(ph::MyAccount);
    parts.decorWord = QStringLiteral("Account");
    parts.ribbonPicture = QStringLiteral("GFormAcc"); // none in the pack: the title is drawn
    parts.windowPicture = QStringLiteral("GFormAcc");
    parts.iconStrip = QStringLiteral("GIcon48Acc");
    parts.iconFrames = 12;
    parts.iconAt = QPoint(12, 5);
    parts.ribbonOffset = QPoint(-20, -5);
    parts.headerWidth = FormWidth - 10;
    parts.width = FormWidth;
    // One window height per entry. The purple look's top is fixed at 56; other looks use their
    // header height plus 4.
    parts.heights = {PageHeight + 110, PageHeight + 126, PageHeight + 152, PageHeight + 110};
    QList<QPushButton *> buttons{Button1, Button2, Button3, Button4, ButtonRef2, ButtonRef3,
                                ButtonRef4, ButtonVyxsAddUs, ButtonAva1, ButtonInfo, ButtonClose};
    DialogLook::Apply(this, Image0, buttons, parts);
    const Look look = DialogLook::Current();
    const bool purple = look == Look::Purple;
    const int top = purple ? 56 : parts.headerHeights[std::size_t(int(look) - 1)] + 4;
    // The star sits 56 px from the right edge and is raised above the window picture drawn by
    // Apply.
    Star->setGeometry(width() - 56, 4, 48, 48);
    Star->raise();
    // The purple look has no header picture: its title is written on the window.
    m_title->setVisible(purple);
    m_title->setGeometry(64, 6, width() - 128, 44); // centred, clear of the icon
    m_title->setFont(DialogLook::Font("decor", 30, true));
    PageControl1->setGeometry(8, top, width() - 16, PageHeight);
    ButtonClose->setGeometry((width() - 160) / 2, height() - 44, 160, 34);
    const QColor text = purple ? QColor(255, 255, 0) : QColor(128, 0, 0);
    const QColor page = purple ? QColor(60, 0, 70) : QColor(236, 233, 216);
    // %1 is the page background, %2 the border, %3 the label text, %4 the list background and %5
    // the list text.
    PageControl1->setStyleSheet(
        QStringLiteral("QTabWidget::pane { background: %1; border: 1px solid %2; }"
                       " QTabWidget > QWidget > QWidget { background: %1; }"
                       " QLabel, QCheckBox { color: %3; }"
                       " QListWidget { background: %4; color: %5; }"
                       " QTabBar::tab { padding: 4px 8px; }")
            .arg(page.name(), text.name(), text.name(), purple ? QStringLiteral("#28002e") : QStringLiteral("#ffffff"),
                 purple ? QStringLiteral("#ffffc8") : QStringLiteral("#000060")));
    ImageResults->setFont(DialogLook::Font("serif", 15));
    // Without auto-fill the pages would not paint the background the style sheet gives them.
    for (int k = 0; k < PageControl1->count(); ++k)
        PageControl1->widget(k)->setAutoFillBackground(true);
    // Colours and the top-ten pixmap size depend on the look, so these are redrawn here.
    DrawTopTen();
    DrawResults();
    DrawCurrency();
    // The star turns only once the dialog is shown; start() restarts the timer if it is already
    // running.
    TimerStar->start();
}

} // namespace halvane
