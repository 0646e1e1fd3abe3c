/*
 * The main window. FormCreate builds every control, then the window moves between three states
 * told apart by SplashShown and MenuShown: the splash, the menu, and a game (both false), where
 * the table and the game flow use the controls. Start-up work that needs the window on screen runs
 * once, queued from the first paint: MenuRecords::StartUp, then the chat, the account login, size,
 * cursors, music and radio. Records and dialogs go through a MenuRecords over the session, and
 * settings changes come back through a listener on the settings owner. Timer1 (20 ms) drives the
 * splash counter and the menu surroundings; Timer2 (55 ms) keeps the menu tune going.
 */
#include "TForm1.h"

#include "AccountRecords.h"
#include "ChatNewsMenu.h"
#include "HelpPages.h"
#include "InfoFigureSource.h"
#include "TFormAbout.h"
#include "MemberCaption.h"
#include "MenuRecords.h"
#include "WorldRecords.h"
#include "TableBalloons.h"
#include "extras/DeskCalendar.h"
#include "extras/GifRecorder.h"
#include "extras/MenuRadio.h"
#include "extras/MenuSongButtons.h"
#include "extras/SongPlayer.h"
#include "extras/RadioSet.h"
#include "extras/TFormAdv.h"
#include "extras/TFormRadio.h"
#include "extras/TFormThank.h"
#include "online/ChatNews.h"
#include "online/ServiceHost.h"
#include "platform/PackNames.h"
#include "platform/UrlDownload.h"
#include "table/Attention.h"
#include "online/AccountSession.h"
#include "online/client/ServiceClient.h"
#include "online/dialogs/TFAcc1.h"
#include "platform/ResourceRegistry.h"
#include "settings/Settings.h"
#include "platform/sound/MusicPlayer.h"
#include "table/CardImages.h"
#include "table/QuestionBox.h"
#include "table/TextDrawing.h"
#include "table/LanguagePictures.h"
#include "records/ClubStartupCheck.h"
#include "table/Dictionary.h"
#include "table/DigitalClock.h"
#include "table/FontSlots.h"
#include "table/GameTable.h"
#include "table/MenuGifPictures.h"
#include "table/MenuSurroundings.h"
#include "table/OwnCursors.h"
#include "table/PackTableArt.h"
#include "table/TableGeometry.h"
#include "table/ImageControl.h"
#include "table/ScaleState.h"
#include "table/TVyxCardsButton.h"
#include "table/TouchEffect.h"
#include "platform/InputBlocker.h"
#include "table/WavePlayer.h"
#include "table/WindowSize.h"
#include "records/ApplyCursors.h"
#include "records/TFormOptions.h"
#include "table/phrases/LanPhrases.h"
#include "table/phrases/MainWindowPhrases.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QScreen>
#include <QTime>

