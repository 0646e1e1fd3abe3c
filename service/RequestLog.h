#pragma once
// One line per request: address, method, path, status, reply bytes, time.
// Each worker thread keeps its own copy (its own clock text); the lines meet
// in one stream, whose lock keeps every line whole.

#include <QString>

#include <cstdio>
#include <string>

namespace halvane::service {

class RequestLog {
public:
    explicit RequestLog(std::FILE *out) : m_out(out) {}

    void line(const std::string &peer, const std::string &method, const std::string &target, int status,
              std::size_t bytes, qint64 micros);
    void note(const QString &text);
    // Request lines are buffered; the owner flushes them every second.
    void flush();

private:
    std::FILE *m_out;
    qint64 m_second = -1;
    std::string m_stamp; // the UTC time of m_second, formatted once
};

} // namespace halvane::service
