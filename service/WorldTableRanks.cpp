#include "WorldTableRanks.h"

#include <algorithm>

namespace halvane::service {

std::int64_t WorldTableRanks::size(std::int64_t gid) const
{
    const auto it = m_tables.find(gid);
    return it == m_tables.end() ? 0 : std::int64_t(it->second.ranking.size());
}

std::int64_t WorldTableRanks::maxId(std::int64_t gid) const
{
    const auto it = m_tables.find(gid);
    return it == m_tables.end() ? 0 : it->second.maxId;
}

void WorldTableRanks::add(std::int64_t gid, std::int64_t score, std::int64_t id)
{
    // Bounded memory: when full, start over; the busy tables come back.
    if (m_lines >= m_maxLines) {
        m_tables.clear();
        m_lines = 0;
    }
    Table &table = m_tables[gid];
    if (table.ranking.insert({-score, id}).second)
        ++m_lines;
    table.maxId = std::max(table.maxId, id);
}

void WorldTableRanks::forget(std::int64_t gid)
{
    const auto it = m_tables.find(gid);
    if (it == m_tables.end())
        return;
    m_lines -= it->second.ranking.size();
    m_tables.erase(it);
}

std::int64_t WorldTableRanks::above(std::int64_t gid, std::int64_t score, std::int64_t id) const
{
    const auto it = m_tables.find(gid);
    return it == m_tables.end() ? 0 : std::int64_t(it->second.ranking.order_of_key({-score, id}));
}

} // namespace halvane::service
