#pragma once
// One call of the web service as plain data: where the request goes, its
// body, and how its reply becomes the call's typed result. The transport
// sends the request and hands the reply (or its failure) to `read`, so every
// call's whole meaning is tested without a network.

#include <functional>
#include <string>

namespace halvane {

enum class ServiceEndpoint { Account, WorldTable, Statistics, GameServer };

struct ServiceRequest {
    ServiceEndpoint endpoint = ServiceEndpoint::Account;
    std::string body; // Windows-1251 bytes, ready to send
    // The call sets the client's 3000 ms read time-out, which then stays set
    // for every later call.
    bool setsReadTimeout = false;
};

struct ServiceReply {
    bool delivered = false; // a whole HTTP 200 reply arrived
    std::string body;       // its text in Windows-1251
};

template <typename Result> struct ServiceCall {
    using ResultType = Result;
    ServiceRequest request;
    std::function<Result(const ServiceReply &)> read;
};

inline constexpr int ServiceReadTimeoutMs = 3000;

} // namespace halvane
