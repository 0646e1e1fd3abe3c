// How long a move takes to reach the other tables of a LAN game on loopback:
// host and two guests in one process, each move timed from the send to its
// arrival (a guest's move relayed by the host to the other guest, the host's
// own to both guests). Prints the percentiles; the target is 50 ms.

#include "net/LanGuest.h"
#include "net/LanHost.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace halvane;

namespace {

bool WaitFor(const std::function<bool()> &done, int ms = 5000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    return done();
}

void Print(const char *what, std::vector<double> us)
{
    std::sort(us.begin(), us.end());
    const auto at = [&us](double q) { return us[std::min(us.size() - 1, size_t(q * double(us.size())))] / 1000.0; };
    std::printf("%-28s n=%zu  p50 %.3f ms  p99 %.3f ms  max %.3f ms\n", what, us.size(), at(0.5), at(0.99),
                us.back() / 1000.0);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int moves = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;
    LanHost host("Host");
    if (!host.listen(0, QHostAddress::LocalHost))
        return 1;
    LanGuest first("Ann");
    LanGuest second("Bob");
    first.join(QStringLiteral("127.0.0.1"), host.port());
    if (!WaitFor([&] { return first.seated(); }))
        return 1;
    second.join(QStringLiteral("127.0.0.1"), host.port());
    if (!WaitFor([&] { return second.seated(); }))
        return 1;

    int arrived = 0;
    QObject::connect(&second, &LanGuest::moveReceived, [&arrived] { ++arrived; });
    int arrivedBoth = 0;
    QObject::connect(&first, &LanGuest::moveReceived, [&arrivedBoth] { ++arrivedBoth; });

    std::vector<double> relayed, fromHost;
    QElapsedTimer clock;
    for (int k = 0; k < moves; ++k) {
        const int before = arrived;
        clock.start();
        first.sendMove("hh3#2");
        if (!WaitFor([&] { return arrived > before; }))
            return 2;
        relayed.push_back(double(clock.nsecsElapsed()) / 1000.0);

        const int beforeSecond = arrived;
        const int beforeFirst = arrivedBoth;
        clock.start();
        host.SendToTable(1, "hh1#1");
        if (!WaitFor([&] { return arrived > beforeSecond && arrivedBoth > beforeFirst; }))
            return 2;
        fromHost.push_back(double(clock.nsecsElapsed()) / 1000.0);
    }
    Print("guest -> host -> guest", relayed);
    Print("host -> both guests", fromHost);
    return 0;
}
