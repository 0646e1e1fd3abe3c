#pragma once
// The statistics endpoint: the game's world statistics, the start-up report,
// the like, and the end-of-game report.

#include "codec/FormFields.h"

#include <cstdint>
#include <string>

namespace halvane::service {

class Database;

class StatisticsCalls {
public:
    explicit StatisticsCalls(Database &db);

    std::string answer(const FormFields &fields);

private:
    std::string read(std::int64_t gid);
    std::string startReport(std::int64_t gid, const FormFields &f);
    std::string setStatistic(std::int64_t gid, const FormFields &f);
    std::string gameReport(std::int64_t gid, const FormFields &f);
    // Creates the game's row when it has none, inside the open transaction.
    bool ensureRow(std::int64_t gid);

    Database &m_db;
};

} // namespace halvane::service
