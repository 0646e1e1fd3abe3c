#pragma once
// The account service's calls: accounts, profiles, this game's statistics,
// the rating place, the club's size, the top ten by rating and the Vyxs
// balance. Texts are Windows-1251 bytes.

#include "online/codec/CommonReplies.h"
#include "online/codec/ServiceCall.h"
#include "online/codec/TInfo14.h"
#include "online/codec/TVyxGame.h"
#include "online/codec/TVyxTop10.h"
#include "online/codec/TVyxUser.h"

#include <array>
#include <string>

namespace halvane {

// Statistics field names carry this game's prefix, so one account keeps
// separate statistics for each of the maker's games.
inline constexpr const char *GamePrefix = "kjcdrnwhxw";

enum class RegisterResult { Created = 0, NickExists = 1, Failed = 2 };

struct LoginResult {
    bool ok = false;
    TVyxUser user; // reset to nick and password, then filled from the reply
};

struct GameStatsResult {
    bool ok = false;
    TVyxGame game;
};

struct Top10Result {
    bool ok = false;
    std::array<TVyxTop10, 10> lines{};
};

struct ProfileResult {
    bool ok = false;
    TInfo14 info;
};

namespace AccountCalls {

ServiceCall<RegisterResult> Register(const TVyxUser &user);
ServiceCall<LoginResult> Login(const TVyxUser &user);
ServiceCall<GameStatsResult> ReadStatistics(const std::string &nick, const std::string &pw);
ServiceCall<bool> WriteStatistics(const std::string &nick, const std::string &pw, const TVyxGame &game);
ServiceCall<NumberResult> RatingPlace(double rating);
ServiceCall<NumberResult> ClubMembers();
ServiceCall<Top10Result> TopTen();
ServiceCall<ProfileResult> ReadProfile(const std::string &nick);
// "$" and "~" in the texts are sent as spaces: they would split the reply
// the profile is read back from. Saving the profile and changing the balance
// carry the account's password: the service changes an account only for it.
ServiceCall<bool> SaveProfile(const std::string &nick, const std::string &pw, const TInfo14 &info);
ServiceCall<NumberResult> ReadBalance(const std::string &nick);
ServiceCall<bool> ChangeBalance(const std::string &nick, const std::string &pw, int amount);
// A transfer of `amount` Vyxs from the signed-in account to `recipient` in
// one call: the service debits and credits together or not at all.
ServiceCall<bool> Transfer(const std::string &nick, const std::string &pw, const std::string &recipient, int amount);

// The reply readers, for the transport and for fuzzing.
RegisterResult ReadRegisterReply(const ServiceReply &reply);
LoginResult ReadLoginReply(const ServiceReply &reply, const TVyxUser &user);
GameStatsResult ReadStatisticsReply(const ServiceReply &reply);
Top10Result ReadTopTenReply(const ServiceReply &reply);
ProfileResult ReadProfileReply(const ServiceReply &reply);
NumberResult ReadBalanceReply(const ServiceReply &reply);

} // namespace AccountCalls

} // namespace halvane
