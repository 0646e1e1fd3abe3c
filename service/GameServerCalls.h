#pragma once
// The tournament's web interface: the ten tables with their three seats, the
// server's state and welcome, taking and leaving seats, and each player's
// score, games and rating with their top ten and places.

#include "codec/FormFields.h"

#include <QSet>

#include <cstdint>
#include <string>

namespace halvane::service {

class Database;
struct ServiceConfig;

class GameServerCalls {
public:
    static constexpr int Tables = 10;

    GameServerCalls(Database &db, const ServiceConfig &config);

    std::string answer(const FormFields &fields);

private:
    std::string tableList(std::int64_t gid);
    std::string serverInfo();
    std::string seat(int seatNumber, const FormFields &f);
    std::string seatRead(int seatNumber, const FormFields &f);
    std::string results(std::int64_t gid, const FormFields &f);
    std::string topTen(char kind, std::int64_t gid);
    std::string place(char kind, std::int64_t gid, const FormFields &f);
    std::string report(std::int64_t gid, const FormFields &f);
    // The 30 seat rows of a gid exist (created empty on first use).
    bool ensureSeats(std::int64_t gid);

    Database &m_db;
    const ServiceConfig &m_config;
    QSet<qint64> m_seatedGids;
};

} // namespace halvane::service
