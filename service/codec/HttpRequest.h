#pragma once
// One HTTP/1.x request as the service reads it off a connection.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace halvane::service {

struct HttpRequest {
    std::string method;   // "GET", "POST", ... as sent
    std::string target;   // the request target, raw
    std::string path;     // target up to "?", percent-decoded
    std::string query;    // after "?", raw
    int versionMinor = 1; // HTTP/1.0 or HTTP/1.1
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    bool keepAlive = true;

    // The first header of that name (compared without case), or empty.
    std::string_view header(std::string_view name) const;
};

} // namespace halvane::service
