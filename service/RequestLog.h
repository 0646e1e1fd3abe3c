#pragma once
// One line per request: address, method, path, status, reply bytes, time.

#include <QString>

#include <cstdio>
#include <string>

namespace halvane::service {

class RequestLog {
public:
    explicit RequestLog(std::FILE *out) : m_out(out) {}

    void line(const QString &peer, const std::string &method, const std::string &target, int status,
              std::size_t bytes, qint64 micros);
    void note(const QString &text);

private:
    std::FILE *m_out;
};

} // namespace halvane::service
