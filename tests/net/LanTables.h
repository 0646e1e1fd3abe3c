#pragma once
// Tables of a LAN game in one test process, each a GameFlow of its own as on
// its own machine, joined by real LanHost / LanGuest sessions over loopback:
// its person at seat 3 plays the first legal card and presses every enabled
// button (or its computer plays for it); the peers sit at remote seats; on a
// host with one guest the computer plays table seat 2 (LAN seat 3). Every
// machine records the finished game in club files of its own.

#include "core/ComputerSeat.h"
#include "core/GameFlow.h"
#include "core/LocalSeat.h"
#include "core/ReceivedDeals.h"
#include "core/RemoteSeat.h"
#include "net/LanGuest.h"
#include "net/LanHost.h"
#include "net/LanTableLink.h"
#include "records/codec/ClubEndSteps.h"
#include "records/codec/ClubStore.h"
#include "records/codec/PlayerLine.h"
#include "tests/flow/RecordingGameView.h"
#include "tests/flow/TablePerson.h"

#include <QFile>
#include <QStringList>
#include <QTimer>

#include <filesystem>
#include <memory>

namespace halvane::test {


// The end-of-game steps of one machine, on club files of its own: what
// reached the records.
class RecordedEnd : public ClubEndSteps
{
public:
    explicit RecordedEnd(const std::filesystem::path &folder)
        : ClubEndSteps(m_local, m_network, folder / "History"), m_folder(folder)
    {
        std::filesystem::create_directories(folder);
        m_local.setPath(folder / "Halvane.clb");
        m_network.setPath(folder / "Halvane.net");
        m_local.Save(ClubFile::Fresh());
        m_network.Save(ClubFile::Fresh());
    }
    int histories = 0;
    int counters = 0;
    std::function<void()> closeSocket;
    void WriteHistory(const GameResult &r, double rating) override
    {
        ++histories;
        ClubEndSteps::WriteHistory(r, rating);
    }
    void StoreCounters(const GameResult &r, double rating) override
    {
        ++counters;
        ClubEndSteps::StoreCounters(r, rating);
    }
    void CloseLanSocket() override
    {
        if (closeSocket)
            closeSocket();
    }
    const ClubStore &network() const { return m_network; }
    const ClubStore &local() const { return m_local; }
    // Every line of every history file.
    QStringList HistoryLines() const
    {
        QStringList lines;
        const std::filesystem::path folder = m_folder / "History";
        if (!std::filesystem::exists(folder))
            return lines;
        for (const auto &entry : std::filesystem::directory_iterator(folder)) {
            QFile file(QString::fromStdString(entry.path().string()));
            if (file.open(QIODevice::ReadOnly))
                lines += QString::fromLatin1(file.readAll()).split(QLatin1Char('\n'));
        }
        return lines;
    }

private:
    ClubStore m_local;
    ClubStore m_network;
    std::filesystem::path m_folder;
};

// One machine's table: its person at seat 3 plays the first legal card and
// presses every enabled button; the peers sit at remote seats; on a host
// with one guest the computer plays table seat 2 (LAN seat 3).
struct LanTable {
    int lanSeat = 1;
    test::RecordingGameView view;
    RecordedEnd steps;
    GameFlow flow{view, steps};
    RemoteSeat remote1;
    RemoteSeat remote2;
    ComputerSeat computer{std::uint64_t(41)};
    LocalSeat person;
    ReceivedDeals deals;
    std::unique_ptr<LanHost> host;
    std::unique_ptr<LanGuest> guest;
    std::unique_ptr<LanTableLink> link;
    QTimer ticks;
    int interruptions = 0;
    GameScore finalByLanSeat{};
    std::vector<std::pair<int, Card>> cardsByLanSeat;

    explicit LanTable(const std::filesystem::path &folder) : steps(folder)
    {
        view.flights = false;
        computer.SetSamplingLimit(150);
        person.SetAskOrder(HighestOpenContract);
        flow.SetSeat(3, &person);
        flow.AddObserver([this](const TableEvent &e) {
            if (e.kind == TableEventKind::CardPlayed)
                cardsByLanSeat.emplace_back(LanSeatAtTable(lanSeat, e.seat), e.card);
            if (e.kind == TableEventKind::GameOver)
                for (int s = 1; s <= 3; ++s)
                    finalByLanSeat[size_t(LanSeatAtTable(lanSeat, s) - 1)] = e.scores[size_t(s - 1)];
        });
        steps.closeSocket = [this] { link->Leave(); };
        ticks.setInterval(1);
        QObject::connect(&ticks, &QTimer::timeout, [this] { Act(); });
    }

    // Seats the table once the session knows this machine's seat.
    void Link(bool secondGuest)
    {
        flow.SetSeat(1, &remote1);
        if (host) {
            flow.SetSeat(2, secondGuest ? static_cast<SeatInput *>(&remote2) : &computer);
            link = std::make_unique<LanTableLink>(flow, remote1, remote2, *host);
        } else {
            lanSeat = guest->LanSeat();
            flow.SetSeat(2, &remote2);
            flow.SetDealSource(&deals);
            link = std::make_unique<LanTableLink>(flow, remote1, remote2, deals, *guest);
        }
        QObject::connect(link.get(), &LanTableLink::interrupted, [this] {
            ++interruptions;
            flow.Abandon();
        });
    }

    void Start(const GameOptions &options)
    {
        const TableKind kind = host ? TableKind::LanHost : TableKind::LanGuest;
        flow.SetSeedSource([] { return std::uint64_t(2024); });
        GameSetup setup = GameSetup::For(kind, host ? options : GameOptions{}, lanSeat);
        const SeatNames &names = host ? host->seatNames() : guest->seatNames();
        setup.PeerNames = {names.at(1), names.at(2)};
        GameCounters counters = LoadCounters(ClubFile::Fresh(), 6, names.at(3), "");
        steps.BeginGame(counters);
        PlayerRecord player = ClubEndSteps::PlayerRecordOf(counters);
        player.PlayerSlot = 6;
        flow.StartGame(setup, player);
    }

    void Act() { PersonActs(flow, person, view); }
};

} // namespace halvane::test
