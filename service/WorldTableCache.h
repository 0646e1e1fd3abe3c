#pragma once
// The replies of "read table" kept per table number, each with the table's
// line count when it was read. Lines are only ever added, each together with
// its table's count in one transaction, so a table whose count is unchanged
// still reads the same: a reply is served again only after the caller has
// read the current count from the database and it equals the kept one. That
// holds whoever wrote the database: another thread, another process.

#include <cstdint>
#include <string>
#include <unordered_map>

namespace halvane::service {

class WorldTableCache {
public:
    explicit WorldTableCache(std::size_t maxTables = 512) : m_maxTables(maxTables) {}

    // The kept reply of the table, when it was read at this line count.
    const std::string *find(std::int64_t gid, std::int64_t lineCount) const;
    // Keeps a reply read at this line count (or later: a reply newer than its
    // count is never served, as the count only grows).
    void keep(std::int64_t gid, std::int64_t lineCount, std::string reply);

private:
    struct Entry {
        std::int64_t lineCount = 0;
        std::string reply;
    };
    std::size_t m_maxTables;
    std::unordered_map<std::int64_t, Entry> m_tables;
};

} // namespace halvane::service