namespace halvane {

namespace {
// Drawn on the splash and passed to the About dialog.
constexpr const char *VersionText = "V 5.7f";
const QColor Silver(0xC0, 0xC0, 0xC0);

// Stretches design coordinates by the current scale, rounding to the nearest pixel; with scaleX
// 1.5, x 180 becomes 270.
int StretchX(int x) { return int(std::lround(x * CurrentScale().scaleX)); }
int StretchY(int y) { return int(std::lround(y * CurrentScale().scaleY)); }
} // namespace

// This constructor gives the window its own session and service slot; the other one borrows both
// from the program context.
TForm1::TForm1(const QString &programFolder, QWidget *parent)
    : QWidget(parent), m_ownSession(std::make_unique<GameSession>()), m_session(*m_ownSession),
      m_ownService(std::make_unique<ServiceSlot>()), m_service(*m_ownService), m_settings(CurrentSettingsOwner())
{
    // Made absolute and ended with a slash, because file names are appended directly (as with
    // "History").
    ProgramFolder = QDir(programFolder).absolutePath();
    if (!ProgramFolder.endsWith(QLatin1Char('/')))
        ProgramFolder += QLatin1Char('/');
    FormCreate();
}

TForm1::TForm1(const QString &programFolder, ProgramContext &context, GameSession &session, QWidget *parent)
    : QWidget(parent), m_session(session), m_service(context.Part<ServiceSlot>()),
      m_settings(context.Part<SettingsOwner>())
{
    ProgramFolder = QDir(programFolder).absolutePath();
    if (!ProgramFolder.endsWith(QLatin1Char('/')))
        ProgramFolder += QLatin1Char('/');
    FormCreate();
}

TForm1::~TForm1()
{
    // The listener is removed so the settings owner no longer calls this window once it is gone.
    m_settings.Forget(m_settingsListener);
}

void TForm1::SettingsChanged(SettingsChange what)
{
    switch (what) {
    case SettingsChange::Language: ApplyLanguage(); break;
    case SettingsChange::WindowSize: ApplyWindowSize(); break;
    case SettingsChange::FontSlots: RefreshMenuLook(); break;
    case SettingsChange::Music: MusicSettingChanged(); break;
    case SettingsChange::Cursors: ApplyCursors(); break;
    case SettingsChange::Buttons: ApplyButtonStyle(); break;
    case SettingsChange::Design:
        LoadBackground(PurpleDesignChosen());
        RefreshMenuLook();
        break;
    case SettingsChange::RadioList:
        // The test covers a radio-list change that comes before FormCreate has made the radio.
        if (Radio)
            Radio->InitRadio(CurrentSettings().RadioListFromServer);
        break;
    // Both changes reread the club file in use and then rebuild the member captions.
    case SettingsChange::NetGame: // the banner and the club list of the other kind of game
    case SettingsChange::MenuDisplayMode:
        m_records->RefreshMenu();
        BuildMemberButtons();
        break;
    }
}

void TForm1::FormCreate()
{
    // The records and the settings listener are set up before any control exists.
    m_records = std::make_unique<MenuRecords>(*this, m_session);
    m_settingsListener = m_settings.Listen([this](SettingsChange what) { SettingsChanged(what); });
    setWindowTitle(Phrase(ph::ProductName));
    move(0, 0);
    // The 760 by 500 base size; ApplyWindowSize sets the scaled size later.
    setFixedSize(760, 500);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Silver);
    setPalette(pal);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);

    Image1 = new ImageControl(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->resizePicture(QSize(760, 500), Silver);
    connect(Image1, &ImageControl::clicked, this, &TForm1::Image1Click);

    // Each named image starts hidden; the menu or the table shows the ones it uses.
    auto makeImage = [this](const char *name) {
        auto *image = new ImageControl(this);
        image->setObjectName(QString::fromLatin1(name));
        image->hide();
        return image;
    };
    ImCaption = makeImage("ImCaption");
    ImElite = makeImage("ImElite");
    ImTitle = makeImage("ImTitle");
    ImageKoloda = makeImage("ImageKoloda");
    ImageStol = makeImage("ImageStol");
    ImageKon = makeImage("ImageKon");
    ImageHelp = makeImage("ImageHelp");
    ImageSvLeft = makeImage("ImageSvLeft");
    ImageSvRight = makeImage("ImageSvRight");
    // The arrays are indexed 1..4; index 0 is not filled.
    for (int k = 1; k <= 4; ++k) {
        ImageCards[k] = makeImage(qPrintable(QStringLiteral("ImageCards%1").arg(k)));
        ImageTab[k] = makeImage(qPrintable(QStringLiteral("ImageTab%1").arg(k)));
        ImageSay[k] = makeImage(qPrintable(QStringLiteral("ImageSay%1").arg(k)));
    }
    m_tableBalloons = new TableBalloons(*this);

    // Buttons 1..11. Buttons 7 and 8 get no click handler here; they go to the table through
    // tableControls.
    for (int k = 1; k <= 11; ++k) {
        auto *b = new TVyxCardsButton(this);
        b->setObjectName(QStringLiteral("Button%1").arg(k));
        b->setFocusPolicy(Qt::NoFocus);
        b->hide();
        Buttons[k] = b;
    }
    BMode = new TVyxCardsButton(this);
    BMode->setObjectName(QStringLiteral("BMode"));
    BMode->hide();
    BHistory = new TVyxCardsButton(this);
    BHistory->setObjectName(QStringLiteral("BHistory"));
    BHistory->hide();
    for (int k = 1; k <= 4; ++k) {
        auto *p = new QLabel(this);
        p->setObjectName(QStringLiteral("Panel%1").arg(k));
        p->setAlignment(Qt::AlignCenter);
        p->hide();
        Panels[k] = p;
    }
    Buttons[9]->setToolTip(QStringLiteral("20"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // Matches LanPlay::ChatLength, so typed lines are never cut when sent.
    Edit1->setMaxLength(15);
    Edit1->hide();
    BitBtn1 = new QPushButton(this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setFocusPolicy(Qt::StrongFocus);
    BitBtn1->setText(QStringLiteral(">"));
    BitBtn1->hide();
    // The touch effect is attached only to the buttons that exist at this point.
    for (TVyxCardsButton *b : findChildren<TVyxCardsButton *>())
        TouchEffect::Attach(b);
    // Closing asks a question; during a wait that drops input it asks after the wait.
    InputBlocker::HoldClosesOf(this);

    connect(Buttons[1], &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Buttons[2], &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Buttons[3], &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Buttons[4], &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(Buttons[5], &QPushButton::clicked, this, &TForm1::Button5Click);
    connect(Buttons[6], &QPushButton::clicked, this, &TForm1::Button6Click);
    connect(Buttons[9], &QPushButton::clicked, this, &TForm1::Button9Click);
    connect(Buttons[10], &QPushButton::clicked, this, &TForm1::Button10Click);
    connect(Buttons[11], &QPushButton::clicked, this, &TForm1::Button11Click);
    connect(BMode, &QPushButton::clicked, this, &TForm1::BModeClick);
    connect(BHistory, &QPushButton::clicked, this, &TForm1::BHistoryClick);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // A null slot leaves the action unconnected.
    auto addItem = [this](const char *name, void (TForm1::*slot)()) {
        QAction *a = PopupMenu1->addAction(QString());
        a->setObjectName(QString::fromLatin1(name));
        if (slot)
            connect(a, &QAction::triggered, this, slot);
        return a;
    };
    GenCount = addItem("GenCount", &TForm1::GenCountClick);
    Quit = addItem("Quit", &TForm1::QuitClick);
    ChangeName = addItem("ChangeName", &TForm1::ChangeNameClick);
    PopupMenu1->addSeparator();
    MSpeed = addItem("MSpeed", &TForm1::MSpeedClick);
    MConv = addItem("MConv", &TForm1::MConvClick);
    MRadio = addItem("MRadio", &TForm1::MRadioClick);
    MChat = addItem("MChat", &TForm1::MChatClick);
    PopupMenu1->addSeparator();
    Help = addItem("Help", &TForm1::HelpClick);
    Book = addItem("Book", &TForm1::BookClick);
    About = addItem("About", &TForm1::AboutClick);
    // The game-only items stay disabled until StartGameFor; radio and chat stay disabled until the
    // splash is left.
    Quit->setEnabled(false);
    GenCount->setEnabled(false);
    ChangeName->setEnabled(false);
    MRadio->setEnabled(false);
    MChat->setEnabled(false);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(20);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(55);
    connect(Timer2, &QTimer::timeout, this, &TForm1::Timer2Timer);

    m_tableArt = std::make_unique<PackTableArt>();
    m_cursors = std::make_unique<OwnCursors>(this);
    // The cursors are loaded before the menu surroundings receive them.
    m_cursors->Load();
    m_cursors->apply(this, CursorRole::Arrow);
    MenuDecor::Controls decor;
    decor.window = this;
    decor.background = Image1;
    decor.caption = ImCaption;
    decor.banner = ImElite;
    decor.title = ImTitle;
    for (int k = 1; k <= 4; ++k)
        decor.panels[size_t(k)] = Panels[size_t(k)];
    m_menuSurroundings = std::make_unique<MenuSurroundings>(decor, *m_tableArt, m_cursors.get());
    // The information counter's figures come from the service in the background.
    InfoFigures = new InfoFigureSource([this] { return service(); }, this);
    // The figures are wanted only while the menu and the digital clock are both shown.
    InfoFigures->setWanted([this] { return MenuShown && DigitalClock::Shown(); });
    m_menuSurroundings->setFigures([this] { return InfoFigures->figures(); });
    Calendar = new DeskCalendar(this);
    Calendar->setBackground([this]() -> const QImage & { return Image1->picture(); });
    Calendar->setMenuShown([this] { return MenuShown; });
    Recorder = new GifRecorder(this, ProgramFolder);
    // The radio's files live in the folder above the program's.
    Radio = new RadioSet(QDir(ProgramFolder).absoluteFilePath(QStringLiteral("..")), this);
    // The download callback keeps only the success flag of the result.
    Radio->setDownload([](const QString &url, const QString &target) { return DownloadUrlToFile(url, target).ok; },
                       QStringLiteral("http://") + ServiceHost() + QStringLiteral("/downloads/zazer/cards/VyxRadio.rad"));
    RadioPicture = new MenuRadio(this, *Radio);
    RadioPicture->setBackground([this]() -> const QImage & { return Image1->picture(); });
    RadioPicture->setOpenDialog([this] { MRadioClick(); });
    // The places are computed at each call from the buttons' current geometry, so they follow any
    // later layout or resize.
    RadioPicture->setPlaces([this] {
        MenuRadio::Places places;
        places.gifRight = MenuGifPictures::FirstPos().x() + MenuGifPictures::Width;
        places.button6 = Buttons[6]->geometry();
        places.button5 = Buttons[5]->geometry();
        places.clientHeight = height();
        return places;
    });

    // The chat and news files live in the folder above the program's, shared
    // with the maker's other games.
    Chat = new ChatNews(QDir(ProgramFolder).absoluteFilePath(QStringLiteral("..")), this);
    Chat->setMenuShown([this] { return MenuShown; });
    ChatMenu = new ChatNewsMenu(*this, *Chat);
    Songs = new SongPlayer(this);
    SongButtons = new MenuSongButtons(this, *Songs);
    SongButtons->setBackground([this]() -> const QImage & { return Image1->picture(); });
    SongButtons->setSplashShown([this] { return SplashShown; });
    // A song and the menu tune do not sound together: the tune rests while a
    // song plays (the radio and a song may).
    connect(Songs, &SongPlayer::changed, this, [this] {
        if (Songs->pl().Play && m_music && m_music->IsPlaying())
            m_music->Stop();
    });
    // The store link counts as known only when a service exists and its configuration holds a
    // non-empty link.
    m_menuSurroundings->setStoreLinkKnown([this] { return service() && !service()->config().StoreLink.empty(); });

    // A new window starts outside account play and outside tournaments.
    m_session.AccountMode = 1;
    m_session.TournamentGame = false;
    // The default welcome goes to the records; setting m_welcome replaces it.
    m_welcome = [this](int slot) { return m_records->Welcome(slot); };
    // Every abandoned game, whether by quitting, interruption or closing, reaches the records
    // through this one connection.
    connect(this, &TForm1::gameAbandoned, this, [this](int slot) { m_records->Abandon(slot); });
    ApplyLanguage();
    // The splash is drawn before any settings are read; FirstPaint draws it again once they are.
    DrawSplash();
    Timer1->start();
    Timer2->start();
}

void TForm1::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    // The flag lets only the first paint queue the work. The queued call runs after this paint has
    // returned.
    if (!m_firstPaintDone) {
        m_firstPaintDone = true;
        // The one-time start-up work runs after the window is on the screen.
        QMetaObject::invokeMethod(this, &TForm1::FirstPaint, Qt::QueuedConnection);
    }
}

void TForm1::FirstPaint()
{
    // When the start-up check fails, nothing else is prepared and the owner is told through
    // startupFailed.
    if (!m_records->StartUp()) {
        emit startupFailed();
        return;
    }
    // The chat gets the service only now, because StartUp has just created the client.
    Chat->setService(service());
    Chat->ReadChatFile();
    WorldRecords::SendInstallReport(*this);
    AccountRecords::AutoLogin(*this);
    ApplyWindowSize();
    ApplyButtonStyle();
    ApplyCursors();
    // Language and splash are applied again because the settings read in StartUp may differ from
    // the defaults used at construction.
    ApplyLanguage();
    DrawSplash();
    CreateSongPlayer();
    PrepareMusic();
    Radio->InitRadio(CurrentSettings().RadioListFromServer);
    // The radio picture is drawn now only if the menu is already up; otherwise ShowMainMenu draws
    // it.
    if (MenuShown)
        RadioPicture->DrawRadioPicture();
    InfoFigures->start();
}

void TForm1::ApplyWindowSize()
{
    Settings &settings = CurrentSettings();
    const QScreen *display = screen();
    // A size the screen cannot hold (the settings came from a larger screen)
    // gives the small window, as the options dialog would offer.
    if (display && !TFormOptions::WindowSizeChoices(display->size()).contains(settings.WindowSize))
        settings.WindowSize = 1;
    // The frame's own size, known once the window manager has framed the window.
    const QSize frame = isVisible() ? frameGeometry().size() - size() : QSize(0, 0);
    QRect area;
    // Only size 2 takes the screen's available area minus the frame; every other size passes an
    // empty rectangle.
    if (settings.WindowSize == 2 && display) {
        area = display->availableGeometry();
        area.setSize(area.size() - frame);
    }
    halvane::ApplyWindowSize(PurpleDesignChosen(), area);
    const ScaleState &scale = CurrentScale();
    // The window is fixed to the client size the scale state computed.
    setFixedSize(scale.clientWidth, scale.clientHeight);
    // The large window is moved to the corner of the available area; other sizes are centred by
    // ShowMainMenu.
    if (scale.windowSize == 2 && !area.isEmpty())
        move(area.topLeft());
    Image1->setGeometry(rect());
    Image1->resizePicture(size(), Silver);
    LayOutChatControls();
    // The current screen is redrawn at the new size: the splash, or else the menu if it is shown.
    if (SplashShown)
        DrawSplash();
    else if (MenuShown)
        ShowMainMenu();
}

void TForm1::ApplyButtonStyle()
{
    const bool nuvo = CurrentSettings().NewButtons;
    // Every TVyxCardsButton child takes the style, table buttons included.
    for (TVyxCardsButton *b : findChildren<TVyxCardsButton *>()) {
        b->Nuvo = nuvo;
        b->update();
    }
    if (MenuShown)
        m_menuSurroundings->Show(m_session.NetGame());
}

void TForm1::ApplyCursors()
{
    m_cursors->refresh();
    halvane::ApplyCursors(*m_cursors, this);
}

void TForm1::RefreshMenuLook()
{
    if (MenuShown)
        ShowMainMenu();
    else if (SplashShown)
        DrawSplash();
}

void TForm1::ApplyLanguage(bool optionsDialogToo)
{
    setWindowTitle(Phrase(ph::ProductName));
    Buttons[6]->setText(Phrase(ph::NewPlayer));
    Buttons[9]->setText(Phrase(ph::TopTen));
    Buttons[10]->setText(Phrase(ph::Options));
    Buttons[11]->setText(Phrase(ph::Exit));
    BMode->setText(Phrase(ph::Mode));
    BHistory->setText(Phrase(ph::History));
    // The header is refitted because its text and width depend on the language.
    FitClubHeader();
    GenCount->setText(Phrase(ph::GeneralScore));
    Quit->setText(Phrase(ph::ExitToMenu));
    ChangeName->setText(Phrase(ph::ChangeName));
    MSpeed->setText(Phrase(ph::Speed));
    MConv->setText(Phrase(ph::Convention));
    Help->setText(Phrase(ph::Help));
    Book->setText(Phrase(ph::Comment));
    About->setText(Phrase(ph::About));
    MRadio->setText(Phrase(ph::Radio));
    MChat->setText(Phrase(ph::Chat));
    // Member captions are rebuilt only while the menu shows; otherwise ShowMainMenu builds them.
    if (MenuShown)
        BuildMemberButtons();
    ApplyLanguagePictures();
    // The options dialog's captions change only when asked for and when a captioner is set.
    if (optionsDialogToo && m_optionsCaptioner)
        m_optionsCaptioner();
}

// The menu's caption and play-mode banner carry lettering in the language
// (Japanese and Korean use the English ones); the splash shows neither.
void TForm1::ApplyLanguagePictures()
{
    // Outside the menu nothing is redrawn; the pictures are drawn when the menu next shows.
    if (MenuShown) {
        m_menuSurroundings->Show(m_session.NetGame());
        Calendar->ShowCalendar();
    }
}

// The song player fetches its playlist from the service host and prepares a
// song without starting it.
void TForm1::CreateSongPlayer()
{
    // Without a service no fetch is set, yet the player is still created with the playlist
    // address.
    if (ServiceClient *client = service()) {
        Songs->setFetch([this, client](const QString &url, std::function<void(std::optional<QByteArray>)> done) {
            // The reply is capped at the client's maxReplyBytes. A failed transfer gives nullopt,
            // and each transfer is deleted after its result has been handed on.
            ServiceTransfer *transfer = client->get(url, client->options().maxReplyBytes);
            connect(transfer, &ServiceTransfer::finished, this, [transfer, done] {
                const TransferResult &result = transfer->result();
                done(result.ok() ? std::optional<QByteArray>(result.body) : std::nullopt);
                transfer->deleteLater();
            });
        });
    }
    Songs->CreatePlayer(QStringLiteral("http://") + ServiceHost() + QStringLiteral("/musik/"));
}

// The menu tune is loaded once, at the first paint, and plays when music is on.
void TForm1::PrepareMusic()
{
    // Without a music player nothing is loaded or played.
    if (!m_music)
        return;
    // The tune is loaded only the first time; later calls just start it.
    if (!m_music->IsLoaded())
        m_music->Load(ResourceRegistry::instance().data(ResourceType::Midi, QStringLiteral("MenuTune")));
    if (CurrentSettings().MusicOn)
        m_music->Play();
}

void TForm1::MusicSettingChanged()
{
    if (!m_music)
        return;
    // Switching music on starts the tune only on the splash or the menu, never during a game.
    if (!CurrentSettings().MusicOn)
        m_music->Stop();
    else if (SplashShown || MenuShown)
        m_music->Play();
}

QFont TForm1::menuFont() const
{
    const ScaleState &s = CurrentScale();
    // Larger windows shrink the font to 0.9 of the scaled height, down to 6 pixels at least; a
    // height of 20 at scaleFactor 1.5 gives 27 pixels.
    const double k = s.windowSize == 1 ? 1.0 : 0.9;
    QFont font(QString::fromStdString(CurrentFontSlots()[0].name));
    font.setBold(true);
    font.setPixelSize(std::max(6, int(std::lround(FontHeight(20, "decor") * s.scaleFactor * k))));
    return font;
}

void TForm1::DrawSplash()
{
    QImage &pic = Image1->picture();
    QPainter p(&pic);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0, 0, pic.width(), pic.height());
    // A radial felt gradient whose radius is 0.7 of the picture width.
    QRadialGradient felt(r.center(), r.width() * 0.7);
    felt.setColorAt(0, QColor(28, 120, 64));
    felt.setColorAt(1, QColor(8, 52, 28));
    p.fillRect(r, felt);

    // A fan of four cards, one per suit, drawn as white cards with their symbols.
    const QString suits = QStringLiteral("\u2663\u2666\u2660\u2665");
    // Each card is rotated about a pivot at 78% of the height: -27, -9, 9 and 27 degrees. The
    // cards lie 70 to 170 pixels above the pivot.
    for (int i = 0; i < 4; ++i) {
        p.save();
        p.translate(r.center().x(), r.height() * 0.78);
        p.rotate(-27 + i * 18);
        QRectF card(-36, -170, 72, 100);
        p.setPen(QPen(QColor(60, 60, 60), 1.2));
        p.setBrush(QColor(252, 250, 240));
        p.drawRoundedRect(card, 7, 7);
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(44);
        p.setFont(f);
        // Odd indices, the diamond and the heart, are drawn red; the other two are black.
        p.setPen(i % 2 ? QColor(190, 20, 30) : QColor(20, 20, 20));
        p.drawText(card, Qt::AlignCenter, suits.mid(i, 1));
        // The corner index stays in sight where the next card covers the middle.
        f.setPixelSize(18);
        p.setFont(f);
        p.drawText(card.adjusted(5, 3, 0, 0), Qt::AlignLeft | Qt::AlignTop, suits.mid(i, 1));
        p.restore();
    }

    QFont title(QString::fromStdString(CurrentFontSlots()[0].name));
    title.setBold(true);
    title.setPixelSize(int(r.height() * 0.16));
    p.setFont(title);
    const QRectF titleRect(0, r.height() * 0.08, r.width(), r.height() * 0.22);
    // A translucent black copy offset by 3 pixels gives the title its shadow under the gold text.
    p.setPen(QColor(0, 0, 0, 150));
    p.drawText(titleRect.translated(3, 3), Qt::AlignCenter, Phrase(ph::ProductName));
    p.setPen(QColor(250, 215, 90));
    p.drawText(titleRect, Qt::AlignCenter, Phrase(ph::ProductName));

    QFont small(QString::fromStdString(CurrentFontSlots()[1].name));
    small.setPixelSize(int(r.height() * 0.036));
    p.setFont(small);
    p.setPen(QColor(235, 235, 220));
    // The version is right-aligned 12 pixels from the edge, in the bottom tenth of the picture.
    p.drawText(QRectF(0, r.height() * 0.9, r.width() - 12, r.height() * 0.08), Qt::AlignRight | Qt::AlignVCenter,
               QString::fromLatin1(VersionText));
    Image1->update();
}

void TForm1::DrawMenu()
{
    QImage &pic = Image1->picture();
    QPainter p(&pic);
    const QRectF r(0, 0, pic.width(), pic.height());
    QImage menuPicture;
    // The menu picture resource is read on every draw.
    menuPicture.loadFromData(ResourceRegistry::instance().data(ResourceType::RcData, QStringLiteral("PngMenu1")));
    // The purple design's picture comes first, then the built-in menu picture, and a drawn
    // gradient with a frame only when that picture cannot be loaded.
    if (PurpleMenu()) {
        // The purple design's own picture from the decor pack.
        p.drawImage(r, CurrentCardImages().purpleBackground);
    } else if (!menuPicture.isNull()) {
        p.drawImage(r, menuPicture);
    } else {
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, QColor(24, 96, 56));
        g.setColorAt(1, QColor(10, 48, 30));
        p.fillRect(r, g);
        p.setPen(QPen(QColor(210, 180, 90, 160), 3));
        p.drawRoundedRect(r.adjusted(8, 8, -8, -8), 14, 14);
    }
    Image1->update();
}

void TForm1::LayoutMainMenu()
{
    const ScaleState &s = CurrentScale();
    // Rows are 30 design pixels, scaled. Positions and widths are stretched horizontally, while
    // heights stay one row.
    const int row = Scaled(30);
    auto place = [&](QWidget *w, int x, int yPixels, int width, int height) {
        w->setGeometry(StretchX(x), yPixels, int(std::lround(width * s.scaleX)), height);
    };
    for (int k = 1; k <= 5; ++k)
        place(Buttons[k], 180, StretchY(265) + (k - 1) * row, 400, row);
    place(Buttons[6], 280, StretchY(265) + 5 * row + Scaled(10), 200, row);
    for (int k = 1; k <= 3; ++k)
        place(Panels[k], 230, StretchY(90) + (k - 1) * row, 300, row);
    // The club header sits one row plus 10 above the first member button.
    place(Panels[4], 180, StretchY(265) - row - Scaled(10), 400, row);
    place(Buttons[9], 40, StretchY(225), 100, row);
    place(Buttons[10], 620, StretchY(225), 100, row);
    place(BHistory, 40, StretchY(255), 100, row);
    place(BMode, 620, StretchY(255), 100, row);
    place(Buttons[11], 330, StretchY(465), 100, row);

    const QFont font = menuFont();
    // Buttons 7 and 8 belong to the table and keep their own font.
    for (int k : {1, 2, 3, 4, 5, 6, 9, 10, 11})
        Buttons[k]->setFont(font);
    BMode->setFont(font);
    BHistory->setFont(font);
    const QFont fixed = PanelFont();
    for (int k = 1; k <= 4; ++k) {
        Panels[k]->setFont(fixed);
        Panels[k]->setStyleSheet(QStringLiteral("QLabel { color: rgb(255,200,255); background: rgba(0,0,0,90); }"));
    }
    FitClubHeader();
}

QFont TForm1::PanelFont() const
{
    // The score panels use a fixed-pitch face: the "fixed" slot in the small
    // window, the "conew" slot scaled in the larger ones.
    const ScaleState &s = CurrentScale();
    // The small window uses slot 2 at height 11; larger windows use slot 3 at 16 times
    // scaleFactor. The size is never below 8, and the text is bold only in the larger windows.
    const bool small = s.windowSize == 1;
    QFont fixed(QString::fromStdString(CurrentFontSlots()[small ? 2 : 3].name));
    fixed.setStyleHint(QFont::Monospace);
    fixed.setPixelSize(std::max(8, small ? FontHeight(11, "fixed")
                                         : FontHeight(int(std::lround(16 * s.scaleFactor)), "conew")));
    fixed.setBold(!small);
    return fixed;
}

void TForm1::FitClubHeader()
{
    // The header's 39 characters are laid out for Latin letters; wider
    // letters (Chinese, Japanese, Korean) are written smaller to fit.
    Panels[4]->setText(Phrase(CurrentSettings().MenuDisplayMode == 1 ? ph::ClubHeaderScore : ph::ClubHeaderRating));
    // The header is written as large as its strip allows, then made smaller
    // until it fits: the panel font alone is tiny in the small window.
    QFont font = PanelFont();
    // The start size is at least three fifths of the strip height, so a 30-pixel strip starts at
    // 18 pixels unless the panel font is larger.
    font.setPixelSize(std::max(font.pixelSize(), Panels[4]->contentsRect().height() * 3 / 5));
    // FontToFit then shrinks the font until the text fits the strip's width.
    Panels[4]->setFont(FontToFit(font, Panels[4]->text(), Panels[4]->contentsRect().width()));
}

void TForm1::LayOutChatControls()
{
    // The chat line and send button take their places from the table layout for the current scale.
    const TableLayout layout = ComputeTableLayout();
    Edit1->setGeometry(layout.chatLine);
    QFont font = Edit1->font();
    font.setPixelSize(std::max(6, Scaled(14)));
    Edit1->setFont(font);
    BitBtn1->setGeometry(layout.sendButton);
}

void TForm1::ShowChatControls(bool on)
{
    // The controls are laid out again before they are shown, in case the scale changed since they
    // were last placed.
    LayOutChatControls();
    Edit1->setVisible(on);
    BitBtn1->setVisible(on);
    if (on) {
        // Raised above the table's images, which are siblings created earlier.
        Edit1->raise();
        BitBtn1->raise();
    }
}

TableControls TForm1::tableControls()
{
    TableControls c;
    c.window = this;
    c.background = Image1;
    for (int k = 1; k <= 4; ++k) {
        c.hands[size_t(k)] = ImageCards[size_t(k)];
        c.tablets[size_t(k)] = ImageTab[size_t(k)];
        c.plates[size_t(k)] = ImageSay[size_t(k)];
    }
    c.trick = ImageStol;
    c.contract = ImageKon;
    c.koloda = ImageKoloda;
    c.help = ImageHelp;
    // The two buttons the menu does not use are handed to the table.
    c.button7 = Buttons[7];
    c.button8 = Buttons[8];
    return c;
}

void TForm1::setMemberLines(const std::array<MemberLine, 5> &lines)
{
    // The lines are kept even while the menu is hidden, and the captions are built when it shows.
    m_memberLines = lines;
    if (MenuShown)
        BuildMemberButtons();
}

void TForm1::setTopThree(const std::array<std::pair<QString, int>, 3> &lines)
{
    // Panel1's font metrics are used to shorten all three top-ten lines.
    const QFontMetrics fm(Panels[1]->font());
    const TextWidth width = [&fm](const QString &t) { return fm.horizontalAdvance(t); };
    for (int k = 1; k <= 3; ++k) {
        const auto &[name, score] = lines[k - 1];
        if (name.isEmpty()) { // a place nobody has reached yet
            Panels[k]->clear();
            continue;
        }
        // The score is right-aligned in 7 columns after the shortened name.
        Panels[k]->setText(ShortenCaption(name, QStringLiteral("%1").arg(score, 7), TopTenCaptionLimit, width));
    }
}

void TForm1::BuildMemberButtons()
{
    // Measured with menuFont, the same font LayoutMainMenu gives the buttons.
    const QFontMetrics fm(menuFont());
    const TextWidth width = [&fm](const QString &t) { return fm.horizontalAdvance(t); };
    for (int k = 1; k <= 5; ++k) {
        const MemberLine &line = m_memberLines[k - 1];
        // An empty slot gets an empty caption, and ChooseMember ignores clicks on it.
        Buttons[k]->setText(line.empty ? QString()
                                       : ShortenCaption(line.name, MemberCaptionTail(line, CurrentSettings().MenuDisplayMode),
                                                        MemberCaptionLimit, width));
    }
    FitClubHeader();
}

void TForm1::ShowMainMenu()
{
    // The game that brought the menu back ends its recording.
    if (Recorder->isRecording())
        Recorder->SaveRecording();
    // The chat controls belong to a game, so they are hidden.
    ShowChatControls(false);
    LayoutMainMenu();
    // The club file is reread before the captions are built from it.
    m_records->RefreshMenu();
    BuildMemberButtons();
    // The background picture is resized only if the window size has changed.
    if (Image1->size() != size()) {
        Image1->setGeometry(rect());
        Image1->resizePicture(size());
    }
    DrawMenu();
    for (int k : {1, 2, 3, 4, 5, 6, 9, 10, 11})
        Buttons[k]->show();
    BMode->show();
    BHistory->show();
    for (int k = 1; k <= 4; ++k)
        Panels[k]->show();
    Quit->setEnabled(false);
    GenCount->setEnabled(false);
    ChangeName->setEnabled(false);
    MenuShown = true;
    HelpContext = 1;
    m_menuSurroundings->Show(m_session.NetGame());
    WorldRecords::ConnectLinks(*this);
    emit menuShown();
    // The property marks an icon already connected, so showing the menu again does not add a
    // second handler.
    if (ImageControl *icon = m_menuSurroundings->decor().link(QStringLiteral("ImAc"));
        icon && !icon->property("accountLink").toBool()) {
        icon->setProperty("accountLink", true);
        connect(icon, &ImageControl::clicked, this, [this] { AccountRecords::OpenFromIcon(*this); });
    }
    AccountRecords::DrawLamp(*this);
    Calendar->ShowCalendar();
    RadioPicture->DrawRadioPicture();
    ChatMenu->Draw();
    SongButtons->DrawAll();
    ConnectSupportLinks();
    // A fixed-size window stands in the middle of the screen while the menu shows.
    if (CurrentScale().windowSize != 2 && isVisible())
        if (const QScreen *s = screen())
            move(CentredWindowPos(s->size(), frameGeometry().size()));
}

void TForm1::Image1Click()
{
    if (SplashShown)
        LeaveSplash();
}

// Any key released on the splash leaves it; the event still goes to QWidget.
void TForm1::keyReleaseEvent(QKeyEvent *event)
{
    if (SplashShown)
        LeaveSplash();
    QWidget::keyReleaseEvent(event);
}

void TForm1::LeaveSplash()
{
    // Guards against a second call, as when a click and a key both arrive.
    if (!SplashShown)
        return;
    // The timer is stopped while the menu is built and restarted at 20 ms afterwards.
    Timer1->stop();
    SplashShown = false;
    MRadio->setEnabled(true);
    MChat->setEnabled(true);
    ShowMainMenu();
    Timer1->start(20);
    Chat->Start();
    StartRadioIfOn();
}

// A radio left on at the last exit plays again, in place of the menu tune.
void TForm1::StartRadioIfOn()
{
    if (!Radio->radio().Enabled)
        return;
    // A radio that was on replaces the tune, and music is switched off in the settings.
    if (CurrentSettings().MusicOn) {
        CurrentSettings().MusicOn = false;
        if (m_music)
            m_music->Stop();
    }
    Radio->StartStream();
}

void TForm1::ChooseMember(int slot)
{
    // While logged in (outside network play) the fifth line is the account's.
    if (MenuShown && slot == 5 && AccountRecords::ShowsAccountSlot(*this)) {
        AccountRecords::AccountSlot(*this);
        return;
    }
    // Clicks outside the menu, slots outside 1..5 and empty slots start nothing.
    if (!MenuShown || slot < 1 || slot > 5 || m_memberLines[slot - 1].empty)
        return;
    m_session.PlayerSlot = slot;
    // PlayerSlot is set before the welcome; the game starts only if the welcome succeeds, or if no
    // welcome is set.
    if (m_welcome && !m_welcome(slot))
        return;
    StartGameFor(slot);
}

void TForm1::Button6Click()
{
    if (!MenuShown)
        return;
    PlayWave("WOpenFo");
    // Slot 6 is the new player.
    m_session.PlayerSlot = 6;
    if (m_welcome && !m_welcome(6))
        return;
    StartGameFor(6);
}

void TForm1::StartGameFor(int slot)
{
    // The table and the game flow take over from here; the menu hides.
    for (int k : {1, 2, 3, 4, 5, 6, 9, 10, 11})
        Buttons[k]->hide();
    BMode->hide();
    BHistory->hide();
    for (int k = 1; k <= 4; ++k)
        Panels[k]->hide();
    MenuShown = false;
    // The tune belongs to the splash and the menu; Timer2 restarts it there.
    if (m_music)
        m_music->Stop();
    Quit->setEnabled(true);
    GenCount->setEnabled(true);
    ChangeName->setEnabled(true);
    HelpContext = 2;
    m_menuSurroundings->Hide();
    Calendar->Hide();
    RadioPicture->Hide();
    ChatMenu->Hide();
    // Each game starts a recording; ShowMainMenu saves it when the menu comes back.
    Recorder->StartRecording();
    // The owner sets up the table for the slot from this signal.
    emit gameRequested(slot);
}

void TForm1::Button9Click() { PlayWave("WOpenFo"); m_records->ShowTopTen(); }
void TForm1::Button10Click() { PlayWave("WOpenFo"); m_records->ShowOptions(); }
void TForm1::BHistoryClick() { PlayWave("WOpenFo"); m_records->ShowHistory(); }
void TForm1::GenCountClick() { PlayWave("WOpenFo"); m_records->ShowCount(); }
void TForm1::ChangeNameClick() { PlayWave("WOpenFo"); m_records->ChangeName(); }
// The speed dialog opens without the sound.
void TForm1::MSpeedClick() { m_records->ShowSpeed(); }

void TForm1::AboutClick()
{
    PlayWave("WOpenFo");
    TFormAbout dialog(QString::fromLatin1(VersionText), [this](const QUrl &url) { OpenPage(url); }, this);
    dialog.exec();
}

void TForm1::MConvClick()
{
    PlayWave("WOpenFo");
    OpenPage(HelpPages::Url(HelpPages::Page::Licence));
}

void TForm1::BookClick()
{
    PlayWave("WOpenFo");
    OpenPage(HelpPages::Url(HelpPages::Page::Comment));
}

void TForm1::OpenPage(const QUrl &url)
{
    // A local page that is missing is reported instead of opened; other URLs are passed on
    // unchecked.
    if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile())) {
        ShowAttention(Phrase(ph::CantFindFile), url.toLocalFile());
        return;
    }
    // A set m_openUrl replaces the desktop's URL handler.
    if (m_openUrl)
        m_openUrl(url);
    else
        QDesktopServices::openUrl(url);
}

