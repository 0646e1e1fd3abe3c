/*
 * Builds the set of URLs the web-service calls go to and lets later sources overwrite it. OnHost
 * fills every field from one host. applyCache and applyEndpointLines then replace fields in place,
 * so whichever runs last wins for a field that both set. url and AvatarUrl only read the fields.
 * url returns a reference into the object, so it stays valid only while that ServiceEndpoints
 * lives and is not reassigned.
 */
#include "ServiceEndpoints.h"

#include "online/codec/RequestBody.h"

namespace halvane {

ServiceEndpoints ServiceEndpoints::OnHost(std::string_view host)
{
    const std::string base = "http://" + std::string(host);
    ServiceEndpoints e;
    e.AccountEndpoint = base + "/vyx/account.php";
    e.WorldTableEndpoint = base + "/vyx/worldtable.php";
    e.StatisticsEndpoint = base + "/vyx/statistics.php";
    e.GameServerEndpoint = base + "/vyx/gameserver.php";
    e.AvatarBase = base + "/vyx/avatars/";
    e.DirectoryUrl = base + "/vyx/directory.txt";
    e.PublicAddressUrl = base + "/get_ip.php";
    e.NewsUrl = base + "/vyx/news.html";
    return e;
}

const std::string &ServiceEndpoints::url(ServiceEndpoint endpoint) const
{
    // Only three enum values have their own case; Account leaves the switch.
    switch (endpoint) {
    case ServiceEndpoint::WorldTable:
        return WorldTableEndpoint;
    case ServiceEndpoint::Statistics:
        return StatisticsEndpoint;
    case ServiceEndpoint::GameServer:
        return GameServerEndpoint;
    case ServiceEndpoint::Account:
        break;
    }
    // The return after the switch covers Account and any value no case names, so every path
    // returns the account URL unless another case matched.
    return AccountEndpoint;
}

std::string ServiceEndpoints::AvatarUrl(std::string_view nick) const
{
    // Only the nick passes through PercentEncode; the ".jpg" suffix is added after encoding and is
    // never encoded.
    return AvatarBase + PercentEncode(nick) + ".jpg";
}

void ServiceEndpoints::applyCache(std::string_view worldTable, std::string_view statistics)
{
    // Each cached value is tested on its own, so an empty world-table value can sit beside a
    // non-empty statistics value and only the latter replaces its field.
    if (!worldTable.empty())
        WorldTableEndpoint = worldTable;
    if (!statistics.empty())
        StatisticsEndpoint = statistics;
}

int ServiceEndpoints::applyEndpointLines(std::string_view text)
{
    // Pointers to members let one loop assign whichever field a line names; each text equals the
    // field's own name.
    const std::pair<std::string_view, std::string ServiceEndpoints::*> names[] = {
        {"AccountEndpoint", &ServiceEndpoints::AccountEndpoint},
        {"WorldTableEndpoint", &ServiceEndpoints::WorldTableEndpoint},
        {"StatisticsEndpoint", &ServiceEndpoints::StatisticsEndpoint},
        {"GameServerEndpoint", &ServiceEndpoints::GameServerEndpoint},
        {"AvatarBase", &ServiceEndpoints::AvatarBase},
        {"DirectoryUrl", &ServiceEndpoints::DirectoryUrl},
        {"PublicAddressUrl", &ServiceEndpoints::PublicAddressUrl},
        {"NewsUrl", &ServiceEndpoints::NewsUrl},
    };
    int set = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        // A last line with no newline runs to the end of the text. Setting at to end + 1 then
        // steps past the end and stops the loop.
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        // Trailing CR and spaces are cut, so CR LF text works and no trailing blank enters a URL.
        // Leading blanks are not cut.
        while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
            line.remove_suffix(1);
        constexpr std::string_view Lead = "endpoint ";
        // The prefix must open the line exactly, in lower case and with its one space.
        if (line.substr(0, Lead.size()) != Lead)
            continue;
        line.remove_prefix(Lead.size());
        // The name runs to the first space after the prefix and the URL is everything after that
        // space. A line with no second space is skipped.
        const std::size_t space = line.find(' ');
        if (space == std::string_view::npos)
            continue;
        const std::string_view name = line.substr(0, space);
        const std::string_view url = line.substr(space + 1);
        for (const auto &[known, member] : names) {
            if (name == known && !url.empty()) {
                this->*member = std::string(url);
                ++set;
            }
        }
    }
    // The count is of assignments, so a name given on two lines counts twice and its last line's
    // URL stays.
    return set;
}

} // namespace halvane
