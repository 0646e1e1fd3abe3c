/*
 * Plays one self-play game over the LAN. The process hosts or joins a game, then drives its own
 * GameFlow with the computer player in seat 3, while seats 1 and 2 are RemoteSeat objects or, on a
 * host, seat 2 can be the host's computer seat. A 1 ms timer calls Step to press the buttons that
 * are due and to tick the flow, and it quits Qt's event loop once the game stops running. The
 * table link and the game start only when the table is seated; after the loop ends the link is
 * left and the result is logged and summed up.
 */
#include "LanSelfPlay.h"

#include "core/SilentGameView.h"
#include "core/ComputerSeat.h"
#include "core/GameFlow.h"
#include "core/ReceivedDeals.h"
#include "core/RemoteSeat.h"
#include "net/LanGuest.h"
#include "net/LanHost.h"
#include "net/LanTableLink.h"
#include "net/codec/LanMessageCodec.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QTimer>

#include <memory>

namespace halvane::selfplay {

namespace {

// Presses what is due on this machine's table, or lets it tick.
void Step(GameFlow &flow)
{
    const GameFlowState &s = flow.State();
    if (!s.GameRunning)
        return;
    // A finished game is closed with Button8, and nothing else is pressed on that tick.
    if (s.GameFinished) {
        flow.Button8Click();
        return;
    }
    // These are the same buttons the solo loop presses: the start button in state 1, and the
    // continue after a trick or a settled deal; the flow then ticks in the same call.
    if (s.StartButtonState == 1 || s.Turn == TurnState::TrickComplete || s.Turn == TurnState::DealSettled)
        flow.Button7Click();
    flow.Heartbeat();
}

} // namespace

bool ParseJoinAddress(const std::string &text, LanPlayOptions &options)
{
    // The text is split at the last colon; e.g. A:25666 gives port 25666 and address A, which must
    // still parse as a host address.
    const size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0)
        return false;
    const std::string port = text.substr(colon + 1);
    // Requiring one to five digits with no sign keeps stoi from throwing; 0 and numbers above
    // 65535 are refused below.
    if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const int number = std::stoi(port);
    if (number < 1 || number > 65535)
        return false;
    QHostAddress address;
    // QHostAddress takes only a literal IP address, so a host name is refused.
    if (!address.setAddress(QString::fromStdString(text.substr(0, colon))))
        return false;
    // options changes only after the whole text has passed every check.
    options.host = false;
    options.address = text.substr(0, colon);
    options.port = number;
    return true;
}