void TForm1::MRadioClick()
{
    // Without usable radio files the dialog is not opened, and both file names are shown.
    if (!Radio->radio().CanUse) {
        ShowAttention(Phrase(ph::CantFind) + QLatin1String(PackFile::RadioData) + QStringLiteral(" + ")
                      + QLatin1String(PackFile::Radio));
        return;
    }
    PlayWave("WOpenFo");
    TFormRadio dialog(*Radio, this);
    dialog.exec();
}

// The link icons exist once the menu has drawn its link column.
void TForm1::ConnectSupportLinks()
{
    const MenuDecor &decor = m_menuSurroundings->decor();
    ImageControl *adverts = decor.link(QStringLiteral("ImageAdvL1"));
    ImageControl *support = decor.link(QStringLiteral("ImageAdvR1"));
    // Both icons must exist. The property on the adverts icon marks the pair as connected already.
    if (!adverts || !support || adverts->property("supportLinks").toBool())
        return;
    adverts->setProperty("supportLinks", true);
    // "More games!": our other games' adverts.
    connect(adverts, &ImageControl::clicked, this, [this] {
        PlayWave("WOpenFo");
        TFormAdv dialog(QStringLiteral("http://") + ServiceHost() + QStringLiteral("/downloads/zazer/adverts.txt"), this);
        dialog.exec();
    });
    // "Support us!"
    connect(support, &ImageControl::clicked, this, [this] {
        PlayWave("WOpenFo");
        TFormThank dialog(this);
        dialog.exec();
    });
}

