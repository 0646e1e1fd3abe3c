#pragma once
// The main window: splash, main menu and card table in one client area of
// 760 x 500 design pixels. It owns the game's heartbeat Timer1.

#include "GameSession.h"
#include "MemberLine.h"
#include "core/ProgramContext.h"
#include "online/RatedGame.h"
#include "online/client/ServiceSlot.h"
#include "settings/SettingsOwner.h"
#include "online/world/WorldTopTenState.h"
#include "table/TFormEndGame.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QMenu>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

namespace halvane {

class ChatNews;
class ChatNewsMenu;
class DeskCalendar;
class GifRecorder;
class RadioSet;
class MenuRadio;
class MenuSongButtons;
class SongPlayer;
class ImageControl;
class MenuRecords;
class AccountSession;
class TVyxCardsButton;
struct TableControls;
class PackTableArt;
class OwnCursors;
class MenuSurroundings;
class InfoFigureSource;
class TableBalloons;
class WavePlayer;
namespace sound {
class MusicPlayer;
}

class TForm1 : public QWidget
{
    Q_OBJECT
public:
    // `programFolder` holds the settings, club and history files; `context`
    // (its service client) and `session` are the program's, owned by the
    // entry point.
    TForm1(const QString &programFolder, ProgramContext &context, GameSession &session, QWidget *parent = nullptr);
    // A window with a game session and a service slot of its own (tests).
    explicit TForm1(const QString &programFolder, QWidget *parent = nullptr);
    ~TForm1() override;

    // The window's screens: the splash, the main menu or the table.
    QString ProgramFolder;  // always ends in "/"
    bool SplashShown = true;
    bool MenuShown = false;
    bool GameRunning() const { return !SplashShown && !MenuShown; }
    int HelpContext = 1;

    GameSession &session() { return m_session; }
    const GameSession &session() const { return m_session; }
    // The records behind the menu and the pop-up menu.
    MenuRecords &records() { return *m_records; }
    // The web service client, made at start-up (none before); owned by the
    // program context, or by a test's window itself.
    ServiceClient *service() const { return m_service.client.get(); }
    ServiceSlot &serviceSlot() { return m_service; }
    // The information counter's figures, read from the service.
    InfoFigureSource *InfoFigures = nullptr;
    // The world top ten's category and last submission, for the run.
    WorldTopTenState WorldTopTen;
    // The player's account (made at start-up with the service client), the
    // rated game on the table and the end report of the last one.
    std::unique_ptr<AccountSession> Account;
    std::unique_ptr<RatedGame> Rated;
    RatedGameEnd RatedEnd;

    // Controls, named as the rest of the game refers to them.
    ImageControl *Image1 = nullptr;
    QTimer *Timer1 = nullptr;
    QTimer *Timer2 = nullptr;
    std::array<TVyxCardsButton *, 12> Buttons{}; // Button1..Button11 at index 1..11
    TVyxCardsButton *BMode = nullptr;
    TVyxCardsButton *BHistory = nullptr;
    std::array<QLabel *, 5> Panels{};            // Panel1..Panel4 at index 1..4
    ImageControl *ImCaption = nullptr;
    ImageControl *ImElite = nullptr;
    ImageControl *ImTitle = nullptr;
    std::array<ImageControl *, 5> ImageCards{};  // ImageCards1..4
    std::array<ImageControl *, 5> ImageTab{};    // ImageTab1..4
    std::array<ImageControl *, 5> ImageSay{};    // ImageSay1..4
    ImageControl *ImageKoloda = nullptr;
    ImageControl *ImageStol = nullptr;
    ImageControl *ImageKon = nullptr;
    ImageControl *ImageHelp = nullptr;
    ImageControl *ImageSvLeft = nullptr;
    ImageControl *ImageSvRight = nullptr;
    // The chat line and its send button under the message board (network play).
    QLineEdit *Edit1 = nullptr;
    QPushButton *BitBtn1 = nullptr;
    // The desk calendar of the menu: ImCalL, ImCalR and TimerCal.
    DeskCalendar *Calendar = nullptr;
    // Records each game as a GIF while the settings ask for it (TimerGIF).
    GifRecorder *Recorder = nullptr;
    // The internet radio: its state, station list and stream.
    RadioSet *Radio = nullptr;
    // The radio set on the menu (ImRadio), from ScaleFactor 1.6 on.
    MenuRadio *RadioPicture = nullptr;
    // The service's chat and news: their state, files and background checks,
    // and on the window their indicators, the chat window and the links.
    ChatNews *Chat = nullptr;
    ChatNewsMenu *ChatMenu = nullptr;
    // The songs of our site on a stream of their own, and their three buttons.
    SongPlayer *Songs = nullptr;
    MenuSongButtons *SongButtons = nullptr;

