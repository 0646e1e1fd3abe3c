/*
 * Feeds one body, marked as delivered, to every reply reader of the codec and adds one field of
 * each result into a sum. The readers see the same bytes whatever call they belong to, so each
 * must cope with a body shaped for another call. The same game id, 57, goes to every reader that
 * takes one. Fixed result slots such as records[9] and tables[0].Seat[2] are read whether or not
 * the body filled them.
 */
#include "EveryReply.h"

#include "online/codec/AccountCalls.h"
#include "online/codec/GameServerCalls.h"
#include "online/codec/NewsPage.h"
#include "online/codec/ServiceDirectory.h"
#include "online/codec/StatisticsCalls.h"
#include "online/codec/WorldTableCalls.h"

namespace halvane {

long long ReadWithEveryCall(std::string_view body)
{
    // Setting delivered to true takes every reader past its early return and into parsing the
    // body.
    const ServiceReply reply{true, std::string(body)};
    long long sum = 0;
    sum += int(AccountCalls::ReadRegisterReply(reply));
    sum += AccountCalls::ReadLoginReply(reply, TVyxUser{}).user.R04;
    sum += AccountCalls::ReadStatisticsReply(reply).game.Kon;
    sum += ReadOkReply(reply);
    sum += ReadNumberAfterLastDollar(reply).value;
    // A rating is any double the reply spells (7.7e82 too): compared, never converted.
    sum += AccountCalls::ReadTopTenReply(reply).lines[9].Rating > 0.0;
    sum += AccountCalls::ReadProfileReply(reply).info.YouTube.size();
    sum += AccountCalls::ReadBalanceReply(reply).value;
    sum += WorldTableCalls::ReadTableReply(reply, 57).records[9].Score;
    sum += WorldTableCalls::ReadSubmitReply(reply).value;
    sum += StatisticsCalls::ReadStatReply(reply, 57).stat.StatY;
    sum += GameServerCalls::ReadTableListReply(reply).tables[0].Seat[2].Rating;
    sum += GameServerCalls::ReadServerInfoReply(reply).ServerState;
    sum += int(GameServerCalls::ReadSeatReply(reply));
    sum += GameServerCalls::ReadSeatReadReply(reply).client.Score;
    sum += GameServerCalls::ReadResultsReply(reply).Kon;
    sum += GameServerCalls::ReadTopTenReply(reply, 57).records[0].Place;
    // A directory without news gives a default NewsEntry, so the sum still gets a number.
    sum += ServiceDirectory::Parse(body).news.value_or(NewsEntry{}).number;
    sum += NewsNumberOf(body);
    return sum;
}

} // namespace halvane
