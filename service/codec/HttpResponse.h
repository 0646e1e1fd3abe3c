#pragma once
// One HTTP/1.1 reply and its bytes on the wire.

#include <string>

namespace halvane::service {

struct HttpResponse {
    int status = 200;
    std::string contentType = "text/html; charset=windows-1251";
    std::string body;
    bool close = false; // close the connection after this reply

    static HttpResponse Text(std::string body);
    static HttpResponse Error(int status);

    // Status line, Content-Type, Content-Length, Connection, blank line, body
    // (the body is left out for HEAD).
    std::string serialize(bool keepAlive, bool headOnly = false) const;
    // The same bytes, appended to `out` (a connection's queue of replies).
    void serializeTo(std::string &out, bool keepAlive, bool headOnly = false) const;
};

const char *HttpReasonPhrase(int status);

} // namespace halvane::service