    QMenu *PopupMenu1 = nullptr;
    QAction *GenCount = nullptr;
    QAction *Quit = nullptr;
    QAction *ChangeName = nullptr;
    QAction *MSpeed = nullptr;
    QAction *MConv = nullptr;
    QAction *Help = nullptr;
    QAction *Book = nullptr;
    QAction *About = nullptr;
    QAction *MRadio = nullptr;
    QAction *MChat = nullptr;

    TVyxCardsButton *button(int k) const { return Buttons.at(k); }
    // The controls the card table draws on (table/GameTable).
    TableControls tableControls();
    // The table's pictures and the program's cursors, owned by the window.
    PackTableArt &tableArt() { return *m_tableArt; }
    OwnCursors &cursors() { return *m_cursors; }
    MenuSurroundings &menuSurroundings() { return *m_menuSurroundings; }
    // The balloon hints of the table's panels.
    TableBalloons &tableBalloons() { return *m_tableBalloons; }
    QLabel *panel(int k) const { return Panels.at(k); }

    // The five player lines of the club file in use, as the menu shows them.
    void setMemberLines(const std::array<MemberLine, 5> &lines);
    const std::array<MemberLine, 5> &memberLines() const { return m_memberLines; }
    // Top-ten lines 1..3 shown in Panel1..Panel3 (name, score).
    void setTopThree(const std::array<std::pair<QString, int>, 3> &lines);

    // Asks a yes/no question; replaceable so tests can answer it.
    using Confirm = std::function<bool(const QString &question)>;
    void setConfirm(Confirm confirm) { m_confirm = std::move(confirm); }
    void setWavePlayer(WavePlayer *player) { m_wavePlayer = player; }
    // The background tune's player; without one the window plays no music.
    void setMusicPlayer(sound::MusicPlayer *player) { m_music = player; }
    sound::MusicPlayer *musicPlayer() const { return m_music; }
    // Captions the options dialog while it is open (it sets this when shown).
    void setOptionsCaptioner(std::function<void()> captioner) { m_optionsCaptioner = std::move(captioner); }
    // Shows a message with an OK button (without waiting); replaceable so tests can read it.
    using Inform = std::function<void(const QString &message)>;
    void setInform(Inform inform) { m_inform = std::move(inform); }
    // Opens a page (the manual) with the desktop's handler; replaceable so tests can see it.
    using OpenUrl = std::function<void(const QUrl &url)>;
    void setOpenUrl(OpenUrl open) { m_openUrl = std::move(open); }
    // The welcome dialog before a game of slot 1..6; replaceable so tests can answer it.
    using Welcome = std::function<bool(int slot)>;
    void setWelcome(Welcome welcome) { m_welcome = std::move(welcome); }
    // The account form, opened to start a game or from the menu's icon;
    // replaceable so tests can answer it.
    using AccountForm = std::function<void(bool forGame)>;
    void setAccountForm(AccountForm form) { m_accountForm = std::move(form); }
    void OpenAccountForm(bool forGame);
    // The end-of-game screen of an account cycle; replaceable so tests can read it.
    using EndOfGame = std::function<void(const TFormEndGame::Inputs &)>;
    void setEndOfGame(EndOfGame show) { m_endOfGame = std::move(show); }
    void ShowEndOfGame(const TFormEndGame::Inputs &inputs, WavePlayer *sounds);
    // The table takes over for the account game the session holds.
    void StartAccountGame() { StartGameFor(7); }
    // Asks a yes/no question (through the replaceable confirmation).
    bool ask(const QString &question);

