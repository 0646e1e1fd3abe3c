/*
 * Exercises LanHost, LanGuest and LanPeerSession over loopback TCP: seating, the exact handshake
 * texts, relaying of moves, chat and deals, framing however the stream is cut, rejection of
 * hostile or foreign input, drop-outs, and queueing before a connection exists. RawPeer plays a
 * guest at byte level, writing arbitrary bytes and decoding replies with LanFrameReader.
 * startHost, joinGuest and fullTable build tables step by step. Guests join strictly one after
 * another, each waiting for its seat grant, so the first gets LAN seat 2 and the second LAN seat
 * 3. Seat names are compared as six-character fields, cut or padded with spaces.
 */
#include <QTest>

#include "net/LanGuest.h"
#include "net/LanHost.h"
#include "net/LanPeerSession.h"
#include "net/codec/LanFrameReader.h"
#include "net/codec/LanMessageCodec.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>

using namespace halvane;

namespace {

// A peer that writes raw bytes, to cut, glue or spoil the stream at will.
class RawPeer
{
public:
    // Blocks for up to 5 s while connecting. The low-delay option turns off send coalescing, so
    // tiny writes leave promptly.
    explicit RawPeer(quint16 port)
    {
        socket.connectToHost(QHostAddress::LocalHost, port);
        socket.waitForConnected(5000);
        socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    }
    void write(const std::string &bytes)
    {
        // flush pushes the bytes out now rather than leaving them for the event loop.
        socket.write(bytes.data(), qint64(bytes.size()));
        socket.flush();
    }
    // Writes the bytes one at a time, each reaching the host on its own.
    void writeBytewise(const std::string &bytes)
    {
        // The 1 ms wait runs the event loop between bytes, so the bytes are not merged into one
        // write.
        for (char c : bytes) {
            write(std::string(1, c));
            QTest::qWait(1);
        }
    }
    // The texts that have arrived so far.
    std::vector<std::string> received()
    {
        // Appends newly decoded texts to the kept list and returns all of them, so front() is the
        // first text ever received.
        const QByteArray bytes = socket.readAll();
        reader.feed(std::string_view(bytes.constData(), size_t(bytes.size())));
        while (reader.hasMessage())
            texts.push_back(reader.takeMessage());
        return texts;
    }
    // Also true for a socket that never connected.
    bool closedByPeer() { return socket.state() == QAbstractSocket::UnconnectedState; }

    QTcpSocket socket;
    LanFrameReader reader;
    std::vector<std::string> texts;
};

// Members are destroyed in reverse order, so the guests go before the host.
struct Table {
    std::unique_ptr<LanHost> host;
    std::unique_ptr<LanGuest> first;
    std::unique_ptr<LanGuest> second;
};

} // namespace

class TestLanSession : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<LanHost> startHost()
    {
        auto host = std::make_unique<LanHost>("Hostess");
        // A host that cannot listen makes the whole run pointless, so qFatal stops it.
        if (!host->listen(0, QHostAddress::LocalHost))
            qFatal("cannot listen on loopback");
        return host;
    }
    std::unique_ptr<LanGuest> joinGuest(LanHost &host, const char *name, int expectedSeat)
    {
        auto guest = std::make_unique<LanGuest>(name);
        // The spy exists before join, so a grant emitted during join is not missed.
        QSignalSpy granted(guest.get(), &LanGuest::seatGranted);
        guest->join(QStringLiteral("127.0.0.1"), host.port());
        // wait() only counts emissions made during the wait, so an already filled spy is not
        // treated as a failure. Both checks only warn, and the callers' assertions catch a missing
        // seat.
        if (!granted.wait(5000) && granted.isEmpty())
            qWarning("no seat grant");
        if (guest->LanSeat() != expectedSeat)
            qWarning("unexpected seat %d", guest->LanSeat());
        return guest;
    }
    Table fullTable()
    {
        Table table;
        table.host = startHost();
        table.first = joinGuest(*table.host, "Ann", 2);
        table.second = joinGuest(*table.host, "Bob", 3);
        return table;
    }
    // Sends a framed join request on a raw peer and waits for its grant.
    void seatRaw(RawPeer &peer, const char *name)
    {
        // Waits until any text comes back; the tests then read that first text as the grant.
        peer.write(FrameLanMessage(EncodeLanMessage(LanJoinRequest{57, name})));
        QTRY_VERIFY(!peer.received().empty());
    }

