/*
 * Runs one thread's share of the connections. start makes the handler, an epoll set, a notifier on
 * that set and a sweep timer, so the thread's event loop calls processReady when any watched
 * socket is ready. adopt registers a socket. After each event, settle either erases a finished
 * connection or changes its epoll interest to what it now wants. stop and the destructor take this
 * state down, connections before the epoll descriptor.
 */
#include "HttpWorker.h"

#include <QDeadlineTimer>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace halvane::service {

namespace {
// A connection with no complete request for this long is closed; a refused
// one is closed at the next sweep, once its reply had time to leave.
constexpr int IdleMs = 30000;
constexpr int SweepMs = 1000;
constexpr int ReadyBatch = 256;

// Milliseconds on a steady clock, the scale HttpConnection keeps its activity time in.
qint64 Now()
{
    return QDeadlineTimer::current().deadline();
}

// Read interest adds EPOLLRDHUP, so a peer's half-close is reported. Write interest is asked for
// only while reply bytes wait.
std::uint32_t EventsWanted(const HttpConnection &connection)
{
    std::uint32_t events = 0;
    if (connection.wantsRead())
        events |= EPOLLIN | EPOLLRDHUP;
    if (connection.wantsWrite())
        events |= EPOLLOUT;
    return events;
}
} // namespace

HttpWorker::HttpWorker(const HttpLimits &limits, HandlerFactory factory, const RequestLog &log)
    : m_limits(limits)
    , m_factory(std::move(factory))
    , m_log(log)
{
}

HttpWorker::~HttpWorker()
{
    m_connections.clear();
    if (m_epoll >= 0)
        ::close(m_epoll);
}

bool HttpWorker::start(QString *error)
{
    m_handler = m_factory(error);
    if (!m_handler)
        return false;
    m_epoll = ::epoll_create1(EPOLL_CLOEXEC);
    if (m_epoll < 0) {
        *error = QStringLiteral("epoll: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    m_notifier = new QSocketNotifier(m_epoll, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &HttpWorker::processReady);
    // One timer for all connections: a thousand timers restarted per request
    // cost more than the requests.
    m_sweep = new QTimer(this);
    connect(m_sweep, &QTimer::timeout, this, &HttpWorker::sweepIdle);
    m_sweep->start(SweepMs);
    return true;
}

void HttpWorker::adopt(qintptr descriptor)
{
    const int fd = int(descriptor);
    // No epoll set means start failed or stop has run, so the socket is only closed.
    if (m_epoll < 0) {
        ::close(fd);
        return;
    }
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (::getpeername(fd, reinterpret_cast<sockaddr *>(&address), &length) != 0) {
        ::close(fd); // gone before we got to it
        return;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    // Replies are small and whole: send each at once.
    const int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    Watched watched;
    // Made before registering, so that if epoll_ctl fails, destroying it closes the socket.
    watched.connection = std::make_unique<HttpConnection>(fd, QHostAddress(reinterpret_cast<sockaddr *>(&address)),
                                                          m_limits, m_handler, m_log, Now());
    watched.events = EPOLLIN | EPOLLRDHUP;
    epoll_event event{};
    event.events = watched.events;
    event.data.fd = fd;
    if (::epoll_ctl(m_epoll, EPOLL_CTL_ADD, fd, &event) != 0)
        return; // the connection closes its socket
    m_connections.emplace(fd, std::move(watched));
}

void HttpWorker::processReady()
{
    epoll_event ready[ReadyBatch];
    // Zero timeout, since the notifier has already seen readiness. The set is level-triggered, so
    // past 256 ready sockets the rest stay ready and the notifier fires again.
    const int count = ::epoll_wait(m_epoll, ready, ReadyBatch, 0);
    const qint64 now = Now();
    for (int i = 0; i < count; ++i) {
        const auto it = m_connections.find(ready[i].data.fd);
        if (it == m_connections.end())
            continue;
        HttpConnection &connection = *it->second.connection;
        const std::uint32_t events = ready[i].events;
        // Writing first lets held-back requests be answered before new input. readable is skipped
        // if writing finished the connection. Hangup and error go through readable, where the read
        // notices them.
        if (events & EPOLLOUT)
            connection.writable(now);
        if ((events & (EPOLLIN | EPOLLRDHUP | EPOLLHUP | EPOLLERR)) && !connection.done())
            connection.readable(now);
        settle(it->second);
    }
}

void HttpWorker::settle(Watched &watched)
{
    HttpConnection &connection = *watched.connection;
    const int fd = connection.descriptor();
    if (connection.done()) {
        m_connections.erase(fd); // closes the socket, which leaves the epoll set
        return;
    }
    const std::uint32_t wanted = EventsWanted(connection);
    // When the interest is unchanged, no system call is made.
    if (wanted == watched.events)
        return;
    epoll_event event{};
    event.events = wanted;
    event.data.fd = fd;
    ::epoll_ctl(m_epoll, EPOLL_CTL_MOD, fd, &event);
    watched.events = wanted;
}

void HttpWorker::sweepIdle()
{
    const qint64 now = Now();
    // Finished connections are erased after the loop, since erasing inside it would break the
    // iteration.
    std::vector<int> finished;
    for (auto &[fd, watched] : m_connections) {
        // With IdleMs 30000 and now 100000, a connection last active before 70000 is closed.
        watched.connection->closeIfIdleSince(now - IdleMs, now);
        if (watched.connection->done())
            finished.push_back(fd);
        else
            settle(watched);
    }
    for (int fd : finished)
        m_connections.erase(fd);
}

void HttpWorker::stop()
{
    for (auto &[fd, watched] : m_connections)
        watched.connection->shutdown();
    m_connections.clear();
    // The notifier is deleted before the epoll descriptor it watches is closed.
    delete m_notifier;
    m_notifier = nullptr;
    delete m_sweep;
    m_sweep = nullptr;
    if (m_epoll >= 0)
        ::close(m_epoll);
    m_epoll = -1;
    // Releasing the handler here destroys it in the worker's thread, where it was made.
    m_handler = nullptr;
}

} // namespace halvane::service
