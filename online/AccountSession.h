#pragma once
// The player's account for the run: the logged-in record, this game's
// statistics and place, the top ten and its president, the club's size, the
// photos, the remembered login, and `AccountMode` (1 offline, 2 logged in,
// 3 playing for the rating), which belongs to the game session and is
// handed in. Every call waits for its answer, the window painting meanwhile.
// The account form and the rated games work on one of these, owned by the
// main window; tests build their own.

#include "online/UserFileStore.h"
#include "online/codec/AccountCalls.h"

#include <QImage>

#include <array>

namespace halvane {

class ServiceClient;

class AccountSession
{
public:
    AccountSession(ServiceClient &service, int &accountMode, QString userFileFolder);

    ServiceClient &service() { return m_service; }
    int &AccountMode;
    bool LoggedIn() const { return AccountMode > 1; }

    TVyxUser User;
    TVyxGame Game;
    bool StatsRead = false;      // Game holds what the service answered
    bool PlaceRead = false;
    std::array<TVyxTop10, 10> Top10{};
    bool Top10Read = false;
    TInfo14 PresidentInfo;
    int ClubMembers = -1;
    QImage OwnPhoto;
    bool OwnPhotoLoaded = false;
    QImage PresidentPhoto;
    bool PresidentPhotoLoaded = false;
    bool UserFileExists = false;
    bool RatedGameRunning = false;

    // Start-up: AccountMode 1; a valid user file logs in (AccountMode 2).
    bool AutoLogin();
    // The record's defaults while nobody is logged in.
    void ResetToDefaults();
    // Logs in with the record's nick and password; success sets AccountMode
    // to 3 when `forGame`, else 2. Failure clears the statistics flags.
    bool LogIn(bool forGame);
    // AccountMode 1, the photo and the balance fields cleared.
    void SignOut();
    // Registers the record as typed (date of today, reserve fields filled by
    // the caller); success sets AccountMode 3 when `playRating`, else 2.
    RegisterResult Register(bool playRating);

    bool ReadStatistics();
    bool ReadPlace();
    bool ReadClubMembers();
    bool ReadTopTen();
    bool ReadOwnProfile();
    bool SaveOwnProfile(const TInfo14 &info);
    bool ReadBalance();
    bool LoadOwnPhoto();
    // The president's (the first top-ten nick's) profile and photo.
    bool LoadPresident();
    // Everything the account form shows after a login.
    void RefreshAll();

    // The user file: Save is allowed only when logged in and no file exists.
    bool CanSaveUserFile() const { return LoggedIn() && !UserFileExists; }
    bool SaveUserFile();
    bool DeleteUserFile();
    const UserFileStore &userFile() const { return m_userFile; }

private:
    ServiceClient &m_service;
    UserFileStore m_userFile;
};

} // namespace halvane
