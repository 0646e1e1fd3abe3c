#include "HttpConnection.h"

#include "RequestLog.h"

#include <QElapsedTimer>

#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>

namespace halvane::service {

namespace {
// A client that sends without reading its replies waits until they leave.
constexpr std::size_t MaxUnsentBytes = 1 << 20;
// Read at most this much in one turn, so one busy client cannot hold up the others.
constexpr int ReadTurns = 4;

std::string PeerText(const QHostAddress &peer)
{
    bool mapped = false;
    const quint32 v4 = peer.toIPv4Address(&mapped);
    return (mapped ? QHostAddress(v4).toString() : peer.toString()).toStdString();
}
} // namespace

HttpConnection::HttpConnection(int descriptor, const QHostAddress &peer, const HttpLimits &limits,
                               const Handler &handler, RequestLog &log, qint64 now)
    : m_descriptor(descriptor)
    , m_peer(peer)
    , m_peerText(PeerText(peer))
    , m_limits(limits)
    , m_handler(handler)
    , m_log(log)
    , m_lastActive(now)
{
}

HttpConnection::~HttpConnection()
{
    ::close(m_descriptor);
}

bool HttpConnection::wantsRead() const
{
    if (m_peerClosed)
        return false;
    if (m_state == State::Discarding)
        return true;
    return m_state == State::Open && unsent() <= MaxUnsentBytes;
}

void HttpConnection::readable(qint64 now)
{
    char chunk[16384];
    for (int turn = 0; turn < ReadTurns && m_state != State::Done; ++turn) {
        const ssize_t n = ::recv(m_descriptor, chunk, sizeof chunk, 0);
        if (n > 0) {
            // Refused or closing: what follows is dropped.
            if (m_state == State::Open)
                m_in.append(chunk, std::size_t(n));
            if (std::size_t(n) < sizeof chunk)
                break;
            continue;
        }
        if (n == 0) {
            m_peerClosed = true;
            break;
        }
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK)
            m_state = State::Done; // reset by the peer, or worse: nothing more to say
        break;
    }
    answerRequests(now);
    // The client has said all it will: answer what came, then close.
    if (m_peerClosed)
        finish();
    flush(now);
}

void HttpConnection::writable(qint64 now)
{
    flush(now);
    if (m_state == State::Open && !m_in.empty()) {
        answerRequests(now);
        flush(now);
    }
}

void HttpConnection::closeIfIdleSince(qint64 before, qint64 now)
{
    switch (m_state) {
    case State::Done:
        return;
    case State::Discarding:
        // The refusal has had a second to leave.
        if (now - m_lastActive >= 1000) {
            finish();
            flush(now);
        }
        return;
    case State::Open:
    case State::Closing:
        if (m_lastActive < before)
            m_state = State::Done;
        return;
    }
}

void HttpConnection::shutdown()
{
    if (m_state == State::Done)
        return;
    while (unsent() > 0) {
        const ssize_t n = ::send(m_descriptor, m_out.data() + m_outSent, unsent(), MSG_NOSIGNAL);
        if (n <= 0 && errno != EINTR)
            break;
        if (n > 0)
            m_outSent += std::size_t(n);
    }
    m_state = State::Done;
}

void HttpConnection::answerRequests(qint64 now)
{
    while (m_state == State::Open && unsent() <= MaxUnsentBytes) {
        HttpParseResult parsed = ParseHttpRequest(m_in, m_limits);
        if (parsed.outcome == HttpParseResult::Outcome::Incomplete)
            return;
        if (parsed.outcome == HttpParseResult::Outcome::Rejected) {
            HttpResponse refusal = HttpResponse::Error(parsed.status);
            refusal.close = true;
            send(refusal, false, false);
            m_log.line(m_peerText, "-", parsed.reason, parsed.status, refusal.body.size(), 0);
            // Closing now with unread bytes would reset the connection and
            // could lose the reply: drop the rest for a moment, then close.
            m_state = State::Discarding;
            m_lastActive = now;
            m_in.clear();
            return;
        }
        m_in.erase(0, parsed.consumed);
        m_lastActive = now;
        const HttpRequest &request = parsed.request;
        QElapsedTimer clock;
        clock.start();
        const HttpResponse response = m_handler(request, m_peer);
        send(response, request.keepAlive, request.method == "HEAD");
        m_log.line(m_peerText, request.method, request.target, response.status, response.body.size(),
                   clock.nsecsElapsed() / 1000);
        if (!request.keepAlive || response.close)
            finish();
    }
}

void HttpConnection::send(const HttpResponse &response, bool keepAlive, bool headOnly)
{
    if (unsent() == 0) {
        m_out.clear();
        m_outSent = 0;
    }
    response.serializeTo(m_out, keepAlive, headOnly);
}

void HttpConnection::flush(qint64 now)
{
    while (unsent() > 0 && m_state != State::Done) {
        const ssize_t n = ::send(m_descriptor, m_out.data() + m_outSent, unsent(), MSG_NOSIGNAL);
        if (n > 0) {
            m_outSent += std::size_t(n);
            m_lastActive = now;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        m_state = State::Done; // the peer is gone
        return;
    }
    if (unsent() == 0) {
        m_out.clear();
        m_outSent = 0;
        if (m_state == State::Closing) {
            // The last reply is out: tell the client, then close.
            ::shutdown(m_descriptor, SHUT_WR);
            m_state = State::Done;
        }
    }
}

void HttpConnection::finish()
{
    if (m_state == State::Done)
        return;
    m_state = State::Closing;
}

} // namespace halvane::service
