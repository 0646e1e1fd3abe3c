#pragma once
// A loopback TCP relay between LAN guests and their host that passes every
// byte on unchanged but chooses how the bytes are written: as they come,
// one byte per write, or everything pending merged into one write. A test
// may also slip bytes of its own into either direction.

#include <QByteArray>
#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>
#include <vector>

namespace halvane::test {

class ByteRelay
{
public:
    enum class Writes { AsTheyCome, OneByte, Merged };

    ByteRelay(quint16 hostPort, Writes writes) : m_hostPort(hostPort), m_writes(writes)
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] { Accept(); });
        m_pump.setInterval(writes == Writes::Merged ? 15 : 0);
        QObject::connect(&m_pump, &QTimer::timeout, [this] { Pump(); });
        m_pump.start();
    }
    ~ByteRelay()
    {
        for (auto &link : m_links) {
            delete link->guest.data();
            delete link->host.data();
        }
    }

    quint16 port() const { return m_server.serverPort(); }

    // Bytes of the test's own into the stream of guest connection `index`,
    // towards the host or towards the guest.
    void Inject(int index, bool towardsHost, const QByteArray &bytes)
    {
        Link &link = *m_links.at(size_t(index));
        (towardsHost ? link.toHost : link.toGuest).append(bytes);
        if (m_writes == Writes::AsTheyCome)
            Pump();
    }

private:
    struct Link {
        QPointer<QTcpSocket> guest;
        QPointer<QTcpSocket> host;
        QByteArray toHost;
        QByteArray toGuest;
        bool guestGone = false;
        bool hostGone = false;
    };

    void Accept()
    {
        while (QTcpSocket *guest = m_server.nextPendingConnection()) {
            auto link = std::make_unique<Link>();
            Link *l = link.get();
            l->guest = guest;
            l->host = new QTcpSocket;
            guest->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            QObject::connect(guest, &QTcpSocket::readyRead, [this, l] {
                l->toHost.append(l->guest->readAll());
                if (m_writes == Writes::AsTheyCome)
                    Pump();
            });
            QObject::connect(l->host, &QTcpSocket::readyRead, [this, l] {
                l->toGuest.append(l->host->readAll());
                if (m_writes == Writes::AsTheyCome)
                    Pump();
            });
            QObject::connect(l->host, &QTcpSocket::connected, [this, l] {
                l->host->setSocketOption(QAbstractSocket::LowDelayOption, 1);
                Pump();
            });
            QObject::connect(guest, &QTcpSocket::disconnected, [l] { l->guestGone = true; });
            QObject::connect(l->host, &QTcpSocket::disconnected, [l] { l->hostGone = true; });
            l->host->connectToHost(QHostAddress::LocalHost, m_hostPort);
            m_links.push_back(std::move(link));
        }
    }

    // Writes what is pending by the chosen way; passes a close on once the
    // bytes before it are through.
    void Pump()
    {
        for (auto &link : m_links) {
            Link &l = *link;
            if (l.host && l.host->state() == QAbstractSocket::ConnectedState)
                Write(*l.host, l.toHost);
            if (l.guest && l.guest->state() == QAbstractSocket::ConnectedState)
                Write(*l.guest, l.toGuest);
            if (l.guestGone && l.toHost.isEmpty() && l.host && l.host->state() == QAbstractSocket::ConnectedState)
                l.host->disconnectFromHost();
            if (l.hostGone && l.toGuest.isEmpty() && l.guest && l.guest->state() == QAbstractSocket::ConnectedState)
                l.guest->disconnectFromHost();
        }
    }

    void Write(QTcpSocket &socket, QByteArray &pending)
    {
        if (pending.isEmpty())
            return;
        if (m_writes == Writes::OneByte) {
            socket.write(pending.left(1));
            pending.remove(0, 1);
        } else {
            socket.write(pending);
            pending.clear();
        }
        socket.flush();
    }

    QTcpServer m_server;
    quint16 m_hostPort;
    Writes m_writes;
    QTimer m_pump;
    std::vector<std::unique_ptr<Link>> m_links;
};

} // namespace halvane::test