private slots:
    void handshakeSeatsTwoGuests()
    {
        auto host = startHost();
        QSignalSpy seated(host.get(), &LanHost::guestSeated);
        auto first = joinGuest(*host, "Ann", 2);
        QVERIFY(first->seated());
        QVERIFY(!first->JoinPending());
        // GuestCount reads one less than the number of seated guests: -1 with none (see
        // foreignJoinIsIgnored), 0 with one, 1 with two.
        QCOMPARE(host->GuestCount(), 0);
        QCOMPARE(first->GuestCount(), 0);
        // Each side sees itself at table seat 3. For Ann, seat 1 is the computer holding LAN seat
        // 3 and seat 2 is the host; the host sees Ann at seat 1 and the computer at seat 2.
        QCOMPARE(first->seatNames().at(1), std::string("PC    "));
        QCOMPARE(first->seatNames().at(2), std::string("Hostes"));
        QCOMPARE(first->seatNames().at(3), std::string("Ann   "));
        QCOMPARE(host->seatNames().at(1), std::string("Ann   "));
        QCOMPARE(host->seatNames().at(2), std::string("PC    "));

        QSignalSpy notice(first.get(), &LanGuest::seatNamesChanged);
        // Bob's arrival replaces the computer. Ann gets exactly one seatNamesChanged and then sees
        // Bob at table seat 1, while the host sees him at seat 2.
        auto second = joinGuest(*host, "Bob", 3);
        QCOMPARE(second->LanSeat(), 3);
        QCOMPARE(second->GuestCount(), 1);
        QCOMPARE(second->seatNames().at(1), std::string("Hostes"));
        QCOMPARE(second->seatNames().at(2), std::string("Ann   "));
        QCOMPARE(second->seatNames().at(3), std::string("Bob   "));
        QTRY_COMPARE(notice.count(), 1);
        QCOMPARE(first->GuestCount(), 1);
        QCOMPARE(first->seatNames().at(1), std::string("Bob   "));
        QCOMPARE(host->GuestCount(), 1);
        QCOMPARE(host->seatNames().at(2), std::string("Bob   "));
        QCOMPARE(seated.count(), 2);
        // The second guestSeated carries LAN seat 3 as its first argument.
        QCOMPARE(seated.at(1).at(0).toInt(), 3);
    }

    // The exact texts of the handshake reach a peer of ours as sent.
    void handshakeBytes()
    {
        auto host = startHost();
        RawPeer peer(host->port());
        seatRaw(peer, "Al");
        // The grant lists the names in LAN seat order, host first, with the computer in the empty
        // third seat. Each name field is six characters.
        QCOMPARE(peer.received().front(), std::string("connect2+2HostesAl    PC    "));
        RawPeer second(host->port());
        seatRaw(second, "Bo");
        // Bo's grant differs in the seat digit and puts Bo where the computer was.
        QCOMPARE(second.received().front(), std::string("connect2+3HostesAl    Bo    "));
        // Al then receives a second text that names all three players.
        QTRY_COMPARE(peer.received().size(), size_t(2));
        QCOMPARE(peer.received().back(), std::string("connect3+HostesAl    Bo    "));
    }

    void thirdJoinIsTurnedAway()
    {
        Table table = fullTable();
        LanGuest third("Cyd");
        QSignalSpy failed(&third, &LanGuest::joinFailed);
        // Two guests are seated already, so the third join fails. JoinPending stays true after the
        // failure, as in noHostToJoin.
        third.join(QStringLiteral("127.0.0.1"), table.host->port());
        QVERIFY(failed.wait(5000));
        QVERIFY(third.JoinPending());
        QCOMPARE(table.host->GuestCount(), 1);
        // The table still talks.
        QSignalSpy chat(table.second.get(), &LanGuest::chatReceived);
        table.first->sendChat("still here");
        QVERIFY(chat.wait(5000));
        // Chat signals carry the sender's seat first and the text second.
        QCOMPARE(chat.at(0).at(1).toByteArray(), QByteArray("still here"));
    }

    // A connection that asks with the wrong game code stays unseated.
    void foreignJoinIsIgnored()
    {
        auto host = startHost();
        RawPeer peer(host->port());
        // This text is framed, unlike the unframed row of hostileInputs, which gets cut off. This
        // one is simply left without a seat or a reply.
        peer.write(FrameLanMessage("vyx5825connect1Anna  "));
        // 200 ms gives the host time to act on the text before the checks.
        QTest::qWait(200);
        QCOMPARE(host->GuestCount(), -1);
        QVERIFY(peer.received().empty());
        QVERIFY(!peer.closedByPeer());
    }

    // Idle connections that never ask to join cannot keep a guest away.
    void idleConnectionsGiveWay()
    {
        auto host = startHost();
        std::vector<std::unique_ptr<RawPeer>> idle;
        // Opens two connections beyond MaxPendingConnections. The test waits until the first one
        // opened is closed by the host, and a real guest must then still get LAN seat 2.
        for (int k = 0; k < LanHost::MaxPendingConnections + 2; ++k)
            idle.push_back(std::make_unique<RawPeer>(host->port()));
        QTRY_VERIFY(idle.front()->closedByPeer());
        auto guest = joinGuest(*host, "Ann", 2);
        QVERIFY(guest->seated());
        QCOMPARE(host->GuestCount(), 0);
    }

    void routing()
    {
        Table table = fullTable();
        QSignalSpy atHost(table.host.get(), &LanHost::moveReceived);
        QSignalSpy atFirst(table.first.get(), &LanGuest::moveReceived);
        QSignalSpy atSecond(table.second.get(), &LanGuest::moveReceived);
        // A guest's move reaches the host and, relayed, the other guest; never back.
        table.first->sendMove("hh3#2");
        // Ann's move arrives at the host tagged with her LAN seat 2, and at Bob as the bare text.
        QTRY_COMPARE(atSecond.count(), 1);
        QCOMPARE(atSecond.at(0).at(0).toByteArray(), QByteArray("hh3#2"));
        QCOMPARE(atHost.count(), 1);
        QCOMPARE(atHost.at(0).at(0).toInt(), 2);
        // The host's own reach both guests.
        table.host->SendToTable(1, "hz701");
        QTRY_COMPARE(atFirst.count(), 1);
        QTRY_COMPARE(atSecond.count(), 2);
        table.second->sendMove("hs003");
        QTRY_COMPARE(atFirst.count(), 2);
        QCOMPARE(atFirst.at(1).at(0).toByteArray(), QByteArray("hs003"));
        // A short pause, so that any echo back to Bob or a duplicate at the host would have
        // arrived.
        QTest::qWait(100);
        QCOMPARE(atSecond.count(), 2);
        QCOMPARE(atHost.count(), 2);
        // Deals go to the guests as they are.
        QSignalSpy deal(table.second.get(), &LanGuest::dealReceived);
        // A deal built from DeckIndexTable must reach Bob byte for byte as it was encoded.
        LanDeal message;
        message.cards = DeckIndexTable();
        const std::string text = EncodeLanMessage(message);
        table.host->SendToTable(1, text);
        QVERIFY(deal.wait(5000));
        QCOMPARE(deal.at(0).at(0).toByteArray(), QByteArray::fromStdString(text));
    }

    // Several moves in one text are each taken and relayed once, in order.
    void moveRunsAreSplit()
    {
        auto host = startHost();
        RawPeer raw(host->port());
        seatRaw(raw, "Raw");
        auto second = joinGuest(*host, "Bob", 3);
        QSignalSpy atHost(host.get(), &LanHost::moveReceived);
        QSignalSpy atSecond(second.get(), &LanGuest::moveReceived);
        // One frame holds two five-character moves and a lone trailing h. Only the two whole moves
        // come out, in order, at the host and at Bob.
        raw.write(FrameLanMessage("hh3#2hs002h"));
        QTRY_COMPARE(atSecond.count(), 2);
        QCOMPARE(atHost.count(), 2);
        QCOMPARE(atSecond.at(0).at(0).toByteArray(), QByteArray("hh3#2"));
        QCOMPARE(atSecond.at(1).at(0).toByteArray(), QByteArray("hs002"));
    }

    void chatForwarding()
    {
        Table table = fullTable();
        QSignalSpy atHost(table.host.get(), &LanHost::chatReceived);
        QSignalSpy atFirst(table.first.get(), &LanGuest::chatReceived);
        QSignalSpy atSecond(table.second.get(), &LanGuest::chatReceived);
        table.first->sendChat("hi all");
        QTRY_COMPARE(atSecond.count(), 1);
        // Relayed chat keeps the original sender's seat: 2 for Ann, 1 for the host, 3 for Bob.
        QCOMPARE(atSecond.at(0).at(0).toInt(), 2);
        QCOMPARE(atSecond.at(0).at(1).toByteArray(), QByteArray("hi all"));
        QCOMPARE(atHost.count(), 1);
        QCOMPARE(atHost.at(0).at(0).toInt(), 2);
        table.host->sendChat("from host");
        QTRY_COMPARE(atFirst.count(), 1);
        QTRY_COMPARE(atSecond.count(), 2);
        QCOMPARE(atFirst.at(0).at(0).toInt(), 1);
        table.second->sendChat("x");
        QTRY_COMPARE(atFirst.count(), 2);
        QCOMPARE(atFirst.at(1).at(0).toInt(), 3);
        QTest::qWait(100);
        QCOMPARE(atSecond.count(), 2); // no echo
    }

    // With one guest, its line shows on the host and goes nowhere else.
    void chatWithOneGuest()
    {
        auto host = startHost();
        auto first = joinGuest(*host, "Ann", 2);
        QSignalSpy atHost(host.get(), &LanHost::chatReceived);
        QSignalSpy echo(first.get(), &LanGuest::chatReceived);
        first->sendChat("alone");
        // The host gets the line, and after a further 100 ms Ann must still have no echo.
        QVERIFY(atHost.wait(5000));
        QTest::qWait(100);
        QCOMPARE(echo.count(), 0);
    }

    // However the stream is cut, the host sees the same texts in order.
    void splitAndMergedWrites_data()
    {
        QTest::addColumn<bool>("bytewise");
        QTest::newRow("1-byte writes") << true;
        QTest::newRow("everything in one write") << false;
    }
    void splitAndMergedWrites()
    {
        QFETCH(bool, bytewise);
        auto host = startHost();
        auto second = std::unique_ptr<LanGuest>();
        RawPeer raw(host->port());
        // One stream carries the join request and then six framed texts: four moves and two chats
        // prefixed with s2.
        std::string stream = FrameLanMessage(EncodeLanMessage(LanJoinRequest{57, "Raw"}));
        const std::vector<std::string> texts{"s2hello", "hh3#2", "hs002", "hz702", "s2bye", "hh0#2"};
        for (const std::string &text : texts)
            stream += FrameLanMessage(text);
        QSignalSpy moves(host.get(), &LanHost::moveReceived);
        QSignalSpy chats(host.get(), &LanHost::chatReceived);
        // Bytewise writes cut every frame apart, and the single write glues them all together. The
        // host's signals must come out the same either way.
        if (bytewise)
            raw.writeBytewise(stream);
        else
            raw.write(stream);
        QTRY_COMPARE(moves.count(), 4);
        QTRY_COMPARE(chats.count(), 2);
        // Host signals carry the seat first and the text second, with the chat prefix already
        // stripped.
        QCOMPARE(moves.at(0).at(1).toByteArray(), QByteArray("hh3#2"));
        QCOMPARE(moves.at(1).at(1).toByteArray(), QByteArray("hs002"));
        QCOMPARE(moves.at(2).at(1).toByteArray(), QByteArray("hz702"));
        QCOMPARE(moves.at(3).at(1).toByteArray(), QByteArray("hh0#2"));
        QCOMPARE(chats.at(0).at(1).toByteArray(), QByteArray("hello"));
        QCOMPARE(chats.at(1).at(1).toByteArray(), QByteArray("bye"));
        // The grant still arrives even when the join request came one byte at a time.
        QCOMPARE(raw.received().front(), std::string("connect2+2HostesRaw   PC    "));
    }

    // Hostile streams from a connection: it is cut off, the seated guests play on.
    void hostileInputs_data()
    {
        QTest::addColumn<bool>("seatFirst");
        QTest::addColumn<std::string>("bytes");
        // Rows hit either an unseated connection or a raw guest seated in LAN seat 3. Oversized
        // lines and frames, binary bytes, an unframed join and a move in another seat's name must
        // all get the connection closed.
        QTest::newRow("64 KB line, unseated") << false << std::string(65536, 'x');
        QTest::newRow("binary bytes, unseated") << false << std::string("\xff\xfe\x00\x01\x80\x90", 6);
        QTest::newRow("unframed join") << false << std::string("vyx5725connect1Anna  ");
        QTest::newRow("64 KB line, seated") << true << std::string(65536, 'x');
        QTest::newRow("64 KB frame, seated") << true << (std::string("\xff\xff") + std::string(65535, 's'));
        QTest::newRow("binary bytes, seated") << true << std::string("\x00\x00\x00", 3);
        QTest::newRow("move in another seat's name") << true << FrameLanMessage("hh1#2");
    }
    void hostileInputs()
    {
        QFETCH(bool, seatFirst);
        QFETCH(std::string, bytes);
        auto host = startHost();
        auto guest = joinGuest(*host, "Ann", 2);
        RawPeer raw(host->port());
        // When seated first, the raw peer takes LAN seat 3, next to Ann.
        if (seatFirst)
            seatRaw(raw, "Raw");
        QSignalSpy left(host.get(), &LanHost::guestLeft);
        QSignalSpy moves(host.get(), &LanHost::moveReceived);
        raw.write(bytes);
        // The host must close the connection for every row. Only a seated peer also yields
        // guestLeft, carrying LAN seat 3.
        QTRY_VERIFY(raw.closedByPeer());
        if (seatFirst) {
            QTRY_COMPARE(left.count(), 1);
            QCOMPARE(left.at(0).at(0).toInt(), 3);
        }
        // Nothing from the hostile bytes may pass as a move.
        QCOMPARE(moves.count(), 0);
        // The seated guest is unharmed.
        QSignalSpy chat(host.get(), &LanHost::chatReceived);
        // Ann can still chat and stays seated.
        guest->sendChat("ok");
        QVERIFY(chat.wait(5000));
        QVERIFY(guest->seated());
    }

    // A guest that drops mid-game: the host hears it and tells the other guest.
    void guestDropsMidGame()
    {
        Table table = fullTable();
        // Joining is closed and the game marked running, so the drop counts as mid-game.
        table.host->closeJoining();
        table.host->setGameRunning(true);
        QSignalSpy left(table.host.get(), &LanHost::guestLeft);
        QSignalSpy aborted(table.first.get(), &LanGuest::aborted);
        table.second.reset(); // the socket goes with it, abruptly
        QTRY_VERIFY(!left.isEmpty());
        QCOMPARE(left.at(0).at(0).toInt(), 3);
        // Ann is told to abort and ends up disconnected. Her leaving then shows at the host as a
        // second guestLeft, with LAN seat 2.
        QTRY_COMPARE(aborted.count(), 1);
        QVERIFY(!table.first->connected());
        // The told guest leaves in turn; the host ends up alone.
        QTRY_COMPARE(left.count(), 2);
        QCOMPARE(left.at(1).at(0).toInt(), 2);
    }

    void hostDropsMidGame()
    {
        Table table = fullTable();
        QSignalSpy firstLeft(table.first.get(), &LanGuest::hostLeft);
        QSignalSpy secondLeft(table.second.get(), &LanGuest::hostLeft);
        // Destroying the host reaches each guest as exactly one hostLeft.
        table.host.reset();
        QTRY_COMPARE(firstLeft.count(), 1);
        QTRY_COMPARE(secondLeft.count(), 1);
    }

    // Once the first deal is out, newcomers are turned away at once.
    void joiningClosesWithTheFirstDeal()
    {
        auto host = startHost();
        auto first = joinGuest(*host, "Ann", 2);
        // closeJoining is called directly here. The late join must fail, and the count must stay
        // at one guest.
        host->closeJoining();
        LanGuest late("Late");
        QSignalSpy failed(&late, &LanGuest::joinFailed);
        late.join(QStringLiteral("127.0.0.1"), host->port());
        QVERIFY(failed.wait(5000));
        QCOMPARE(host->GuestCount(), 0);
    }

    void noHostToJoin()
    {
        // Listening on port 0 and closing again yields a loopback port where nothing listens.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        const quint16 port = probe.serverPort();
        probe.close();
        LanGuest guest("Ann");
        QSignalSpy failed(&guest, &LanGuest::joinFailed);
        guest.join(QStringLiteral("127.0.0.1"), port);
        // JoinPending is true from the call on and stays true after joinFailed, and the guest
        // never becomes seated.
        QVERIFY(guest.JoinPending());
        QVERIFY(failed.wait(5000));
        QVERIFY(guest.JoinPending());
        QVERIFY(!guest.seated());
    }

    // Texts sent before the connection is up go out once it is, in order.
    void sessionQueuesUntilConnected()
    {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        // The socket is not connected yet when the two texts are sent, so the session has to hold
        // them.
        auto *socket = new QTcpSocket;
        LanPeerSession client(socket);
        client.send("one");
        client.send("two");
        socket->connectToHost(QHostAddress::LocalHost, server.serverPort());
        QVERIFY(server.waitForNewConnection(5000));
        // The accepted socket becomes the far session, and the texts arrive there in send order.
        LanPeerSession far(server.nextPendingConnection());
        QSignalSpy got(&far, &LanPeerSession::messageReceived);
        QTRY_COMPARE(got.count(), 2);
        QCOMPARE(got.at(0).at(0).toByteArray(), QByteArray("one"));
        QCOMPARE(got.at(1).at(0).toByteArray(), QByteArray("two"));
        QSignalSpy closed(&far, &LanPeerSession::closed);
        // Closing the client gives the far side exactly one closed signal. The 50 ms pause gives a
        // second one time to show if it were sent.
        client.close();
        QTRY_COMPARE(closed.count(), 1);
        QTest::qWait(50);
        QCOMPARE(closed.count(), 1);
    }
};

QTEST_MAIN(TestLanSession)
#include "test_lan_session.moc"
