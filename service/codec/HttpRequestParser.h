#pragma once
// Reads one request from the front of the bytes a connection has received. A
// pure function over bytes: the connection keeps the buffer, the parser keeps
// nothing, so any input can be fed to it (tests, fuzzing) with no socket.

#include "HttpRequest.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace halvane::service {

struct HttpLimits {
    std::size_t maxHeaderBytes = 8192;  // request line and headers with their line ends
    std::size_t maxTargetBytes = 2048;
    std::size_t maxHeaderCount = 64;
    std::size_t maxBodyBytes = 16384;
};

struct HttpParseResult {
    enum class Outcome { Incomplete, Complete, Rejected };
    Outcome outcome = Outcome::Incomplete;
    HttpRequest request;     // Complete only
    std::size_t consumed = 0; // bytes the request took, Complete only
    int status = 0;          // Rejected only: the HTTP status to answer with
    std::string reason;      // Rejected only: why, for the log
};

HttpParseResult ParseHttpRequest(std::string_view bytes, const HttpLimits &limits);

// "%41" to "A"; false on a "%" without two hexadecimal digits. "+" stays "+"
// unless plusIsSpace.
bool PercentDecode(std::string_view text, bool plusIsSpace, std::string &out);

} // namespace halvane::service