void TForm1::MChatClick()
{
    ChatMenu->OpenChat();
}

void TForm1::ServiceDirectoryRead(bool read)
{
    if (read) {
        // The start-up news waits for the directory, which arrives after the window is up.
        ChatMenu->ShowNewsAtStartUp();
        // The store icon follows the link the directory brought.
        if (MenuShown)
            m_menuSurroundings->Show(m_session.NetGame());
    }
}

void TForm1::HelpClick()
{
    PlayWave("WOpenFo");
    // Our manual is written in English, so the notice about a missing English
    // translation has no place here.
    OpenPage(HelpPages::Url(HelpPages::Page::Contents));
}

void TForm1::BModeClick()
{
    // The menu follows the notice, as for any other change of the mode.
    const int mode = m_settings.Values().MenuDisplayMode == 1 ? 2 : 1;
    m_settings.Set(SettingsChange::MenuDisplayMode, &Settings::MenuDisplayMode, mode);
}

void TForm1::Button11Click()
{
    close();
}

void TForm1::QuitClick()
{
    PlayWave("WOpenFo");
    // Only a running game can be left.
    if (SplashShown || MenuShown)
        return;
    if (!ask(Phrase(ph::WantLeaveToMenu) + QStringLiteral("\n\r") + Phrase(ph::DataWillBeLost)))
        return;
    // The slot is taken first, because leaving the account game and showing the menu come before
    // the signal.
    const int slot = m_session.PlayerSlot;
    LeaveAccountGame();
    ShowMainMenu();
    Timer1->start(20);
    // The signal comes after the menu is up, so Abandon's refresh shows the forfeited line at
    // once.
    emit gameAbandoned(slot);
}

