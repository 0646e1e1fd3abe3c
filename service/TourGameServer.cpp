/*
 * Builds the ten tables, all sharing one records object, one set of times and one seed source, and
 * opens or closes them together, one port each above the base. The server counts each table's game
 * endings as recorded or broken and passes every ending on through its own gameEnded signal.
 */
#include "TourGameServer.h"

#include "net/codec/TourMessage.h"

#include <random>

namespace halvane::service {

namespace {

// The engine is seeded once, and the shared_ptr lets every copy of the returned function draw from
// that one sequence.
TourReferee::SeedSource RandomSeeds()
{
    auto engine = std::make_shared<std::mt19937_64>(std::random_device{}());
    return [engine] { return (*engine)(); };
}

} // namespace

TourGameServer::TourGameServer(TourRecords &records, const TourTableTimes &times, TourReferee::SeedSource seeds,
                               QObject *parent)
    : QObject(parent)
{
    // Callers that pass no seed source get random seeds; a given source, such as a fixed one from
    // tests, is used as it is.
    if (!seeds)
        seeds = RandomSeeds();
    for (int n = 1; n <= TourTables; ++n) {
        m_tables[size_t(n - 1)] = std::make_unique<TourTable>(n, records, times, seeds);
        connect(m_tables[size_t(n - 1)].get(), &TourTable::gameEnded, this,
                [this](int table, bool recorded, const QString &why) {
                    // Each ending is counted once, as recorded or broken, before it is passed on.
                    ++(recorded ? m_recorded : m_broken);
                    emit gameEnded(table, recorded, why);
                });
    }
}

TourGameServer::~TourGameServer() = default;

bool TourGameServer::listen(const QHostAddress &address, quint16 basePort)
{
    for (int n = 1; n <= TourTables; ++n) {
        TourTable &table = *m_tables[size_t(n - 1)];
        // The port sum is checked as an int: with base 65530, table 6 would need 65536, so it
        // fails instead of wrapping to port 0.
        if (int(basePort) + n > 65535 || !table.listen(address, quint16(basePort + n))) {
            m_error = QStringLiteral("table %1 (port %2): %3").arg(n).arg(int(basePort) + n).arg(table.errorString());
            // Tables that were already listening are closed again, so after a failure nothing is
            // left listening.
            close();
            return false;
        }
    }
    return true;
}

void TourGameServer::close()
{
    for (auto &table : m_tables)
        table->close();
}

void TourGameServer::SetResultWriter(TourResultWriter *writer)
{
    for (const auto &table : m_tables)
        table->SetResultWriter(writer);
}

} // namespace halvane::service
