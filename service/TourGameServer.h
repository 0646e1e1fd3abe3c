#pragma once
// The tournament's game server: ten tables (TourTable) at the base port + 1
// to + 10, sharing the service's tournament records. Part of halvane-service
// (started when "GameServerListen" is set) and of the tests and benches,
// which build their own.

// Qt first: moc cannot parse <compare> (core's headers) unless Qt has read it already.
#include <QHostAddress>
#include <QObject>

#include "TourTable.h"

#include <array>
#include <memory>

namespace halvane::service {

class TourRecords;
class TourResultWriter;

class TourGameServer : public QObject
{
    Q_OBJECT
public:
    TourGameServer(TourRecords &records, const TourTableTimes &times = {},
                   TourReferee::SeedSource seeds = {}, QObject *parent = nullptr);
    ~TourGameServer() override;

    // Table n listens at `basePort` + n. False (and nothing listening) when one of them cannot.
    bool listen(const QHostAddress &address, quint16 basePort);
    void close();
    QString errorString() const { return m_error; }

    // Every table's result and freed seats go through `writer` (see TourResultWriter).
    void SetResultWriter(TourResultWriter *writer);

    TourTable &Table(int number) { return *m_tables[size_t(number - 1)]; }
    int GamesRecorded() const { return m_recorded; }
    int GamesBroken() const { return m_broken; }

signals:
    void gameEnded(int table, bool recorded, const QString &why);

private:
    std::array<std::unique_ptr<TourTable>, 10> m_tables;
    QString m_error;
    int m_recorded = 0;
    int m_broken = 0;
};

} // namespace halvane::service
