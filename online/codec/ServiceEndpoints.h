#pragma once
// Where the web service's calls and downloads go: plain URLs, built on the
// service host by default, moved by the service directory, the world table
// and statistics endpoints cached in the settings file between runs.

#include "online/codec/ServiceCall.h"

#include <string>
#include <string_view>

namespace halvane {

struct ServiceEndpoints {
    std::string AccountEndpoint;
    std::string WorldTableEndpoint;
    std::string StatisticsEndpoint;
    std::string GameServerEndpoint;
    std::string AvatarBase;       // + nick + ".jpg"
    std::string DirectoryUrl;
    std::string PublicAddressUrl; // "/get_ip.php" on the service host
    std::string NewsUrl;

    // The built-in endpoints on `host` ("name" or "name:port").
    static ServiceEndpoints OnHost(std::string_view host);

    // The URL a call to `endpoint` is posted to.
    const std::string &url(ServiceEndpoint endpoint) const;
    // The avatar picture of `nick` (the nick percent-encoded into the path).
    std::string AvatarUrl(std::string_view nick) const;

    // Values cached by an earlier run replace the built-in ones; an empty
    // cached value keeps the built-in one.
    void applyCache(std::string_view worldTable, std::string_view statistics);

    // Lines "endpoint NAME URL" (as the service prints them on start) set the
    // named endpoints; other lines are ignored. Returns how many were set.
    int applyEndpointLines(std::string_view text);

    bool operator==(const ServiceEndpoints &) const = default;
};

} // namespace halvane
