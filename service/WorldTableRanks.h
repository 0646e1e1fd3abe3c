#pragma once
// The ranking of each busy world table kept in memory, so the place of a new
// line costs a logarithm instead of counting the lines above it. A table's
// ranking is trusted only while it holds exactly the table's line count less
// the line being placed; lines are only ever added, each with its table's
// count in one transaction, so equal counts mean equal sets of lines.
// The caller brings it up to date from the database when it falls behind
// (other threads and processes write the same tables).

#include <cstdint>
#include <ext/pb_ds/assoc_container.hpp>
#include <ext/pb_ds/tree_policy.hpp>
#include <functional>
#include <unordered_map>
#include <utility>

namespace halvane::service {

class WorldTableRanks {
public:
    // Tables beyond this many lines are ranked by the database alone.
    explicit WorldTableRanks(std::size_t maxLines = 1 << 19) : m_maxLines(maxLines) {}

    std::size_t maxLines() const { return m_maxLines; }
    // The lines known for the table, and the highest line id among them.
    std::int64_t size(std::int64_t gid) const;
    std::int64_t maxId(std::int64_t gid) const;
    void add(std::int64_t gid, std::int64_t score, std::int64_t id);
    void forget(std::int64_t gid);
    // The known lines ranked above (score, id): a higher score, or the same
    // score with a smaller id (sent earlier).
    std::int64_t above(std::int64_t gid, std::int64_t score, std::int64_t id) const;

private:
    // Ordered by score descending, then id: (-score, id).
    using Key = std::pair<std::int64_t, std::int64_t>;
    using Ranking = __gnu_pbds::tree<Key, __gnu_pbds::null_type, std::less<Key>, __gnu_pbds::rb_tree_tag,
                                     __gnu_pbds::tree_order_statistics_node_update>;
    struct Table {
        Ranking ranking;
        std::int64_t maxId = 0;
    };

    std::size_t m_maxLines;
    std::size_t m_lines = 0;
    std::unordered_map<std::int64_t, Table> m_tables;
};

} // namespace halvane::service
