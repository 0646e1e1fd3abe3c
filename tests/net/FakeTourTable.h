#pragma once
// A table of a game server on loopback for the client's tests: it accepts
// the client's connection, and the test reads and writes the bytes by hand.

#include "core/Card.h"
#include "core/Deal.h"
#include "net/codec/TourFrameCodec.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <string>

namespace halvane::test {

// The deal frame of the deck in its own order (seat 1 the first ten cards),
// each card weighted by its rank.
inline std::string DeckDealFrame()
{
    TourDeal deal;
    deal.cards = DeckIndexTable();
    for (size_t i = 0; i < deal.cards.size(); ++i)
        deal.weights[i] = RankValue(deal.cards[i]);
    return EncodeTourFrame(deal);
}

// A table of a game server on loopback: the test writes its frames by hand.
struct FakeTourTable {
    QTcpServer server;
    QTcpSocket *client = nullptr;
    int table = 4;

    bool listen() { return server.listen(QHostAddress::LocalHost); }
    quint16 basePort() const { return quint16(server.serverPort() - table); }
    bool accept()
    {
        QElapsedTimer timer;
        timer.start();
        while (!server.hasPendingConnections() && timer.elapsed() < 5000)
            QTest::qWait(2);
        client = server.nextPendingConnection();
        return client != nullptr;
    }
    QByteArray readBytes(int count)
    {
        QByteArray got;
        QElapsedTimer timer;
        timer.start();
        // The client's socket lives on this thread's event loop: wait with it running.
        while (got.size() < count && timer.elapsed() < 5000) {
            if (client->bytesAvailable() == 0)
                QTest::qWait(2);
            got += client->read(count - got.size());
        }
        return got;
    }
    void write(const std::string &bytes)
    {
        client->write(bytes.data(), qint64(bytes.size()));
        client->flush();
    }
};

} // namespace halvane::test
