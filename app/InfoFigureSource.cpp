/*
 * Fills the menu counter's figures with five asynchronous service reads per refresh, counted down
 * in m_pending. Each callback writes its part into m_reading and calls Answered. When the count
 * reaches zero, Answered copies the set into m_figures and emits refreshed. The timer repeats
 * refresh, which is skipped while there is no service, the counter is not wanted, or reads are
 * still pending.
 */
#include "InfoFigureSource.h"

#include "core/Cp1251.h"
#include "online/client/ServiceClient.h"
#include "online/codec/AccountCalls.h"
#include "online/codec/StatisticsCalls.h"
#include "online/codec/WorldTableCalls.h"
#include "online/world/WorldTopTen.h"

namespace halvane {

namespace {

// The first line of a world table, when someone stands on it.
std::optional<std::pair<QString, long long>> BestOf(const TableResult &table)
{
    // A failed read leaves that table's best entry empty.
    if (!table.ok)
        return std::nullopt;
    const TVyxRecord &first = table.records[0];
    // An empty nick or "#" counts as no one on the table.
    if (first.Nick.empty() || first.Nick == "#")
        return std::nullopt;
    return std::make_pair(QString::fromStdString(Cp1251ToUtf8(first.Nick)), (long long)first.Score);
}

} // namespace

InfoFigureSource::InfoFigureSource(std::function<ServiceClient *()> service, QObject *parent)
    : QObject(parent), m_service(std::move(service))
{
    connect(&m_timer, &QTimer::timeout, this, &InfoFigureSource::refresh);
}

void InfoFigureSource::start(int intervalMs)
{
    m_timer.start(intervalMs);
    // Reads at once instead of waiting for the first interval.
    refresh();
}

void InfoFigureSource::refresh()
{
    ServiceClient *service = m_service ? m_service() : nullptr;
    // Skipping while reads are pending keeps two refreshes from mixing their answers in m_reading.
    if (!service || m_pending > 0 || (m_wanted && !m_wanted()))
        return;
    m_reading = InfoFigures{};
    // One statistics read, three world tables and the member count; this must match the number of
    // calls below.
    m_pending = 5;
    service->start<StatResult>(StatisticsCalls::Read(WorldGameCode), this, [this](const StatResult &r) {
        m_reading.connected = r.ok;
        if (r.ok) {
            m_reading.gamesPlayed = r.stat.StatX[0];
            m_reading.wins = r.stat.StatX[2];
            m_reading.losses = r.stat.StatX[3];
        }
        Answered();
    });
    // `slot` is a pointer to member that selects which field of m_reading this table fills.
    const auto best = [this, service](int platform, std::optional<std::pair<QString, long long>> InfoFigures::*slot) {
        service->start<TableResult>(WorldTableCalls::ReadTable(PlatformGid(platform)), this,
                                    [this, slot](const TableResult &r) {
                                        m_reading.*slot = BestOf(r);
                                        Answered();
                                    });
    };
    best(1, &InfoFigures::bestWindows);
    best(2, &InfoFigures::bestAndroid);
    best(3, &InfoFigures::bestAccount);
    service->start<NumberResult>(AccountCalls::ClubMembers(), this, [this](const NumberResult &r) {
        // A failed read shows zero members.
        m_reading.clubMembers = r.ok ? r.value : 0;
        Answered();
    });
}

void InfoFigureSource::Answered()
{
    if (--m_pending > 0)
        return;
    // The balance belongs to the signed-in account, which keeps it.
    m_reading.loggedIn = m_figures.loggedIn;
    m_reading.balance = m_figures.balance;
    // The figures are replaced only once all five reads have answered, so the counter never draws
    // a half-read set.
    m_figures = m_reading;
    emit refreshed();
}

} // namespace halvane
