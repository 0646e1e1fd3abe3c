/*
 * Writes request lines and notes to one stream. Request lines stay in the stream's buffer until
 * flush, while notes are flushed at once.
 */
#include "RequestLog.h"

#include <QDateTime>

namespace halvane::service {

namespace {

// Printable ASCII only: a hostile path cannot forge log lines.
std::string Clean(const std::string &text)
{
    // At most 200 bytes. Spaces also become '?', so each field stays one word of the line.
    std::string out(text, 0, 200);
    for (char &c : out)
        if (static_cast<unsigned char>(c) < 0x21 || static_cast<unsigned char>(c) >= 0x7F)
            c = '?';
    return out;
}

} // namespace

void RequestLog::line(const std::string &peer, const std::string &method, const std::string &target, int status,
                      std::size_t bytes, qint64 micros)
{
    if (!m_out)
        return;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // The time text is rebuilt only when the second changes.
    if (now / 1000 != m_second) {
        m_second = now / 1000;
        m_stamp = QDateTime::fromSecsSinceEpoch(m_second, Qt::UTC).toString(Qt::ISODate).toStdString();
    }
    // Duration example: micros 12345 prints as 12.345ms.
    std::fprintf(m_out, "%s %s %s %s %d %zu %lld.%03lldms\n", m_stamp.c_str(), peer.c_str(),
                 Clean(method).c_str(), Clean(target).c_str(), status, bytes, micros / 1000, micros % 1000);
}

void RequestLog::flush()
{
    if (m_out)
        std::fflush(m_out);
}

void RequestLog::note(const QString &text)
{
    if (!m_out)
        return;
    std::fprintf(m_out, "%s\n", text.toUtf8().constData());
    std::fflush(m_out);
}

} // namespace halvane::service
