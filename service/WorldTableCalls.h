#pragma once
// The world table endpoint: per table number ("gid") the count of lines, the
// ten best, a player's own lines and the submission of a line with its place.
// The chat is table 100: a message's number is its score.

#include "WorldTableCache.h"
#include "WorldTableRanks.h"
#include "codec/FormFields.h"

#include <cstdint>
#include <string>

namespace halvane::service {

class Database;

class WorldTableCalls {
public:
    explicit WorldTableCalls(Database &db);

    std::string answer(const FormFields &fields);

private:
    std::string count(std::int64_t gid);
    std::int64_t lineCount(std::int64_t gid, bool *ok);
    std::string readTable(std::int64_t gid);
    std::string readOwnLines(std::int64_t gid, const FormFields &f);
    std::string submit(std::int64_t gid, const FormFields &f);
    // 1 + the lines ranked above this one: higher score, or the same score sent earlier.
    std::int64_t place(std::int64_t gid, std::int64_t score, std::int64_t id, bool *ok);
    // The place of a line just added in the open transaction, which made the
    // table's count `lineCount`: from the ranking in memory where it can be
    // brought up to date, else counted by the database.
    std::int64_t placeOfNewLine(std::int64_t gid, std::int64_t score, std::int64_t id, std::int64_t lineCount,
                                bool *ok);
    // Adds the table's lines with an id above `afterId` to the ranking, all
    // but `exceptId` (the line not committed yet).
    bool loadRanks(std::int64_t gid, std::int64_t afterId, std::int64_t exceptId);

    Database &m_db;
    WorldTableCache m_cache;
    WorldTableRanks m_ranks;
};

} // namespace halvane::service