int RunLanSelfPlay(const SelfPlayOptions &options, const LanPlayOptions &lan, std::ostream *log, std::ostream &out)
{
    SelfPlayResult result;
    // Seat 3 is this process's own player; the host's computer may take seat 2.
    SeatPlayers players({PlayerKind::Ai, PlayerKind::Ai, PlayerKind::Ai}, options.seed, options.samplingLimitMs);
    SilentGameView view;
    GameEndSteps noRecords;
    GameFlow flow(view, noRecords);
    RemoteSeat remote1;
    RemoteSeat remote2;
    ReceivedDeals deals;
    flow.SetSeat(3, &players.Seat(3));
    // The next deal's seed mixes the run's seed, the fixed game number 1 and the deal number, so
    // the same seed gives the same sequence.
    flow.SetSeedSource([&] { return MixSeed(options.seed, 1, std::uint64_t(flow.State().DealNumber() + 1)); });
    flow.AddObserver(TableLog(flow, players, log, result));

    // With no name given, the role decides between Host and Guest before LanName is applied.
    const std::string name = LanName(lan.name.empty() ? (lan.host ? "Host" : "Guest") : lan.name);
    std::unique_ptr<LanHost> host;
    std::unique_ptr<LanGuest> guest;
    std::unique_ptr<LanTableLink> link;
    QTimer ticks;
    ticks.setInterval(1);
    // Each tick both plays and checks the end; the exit code is 1 when the link reports an
    // interruption and 0 otherwise, and exec returns it.
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        Step(flow);
        if (!flow.State().GameRunning)
            QCoreApplication::exit(link && link->Interrupted() ? 1 : 0);
    });

    // The game starts once the table is seated: the host with its guests, a guest with its seat.
    const auto start = [&](int ownLanSeat, bool secondGuest, const SeatNames &names) {
        flow.SetSeat(1, &remote1);
        // Seat 2 is a RemoteSeat on a guest or when secondGuest is set; otherwise the host's own
        // computer seat plays it.
        flow.SetSeat(2, secondGuest || !host ? static_cast<SeatInput *>(&remote2) : &players.Seat(2));
        if (host) {
            link = std::make_unique<LanTableLink>(flow, remote1, remote2, *host);
        } else {
            // A guest draws its deals from deals, which the link is given as well.
            flow.SetDealSource(&deals);
            link = std::make_unique<LanTableLink>(flow, remote1, remote2, deals, *guest);
        }
        GameSetup setup = GameSetup::For(host ? TableKind::LanHost : TableKind::LanGuest,
                                         host ? options.game : GameOptions{}, ownLanSeat);
        setup.PeerNames = {names.at(1), names.at(2)};
        WriteLogLine(log, "{\"type\":\"game\",\"game\":1,\"lan\":" + std::to_string(ownLanSeat) +
                              ",\"ordered\":" + (options.game.orderedKing ? "true" : "false") +
                              ",\"kon\":" + std::to_string(options.kon) + "}");
        flow.StartGame(setup, PlayerRecord{name, options.kon - 1, 0, 6});
        // Ticking starts only after StartGame, so Step never sees a table that has no game.
        ticks.start();
    };

    if (lan.host) {
        host = std::make_unique<LanHost>(name);
        const QHostAddress bind = lan.bind.empty() ? QHostAddress(QHostAddress::Any)
                                                   : QHostAddress(QString::fromStdString(lan.bind));
        if (!host->listen(quint16(lan.port), bind)) {
            out << "halvane-selfplay: cannot listen on port " << lan.port << ": "
                << host->errorString().toStdString() << '\n';
            return 1;
        }
        out << "hosting on port " << host->port() << ", waiting for " << lan.guests << " guest(s)\n" << std::flush;
        QObject::connect(host.get(), &LanHost::guestSeated, [&](int) {
            // The game starts once GuestCount plus one reaches lan.guests, e.g. with guests 2 at
            // GuestCount 1; !link keeps a later signal from starting a second game.
            if (host->GuestCount() + 1 >= lan.guests && !link)
                start(1, host->GuestCount() >= 1, host->seatNames());
        });
    } else {
        guest = std::make_unique<LanGuest>(name);
        QObject::connect(guest.get(), &LanGuest::seatGranted, [&](int lanSeat) {
            out << "seated in LAN seat " << lanSeat << '\n' << std::flush;
            // A guest starts at once in its granted LAN seat, with both other seats remote.
            start(lanSeat, true, guest->seatNames());
        });
        QObject::connect(guest.get(), &LanGuest::joinFailed, [&] {
            out << "There are no accessible games\n";
            QCoreApplication::exit(1);
        });
        // join only starts the attempt; seatGranted or joinFailed arrives later, inside the event
        // loop started below.
        guest->join(QString::fromStdString(lan.address), quint16(lan.port));
    }
    // Blocks until a timer tick or joinFailed calls exit; a failed listen has already returned
    // before this point.
    const int code = QCoreApplication::exec();
    if (link && link->Interrupted())
        out << "One of player has interrupted game!\n";
    // Leave runs only when a game was started, whatever the exit code.
    if (link)
        link->Leave();
    const GameState &game = flow.State().Game;
    // A game that was broken off writes no gameend line and adds no record, so its summary counts
    // no games.
    if (flow.State().GameFinished) {
        WriteLogLine(log, "{\"type\":\"gameend\",\"game\":1,\"scores\":[" + std::to_string(game.gameScore[0]) + "," +
                              std::to_string(game.gameScore[1]) + "," + std::to_string(game.gameScore[2]) + "]}");
        result.games.push_back(GameRecord{game.kon, game.gameScore, game.finalScore});
    }
    out << Summary(result);
    return code;
}

} // namespace halvane::selfplay
