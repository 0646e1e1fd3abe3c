/*
 * Carries out the account calls. Each one blocks on the service's `wait` and copies the answer
 * into the public fields, marking failure with a cleared flag or -1. The shared `AccountMode`
 * moves between 1, 2 and 3 through `AutoLogin`, `LogIn`, `Register` and `SignOut`. `RefreshAll`
 * chains the reads in the order their inputs need: the top ten before the president, statistics
 * before the place. The user file store supplies the remembered nick and password and returns the
 * stored password form after each save.
 */
#include "AccountSession.h"

#include "online/client/ServiceClient.h"

namespace halvane {

AccountSession::AccountSession(ServiceClient &service, int &accountMode, QString userFileFolder)
    : AccountMode(accountMode), m_service(service), m_userFile(std::move(userFileFolder))
{
}

void AccountSession::ResetToDefaults()
{
    // Only the nick and password survive the reset; every other field of User returns to its
    // default.
    const std::string nick = User.Nick, pw = User.Pw;
    User = TVyxUser{};
    User.Nick = nick;
    User.Pw = pw;
}

bool AccountSession::AutoLogin()
{
    // Set first, so every failure below leaves the account offline.
    AccountMode = 1;
    const auto remembered = m_userFile.Load();
    // Records whether a file is present even when Load gave nothing, so CanSaveUserFile then
    // refuses to write over it.
    UserFileExists = m_userFile.Exists();
    if (!remembered)
        return false;
    UserFileExists = true;
    User.Nick = remembered->Nick;
    User.Pw = remembered->Pw;
    if (!LogIn(false))
        return false;
    // The stored form follows this installation's key from now on.
    if (const auto pwc = m_userFile.Save(User.Nick, User.Pw))
        User.PwC = *pwc;
    return true;
}

bool AccountSession::LogIn(bool forGame)
{
    const LoginResult result = m_service.wait(AccountCalls::Login(User));
    if (!result.ok) {
        StatsRead = PlaceRead = false;
        return false;
    }
    // The service's record replaces the local one, but PwC and Info are kept from before the
    // login.
    const std::string pwc = User.PwC;
    const TInfo14 info = User.Info;
    User = result.user;
    User.PwC = pwc;
    User.Info = info;
    AccountMode = forGame ? 3 : 2;
    return true;
}

void AccountSession::SignOut()
{
    AccountMode = 1;
    OwnPhotoLoaded = false;
    OwnPhoto = QImage();
    // Of the R fields only R04 is filled by the code here, from ReadBalance.
    User.R04 = User.R05 = User.R06 = 0;
    User.Info = TInfo14{};
    StatsRead = PlaceRead = false;
    Game = TVyxGame{};
}

RegisterResult AccountSession::Register(bool playRating)
{
    const RegisterResult result = m_service.wait(AccountCalls::Register(User));
    if (result == RegisterResult::Created) {
        AccountMode = playRating ? 3 : 2;
    } else {
        AccountMode = 1;
        // A failed registration leaves the account offline with the date reset.
        User.DateR = "00.00.0000";
    }
    return result;
}

bool AccountSession::ReadStatistics()
{
    const GameStatsResult result = m_service.wait(AccountCalls::ReadStatistics(User.Nick, User.Pw));
    // The place comes from a separate call, so it is kept across a statistics read. Game is
    // overwritten even when the read failed.
    const int place = Game.Place;
    Game = result.game;
    Game.Place = place;
    StatsRead = result.ok;
    return result.ok;
}

bool AccountSession::ReadPlace()
{
    const NumberResult result = m_service.wait(AccountCalls::RatingPlace(Game.Rating));
    // -1 marks the place as unknown.
    Game.Place = result.ok ? result.value : -1;
    PlaceRead = result.ok;
    return result.ok;
}

bool AccountSession::ReadClubMembers()
{
    const NumberResult result = m_service.wait(AccountCalls::ClubMembers());
    ClubMembers = result.ok ? result.value : -1;
    return result.ok;
}

bool AccountSession::ReadTopTen()
{
    const Top10Result result = m_service.wait(AccountCalls::TopTen());
    Top10 = result.lines;
    Top10Read = result.ok;
    return result.ok;
}

bool AccountSession::ReadOwnProfile()
{
    const ProfileResult result = m_service.wait(AccountCalls::ReadProfile(User.Nick));
    if (result.ok)
        User.Info = result.info;
    return result.ok;
}

bool AccountSession::SaveOwnProfile(const TInfo14 &info)
{
    // After a save, the profile is read back so User.Info holds what the service stored.
    if (!m_service.wait(AccountCalls::SaveProfile(User.Nick, User.Pw, info)))
        return false;
    return ReadOwnProfile();
}

bool AccountSession::ReadBalance()
{
    const NumberResult result = m_service.wait(AccountCalls::ReadBalance(User.Nick));
    if (result.ok)
        User.R04 = result.value;
    return result.ok;
}

bool AccountSession::LoadOwnPhoto()
{
    const AvatarResult result = m_service.avatarAndWait(User.Nick);
    OwnPhotoLoaded = result.ok;
    OwnPhoto = result.ok ? result.picture : QImage();
    return result.ok;
}

bool AccountSession::LoadPresident()
{
    // The old president is cleared first, so a failure leaves nothing from a previous read.
    PresidentPhotoLoaded = false;
    PresidentPhoto = QImage();
    PresidentInfo = TInfo14{};
    const std::string &nick = Top10[0].Nick;
    // Before any top-ten read, Top10[0] is default, its nick empty, and nothing is asked.
    if (nick.empty())
        return false;
    const ProfileResult profile = m_service.wait(AccountCalls::ReadProfile(nick));
    if (profile.ok)
        PresidentInfo = profile.info;
    // The photo is fetched even when the profile failed; the return value reports only the
    // profile.
    const AvatarResult photo = m_service.avatarAndWait(nick);
    PresidentPhotoLoaded = photo.ok;
    if (photo.ok)
        PresidentPhoto = photo.picture;
    return profile.ok;
}

void AccountSession::RefreshAll()
{
    // The top ten comes first because LoadPresident reads Top10[0]. The place is read only after
    // statistics succeed, since it asks with Game.Rating.
    ReadTopTen();
    if (LoggedIn()) {
        if (ReadStatistics())
            ReadPlace();
        ReadBalance();
    }
    ReadClubMembers();
    if (LoggedIn()) {
        LoadOwnPhoto();
        ReadOwnProfile();
    }
    LoadPresident();
}

bool AccountSession::SaveUserFile()
{
    if (!CanSaveUserFile())
        return false;
    const auto pwc = m_userFile.Save(User.Nick, User.Pw);
    if (!pwc)
        return false;
    User.PwC = *pwc;
    UserFileExists = true;
    return true;
}

bool AccountSession::DeleteUserFile()
{
    // The flag stays set when removal fails.
    if (!m_userFile.Remove())
        return false;
    UserFileExists = false;
    return true;
}

} // namespace halvane