    // Applies the dictionary captions of the main window and its pop-up menu,
    // and of the options dialog too when asked (after a language change there).
    void ApplyLanguage(bool optionsDialogToo = false);
    // The service directory has been read (or could not be): its news notice.
    void ServiceDirectoryRead(bool read);
    // The music setting changed (options dialog, radio): starts or stops the tune.
    void MusicSettingChanged();
    void BuildMemberButtons();
    void DrawMenu();
    // The main menu comes back (end of a game): controls, popup items, flags.
    void ShowMainMenu();
    // Applies the WindowSize setting to the window: scale, pictures, client
    // size and position, then the splash or the menu again at the new size.
    void ApplyWindowSize();
    // The NewButtons look (`Nuvo`) on every button of the window, and the
    // menu panels that follow it.
    void ApplyButtonStyle();
    // Shows or hides the chat line and its send button (network play only),
    // placed under the message board for the current window size.
    void ShowChatControls(bool on);
    // The own or the system cursors on every control of the window.
    void ApplyCursors();
    // The menu again in the current fonts, pictures and design.
    void RefreshMenuLook();
    // A signal sound of the window, when sound is on (no wait).
    void PlayWave(const char *name);
    WavePlayer *wavePlayer() const { return m_wavePlayer; }
    // The game at a tournament table begins (its first deal has come).
    void StartTournamentGame() { StartGameFor(8); }

public slots:
    void Image1Click();
    void LeaveSplash();
    void Button1Click() { ChooseMember(1); }
    void Button2Click() { ChooseMember(2); }
    void Button3Click() { ChooseMember(3); }
    void Button4Click() { ChooseMember(4); }
    void Button5Click() { ChooseMember(5); }
    void Button6Click();
    void Button9Click();
    void Button10Click();
    void Button11Click();
    void BModeClick();
    void BHistoryClick();
    void GenCountClick();
    void QuitClick();
    // A network game was broken off by a peer: "WWrongs", back to the menu
    // (the game is forfeited as by "Exit to menu"), and the message.
    void EndInterruptedGame();
    void ChangeNameClick();
    void MSpeedClick();
    void HelpClick();
    void AboutClick();
    void MConvClick();
    void BookClick();
    void MRadioClick();
    void MChatClick();
    void Timer1Timer();
    void Timer2Timer();

signals:
    // A game is to start for PlayerSlot (1..5 a member, 6 a new player).
    void gameRequested(int playerSlot);
    // The running game was left through "Exit to menu" or by closing.
    void gameAbandoned(int playerSlot);
    // The start-up check of the club files failed; the program must end.
    void startupFailed();
    // The main menu is shown (again).
    void menuShown();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void FormCreate();
    // A setting the window shows has changed (from the options dialog or
    // anywhere else that changes it through the owner).
    void SettingsChanged(SettingsChange what);
    // Opens a page of the manual, or says that the file is missing.
    void OpenPage(const QUrl &url);
    void FirstPaint();
    bool FormCloseQuery();
    void ChooseMember(int slot);
    void StartGameFor(int slot);
    void LeaveAccountGame();
    void LayoutMainMenu();
    void LayOutChatControls();
    void DrawSplash();
    void PrepareMusic();
    void CreateSongPlayer();
    void ConnectSupportLinks();
    void StartRadioIfOn();
    void ApplyLanguagePictures();
    QFont PanelFont() const;
    // The club list header in the language, its font made to fit the panel.
    void FitClubHeader();
    QFont menuFont() const;

    std::unique_ptr<GameSession> m_ownSession; // only when none was handed in
    GameSession &m_session;
    std::unique_ptr<ServiceSlot> m_ownService; // only when no context was handed in
    ServiceSlot &m_service;
    SettingsOwner &m_settings;
    int m_settingsListener = 0;
    std::unique_ptr<MenuRecords> m_records;
    std::unique_ptr<PackTableArt> m_tableArt;
    std::unique_ptr<OwnCursors> m_cursors;
    std::unique_ptr<MenuSurroundings> m_menuSurroundings;
    TableBalloons *m_tableBalloons = nullptr; // a child of the window
    std::array<MemberLine, 5> m_memberLines{};
    Confirm m_confirm;
    Inform m_inform;
    OpenUrl m_openUrl;
    Welcome m_welcome;
    AccountForm m_accountForm;
    EndOfGame m_endOfGame;
    WavePlayer *m_wavePlayer = nullptr;
    sound::MusicPlayer *m_music = nullptr;
    std::function<void()> m_optionsCaptioner;
    bool m_firstPaintDone = false;
    int m_splashTick = 0;
};

} // namespace halvane
