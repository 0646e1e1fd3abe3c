/*
 * Builds each account service call as a request to the Account endpoint, paired with the reader
 * that turns its reply into a typed result. A request body comes from either TextBody or
 * FieldListBody, and the request's third field is false in every call here. Each reader starts
 * from a failed or empty result and returns early when the reply was not delivered. Some readers
 * also require that the reply is not refused or that it has a first data section. Tokens are then
 * copied by fixed position into the result, and statistics field names are built with Prefixed.
 */
#include "AccountCalls.h"

#include "online/codec/ReplyText.h"
#include "online/codec/RequestBody.h"

#include <algorithm>

namespace halvane::AccountCalls {

namespace {

// "best" becomes GamePrefix followed by "best", e.g. "kjcdrnwhxwbest".
std::string Prefixed(const char *name)
{
    return std::string(GamePrefix) + name;
}

ServiceRequest TextRequest(const FormFields &fields)
{
    return {ServiceEndpoint::Account, TextBody(fields), false};
}

ServiceRequest FieldListRequest(const FormFields &fields)
{
    return {ServiceEndpoint::Account, FieldListBody(fields), false};
}

// Each '$' and '~' becomes a space, so the text keeps its length.
std::string WithoutSeparators(std::string text)
{
    std::replace(text.begin(), text.end(), '$', ' ');
    std::replace(text.begin(), text.end(), '~', ' ');
    return text;
}

} // namespace

RegisterResult ReadRegisterReply(const ServiceReply &reply)
{
    if (!reply.delivered)
        return RegisterResult::Failed;
    // "is" wins over "ok": a reply with both says the nick exists.
    if (reply::HasMarker(reply.body, "is"))
        return RegisterResult::NickExists;
    // Checked only after "is", so the nick-exists case takes precedence.
    if (reply::HasMarker(reply.body, "ok"))
        return RegisterResult::Created;
    return RegisterResult::Failed;
}

ServiceCall<RegisterResult> Register(const TVyxUser &u)
{
    // Sex goes out as a one-character string, and R04 to R06 as decimal numbers.
    const FormFields fields{{"nick", u.Nick},         {"pw", u.Pw},
                            {"city", u.City},         {"country1", u.Country1},
                            {"country2", u.Country2}, {"sex", std::string(1, u.Sex)},
                            {"email", u.EMail},       {"dater", u.DateR},
                            {"R01", u.R01},           {"R02", u.R02},
                            {"R03", u.R03},           {"R04", std::to_string(u.R04)},
                            {"R05", std::to_string(u.R05)}, {"R06", std::to_string(u.R06)}};
    return {TextRequest(fields), &ReadRegisterReply};
}

LoginResult ReadLoginReply(const ServiceReply &reply, const TVyxUser &user)
{
    LoginResult result;
    TVyxUser &u = result.user;
    u = user;
    // Every profile field is set to a placeholder before the reply is read. A failed login
    // therefore returns the given nick and password with '#' texts, a zero date and zero numbers.
    u.City = u.Country1 = u.Country2 = u.EMail = "#";
    u.R01 = u.R02 = u.R03 = "#";
    u.Sex = '#';
    u.DateR = "00.00.0000";
    u.R04 = u.R05 = u.R06 = 0;
    if (!reply.delivered || reply::Refused(reply.body))
        return result;
    // A reply without its data section is no login either.
    const auto section = reply::FirstSection(reply.body);
    if (!section)
        return result;
    // Space-separated tokens, positions 1 to 12 in the order of the fields below.
    const reply::TokenList t(*section, ' ');
    t.copyText(1, u.City);
    t.copyText(2, u.Country1);
    t.copyText(3, u.Country2);
    t.copyChar(4, u.Sex);
    t.copyText(5, u.EMail);
    t.copyText(6, u.DateR);
    t.copyText(7, u.R01);
    t.copyText(8, u.R02);
    t.copyText(9, u.R03);
    t.copyInt(10, u.R04);
    t.copyInt(11, u.R05);
    t.copyInt(12, u.R06);
    result.ok = true;
    return result;
}

ServiceCall<LoginResult> Login(const TVyxUser &user)
{
    const FormFields fields{{"nick", user.Nick}, {"pw", user.Pw}, {"label0", "0"}};
    // The reader captures a copy of `user`, so the call stays usable after the caller's user is
    // gone.
    return {FieldListRequest(fields), [user](const ServiceReply &reply) { return ReadLoginReply(reply, user); }};
}

GameStatsResult ReadStatisticsReply(const ServiceReply &reply)
{
    GameStatsResult result;
    if (!reply.delivered)
        return result;
    // A delivered reply without a data section still counts as ok, with the game at its defaults.
    if (const auto section = reply::FirstSection(reply.body)) {
        const reply::TokenList t(*section, ' ');
        TVyxGame &g = result.game;
        t.copyInt(1, g.Kon);
        t.copyInt(2, g.Best);
        const auto rating = t.real(3, 0.0);
        if (!rating)
            return GameStatsResult{}; // a broken number is a broken reply
        g.Rating = *rating;
        t.copyInt(4, g.Sessions);
        t.copyInt(5, g.KonL);
        t.copyInt(6, g.Score);
        t.copyInt(7, g.R1);
        t.copyText(8, g.R2);
    }
    result.ok = true;
    return result;
}

ServiceCall<GameStatsResult> ReadStatistics(const std::string &nick, const std::string &pw)
{
    const FormFields fields{{"nick", nick}, {"pw", pw}, {Prefixed("best"), "0"}};
    return {FieldListRequest(fields), &ReadStatisticsReply};
}

ServiceCall<bool> WriteStatistics(const std::string &nick, const std::string &pw, const TVyxGame &g)
{
    // The rating goes out through RealToSend, in the same form that RatingPlace uses.
    const FormFields fields{{"nick", nick},
                            {"pw", pw},
                            {Prefixed("kon"), std::to_string(g.Kon)},
                            {Prefixed("best"), std::to_string(g.Best)},
                            {Prefixed("rating"), reply::RealToSend(g.Rating)},
                            {Prefixed("ses"), std::to_string(g.Sessions)},
                            {Prefixed("konl"), std::to_string(g.KonL)},
                            {Prefixed("score"), std::to_string(g.Score)},
                            {Prefixed("R1"), std::to_string(g.R1)},
                            {Prefixed("R2"), g.R2}};
    return {TextRequest(fields), &ReadOkReply};
}

ServiceCall<NumberResult> RatingPlace(double rating)
{
    // The place is read by ReadNumberAfterLastDollar, the same reader ClubMembers uses.
    return {TextRequest({{Prefixed("rating"), reply::RealToSend(rating)}}), &ReadNumberAfterLastDollar};
}

ServiceCall<NumberResult> ClubMembers()
{
    return {TextRequest({{"label1", "0"}}), &ReadNumberAfterLastDollar};
}

Top10Result ReadTopTenReply(const ServiceReply &reply)
{
    Top10Result result;
    if (!reply.delivered)
        return result;
    // At most 10 records are read. Lines past the records received keep their value-initialised
    // defaults.
    const auto records = reply::Records(reply.body, result.lines.size());
    for (std::size_t k = 0; k < records.size(); ++k) {
        const reply::TokenList t(records[k], ' ');
        TVyxTop10 &line = result.lines[k];
        t.copyText(2, line.Nick);
        t.copyText(3, line.City);
        t.copyText(4, line.Country);
        t.copyText(5, line.Country); // the second country value, when sent, is the one shown
        t.copyChar(6, line.Sex);
        // A rating that cannot be read leaves that line's rating at its default instead of failing
        // the reply.
        if (const auto rating = t.real(7, 0.0))
            line.Rating = *rating;
    }
    // Ok even with no records at all: an empty delivered reply yields ten default lines.
    result.ok = true;
    return result;
}

ServiceCall<Top10Result> TopTen()
{
    return {FieldListRequest({{Prefixed("kon"), "0"}}), &ReadTopTenReply};
}

ProfileResult ReadProfileReply(const ServiceReply &reply)
{
    ProfileResult result;
    if (!reply.delivered || reply::Refused(reply.body))
        return result;
    const auto section = reply::FirstSection(reply.body);
    if (!section)
        return result;
    // Profile texts are separated by '~', not spaces, and position k + 1 fills the k-th text of
    // WireOrder.
    const reply::TokenList t(*section, '~');
    const auto texts = result.info.WireOrder();
    for (std::size_t k = 0; k < texts.size(); ++k)
        t.copyText(k + 1, *texts[k]);
    result.ok = true;
    return result;
}

ServiceCall<ProfileResult> ReadProfile(const std::string &nick)
{
    return {FieldListRequest({{"nick", nick}, {"labelinforead", "0"}}), &ReadProfileReply};
}

ServiceCall<bool> SaveProfile(const std::string &nick, const std::string &pw, const TInfo14 &info)
{
    // Names[k] pairs with the k-th text of WireOrder, so the two orders must match, and WireOrder
    // may not yield more than 14 texts.
    static constexpr const char *Names[14] = {"namei", "name2",    "about",    "telephone", "emailo",
                                              "website", "skype",   "ok",       "vk",        "telegram",
                                              "facebook", "twitter", "instagramm", "youtube"};
    FormFields fields{{"nick", nick}, {"pw", pw}, {"labelinfosave", "0"}};
    const auto texts = info.WireOrder();
    for (std::size_t k = 0; k < texts.size(); ++k)
        fields.push_back({Names[k], WithoutSeparators(*texts[k])});
    return {TextRequest(fields), &ReadOkReply};
}

NumberResult ReadBalanceReply(const ServiceReply &reply)
{
    // A refused reply, or one without a section, gives the value-initialised result.
    if (!reply.delivered || reply::Refused(reply.body))
        return {};
    const auto section = reply::FirstSection(reply.body);
    if (!section)
        return {};
    // The whole first section must read as one integer; anything else gives the empty result.
    if (const auto balance = reply::Integer(*section))
        return {true, *balance};
    return {};
}

ServiceCall<NumberResult> ReadBalance(const std::string &nick)
{
    return {FieldListRequest({{"nick", nick}, {"labelvyxread", "0"}}), &ReadBalanceReply};
}

ServiceCall<bool> ChangeBalance(const std::string &nick, const std::string &pw, int amount)
{
    // The amount travels in R04, the same field the registration uses for its R04 number.
    return {TextRequest({{"nick", nick}, {"pw", pw}, {"labelvyxsave", "0"}, {"R04", std::to_string(amount)}}),
            &ReadOkReply};
}

ServiceCall<bool> Transfer(const std::string &nick, const std::string &pw, const std::string &recipient, int amount)
{
    // The recipient goes in "to", and the amount in R04 as for ChangeBalance.
    return {TextRequest({{"nick", nick}, {"pw", pw}, {"labelvyxsend", "0"}, {"to", recipient},
                         {"R04", std::to_string(amount)}}),
            &ReadOkReply};
}

} // namespace halvane::AccountCalls