// An account game left early stays at the service as the loss its start
// report counted; the account is signed in still.
void TForm1::LeaveAccountGame()
{
    // Only a rated account game (mode 3) has anything to undo.
    if (m_session.AccountMode != 3)
        return;
    m_session.AccountMode = 2;
    m_session.Kind = TableKind::Computer;
    Rated.reset();
    if (Account)
        Account->RatedGameRunning = false;
}

void TForm1::OpenAccountForm(bool forGame)
{
    // A set hook replaces the dialog; without an account nothing opens.
    if (m_accountForm) {
        m_accountForm(forGame);
        return;
    }
    if (!Account)
        return;
    TFAcc1 dialog(*Account, forGame, this);
    dialog.exec();
}

void TForm1::ShowEndOfGame(const TFormEndGame::Inputs &inputs, WavePlayer *sounds)
{
    // A set hook replaces the modal end-of-game screen.
    if (m_endOfGame) {
        m_endOfGame(inputs);
        return;
    }
    TFormEndGame screen(inputs, sounds, this);
    screen.exec();
}

void TForm1::EndInterruptedGame()
{
    // An interruption seen after the game has already left the table is ignored.
    if (SplashShown || MenuShown)
        return;
    PlayWave("WWrongs");
    const int slot = m_session.PlayerSlot;
    ShowMainMenu();
    Timer1->start(20);
    emit gameAbandoned(slot);
    const QString message = Phrase(ph::OneOfPlayers) + QLatin1Char(' ') + Phrase(ph::HasInterruptedGame)
                            + QStringLiteral("\n\r") + Phrase(ph::PressOkForMenu);
    // A set m_inform replaces the message box.
    if (m_inform) {
        m_inform(message);
        return;
    }
    // Shown over the menu without a nested wait: the window goes on running.
    auto *box = new QMessageBox(QMessageBox::Warning, windowTitle(), DisplayLines(message), QMessageBox::Ok, this);
    // The box deletes itself when closed, and open() returns at once.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

bool TForm1::FormCloseQuery()
{
    // Outside a game the window closes without a question.
    if (SplashShown || MenuShown)
        return true;
    PlayWave("WOpenFo");
    return ask(Phrase(ph::WantLeaveGame) + QLatin1Char(' ') + Phrase(ph::DataWillBeLost));
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // A refused close leaves every timer and player running.
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    Timer1->stop();
    Timer2->stop();
    Calendar->Hide();
    Chat->Stop();
    // The song and radio channels are freed, and the radio's state is saved for the next start.
    Songs->channel().Free();
    Radio->channel().Free();
    Radio->SaveRadioState();
    if (m_music)
        m_music->Stop();
    // A game still running forfeits its club line, as when quitting to the menu.
    if (GameRunning())
        emit gameAbandoned(m_session.PlayerSlot);
    // The settings are written last, after the radio has saved its state.
    m_records->Close();
    event->accept();
}

void TForm1::contextMenuEvent(QContextMenuEvent *event)
{
    PopupMenu1->popup(event->globalPos());
}

void TForm1::Timer1Timer()
{
    // On the splash the timer only counts ticks.
    if (SplashShown) {
        ++m_splashTick;
        return;
    }
    if (MenuShown)
        m_menuSurroundings->Tick(QTime::currentTime());
}

// Keeps the menu tune going: restarted from its start whenever it has ended.
void TForm1::Timer2Timer()
{
    if (!m_music || !m_music->IsLoaded() || !CurrentSettings().MusicOn)
        return;
    // The tune restarts only on the splash or the menu, and only while no song is playing.
    if ((SplashShown || MenuShown) && !m_music->IsPlaying() && !Songs->pl().Play)
        m_music->Play();
}

void TForm1::PlayWave(const char *name)
{
    // Nothing sounds without a wave player; the sound setting is passed on with each wave.
    if (m_wavePlayer)
        m_wavePlayer->PlayWave(name, false, CurrentSettings().SoundOn);
}

bool TForm1::ask(const QString &question)
{
    // A set m_confirm replaces the question box.
    if (m_confirm)
        return m_confirm(question);
    return QuestionBox::Ask(question, this);
}

} // namespace halvane
