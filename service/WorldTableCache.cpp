#include "WorldTableCache.h"

namespace halvane::service {

const std::string *WorldTableCache::find(std::int64_t gid, std::int64_t lineCount) const
{
    const auto it = m_tables.find(gid);
    if (it == m_tables.end() || it->second.lineCount != lineCount)
        return nullptr;
    return &it->second.reply;
}

void WorldTableCache::keep(std::int64_t gid, std::int64_t lineCount, std::string reply)
{
    // Bounded: when full, start over; the busy tables come back at once.
    if (m_tables.size() >= m_maxTables && m_tables.find(gid) == m_tables.end())
        m_tables.clear();
    Entry &entry = m_tables[gid];
    entry.lineCount = lineCount;
    entry.reply = std::move(reply);
}

} // namespace halvane::service
