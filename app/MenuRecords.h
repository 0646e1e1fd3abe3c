#pragma once
// What the main window asks of the records, over the program's game session:
// the settings and the club check at the first paint, the member buttons and
// top-ten panels from the club file in use, the welcome dialog before a game,
// the records dialogs of the menu and the pop-up menu, and the club line of a
// game left early. The window holds one for its session.

#include <QString>

#include <functional>
#include <memory>
#include <string>

namespace halvane {

class GameSession;
class LanSetupSteps;
class LocalGameEndSteps;
class TFormPassword;
class TForm1;
class WavePlayer;

class MenuRecords
{
public:
    MenuRecords(TForm1 &form, GameSession &session) : m_form(form), m_session(session) {}

    // The end-of-game records of the window's games: they work on the
    // session's counters and show the end-of-game screen over the window.
    std::unique_ptr<LocalGameEndSteps> EndSteps(WavePlayer *sounds);
    // Reads the settings, checks both club files and writes the settings.
    // False when a club file is missing or damaged: the program must end.
    bool StartUp();
    // The member buttons and Panel1..Panel3 from the club file in use.
    void RefreshMenu();
    // The welcome dialog for slot 1..5 (a member) or 6 (a new player); on
    // success the session's counters hold the player's.
    // With network play on, the dialog is in network mode and, on success,
    // the session holds the connection made and its kind of table.
    bool Welcome(int slot);
    // Tests host on the loopback address only.
    void setLanListenAddress(std::function<QString()> address) { m_lanListenAddress = std::move(address); }
    // A game left before its end forfeits the player's club line.
    void Abandon(int slot);
    // The settings are written when the window closes.
    void Close();

    void ShowTopTen();
    void ShowHistory();
    void ShowOptions();
    void ShowSpeed();
    // Fetches a pack from the service into the parent folder (wait cursor,
    // then "WToMenK" or "WWrongs").
    void DownloadPackFile(const QString &file);
    void ShowCount();
    void ChangeName();
    // Told the new name (Windows-1251, the 20-character field) after a change
    // of name, so the game on the table shows it at once.
    void SetRenamed(std::function<void(const std::string &)> renamed) { m_renamed = std::move(renamed); }

    // "Error of disk writing!" and the like, in a box (on standard error without a screen).
    static void ShowError(const QString &message);

private:
    std::unique_ptr<LanSetupSteps> NetworkWelcome(TFormPassword &dialog);
    // The session's LAN connection after the welcome dialog; false when the
    // dialog was confirmed in network mode and yet no connection came of it.
    bool TakeLanSession(LanSetupSteps *lan, bool accepted, const TFormPassword &dialog);

    TForm1 &m_form;
    GameSession &m_session;
    std::function<void(const std::string &)> m_renamed;
    std::function<QString()> m_lanListenAddress;
};

} // namespace halvane
