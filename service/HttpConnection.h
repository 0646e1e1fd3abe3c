#pragma once
// One client connection, driven by its worker's readiness events: collects
// bytes, answers each complete request in order (keep-alive and pipelining),
// refuses malformed or oversized ones and closes, and is dropped when it sends
// nothing complete for a while. Replies go out in the same turn as their
// requests: one send for all the replies of a pipelined batch.

#include "codec/HttpRequestParser.h"
#include "codec/HttpResponse.h"

#include <QHostAddress>

#include <functional>
#include <string>

namespace halvane::service {

class RequestLog;

class HttpConnection {
public:
    using Handler = std::function<HttpResponse(const HttpRequest &, const QHostAddress &)>;

    // Takes over the connected, non-blocking socket `descriptor`.
    HttpConnection(int descriptor, const QHostAddress &peer, const HttpLimits &limits, const Handler &handler,
                   RequestLog &log, qint64 now);
    ~HttpConnection(); // closes the socket
    HttpConnection(const HttpConnection &) = delete;
    HttpConnection &operator=(const HttpConnection &) = delete;

    int descriptor() const { return m_descriptor; }

    // Reads what has arrived, answers every complete request, sends.
    void readable(qint64 now);
    // Sends what waits, then answers the requests held back while it waited.
    void writable(qint64 now);
    // Closes when nothing complete arrived since `before` (a slow or silent
    // client), or when a refused one has had its time to go.
    void closeIfIdleSince(qint64 before, qint64 now);
    // Sends what it can without waiting; the connection is then done.
    void shutdown();

    bool done() const { return m_state == State::Done; }
    bool wantsRead() const;
    bool wantsWrite() const { return unsent() > 0; }

private:
    enum class State {
        Open,
        Discarding, // refused: the reply is sent, what follows is dropped
        Closing,    // the last reply is leaving, then the socket closes
        Done,
    };

    void answerRequests(qint64 now);
    void send(const HttpResponse &response, bool keepAlive, bool headOnly);
    void flush(qint64 now);
    void finish();
    std::size_t unsent() const { return m_out.size() - m_outSent; }

    int m_descriptor;
    QHostAddress m_peer;
    std::string m_peerText;
    const HttpLimits &m_limits;
    const Handler &m_handler;
    RequestLog &m_log;
    std::string m_in;
    std::string m_out;
    std::size_t m_outSent = 0;
    qint64 m_lastActive; // steady clock, ms: the last complete request or reply sent, or the start
    State m_state = State::Open;
    bool m_peerClosed = false;
};

} // namespace halvane::service
