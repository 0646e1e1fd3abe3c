#pragma once
// One framed connection to a peer of a LAN game. It owns its socket, frames
// every text it sends, queues texts until the connection is up, hands over each
// received text whole and in order, and reports the end of the connection once.

#include "net/codec/LanFrameReader.h"

#include <QObject>
#include <QByteArray>
#include <QString>

#include <string>
#include <vector>

class QTcpSocket;

namespace halvane {

class LanPeerSession : public QObject
{
    Q_OBJECT
public:
    // Takes the socket over (connected already, or connecting).
    explicit LanPeerSession(QTcpSocket *socket, QObject *parent = nullptr);
    ~LanPeerSession() override;

    // Sends one message text (Windows-1251). Texts sent before the connection
    // is up go out, in order, as soon as it is.
    void send(const std::string &text);
    // Closes the connection; `closed` follows once.
    void close();
    bool isOpen() const { return !m_closed; }
    bool isConnected() const;
    QTcpSocket *socket() const { return m_socket; }

signals:
    void connected();
    void messageReceived(const QByteArray &text);
    // The peer broke the framing (a flood, binary noise, a peer that does not speak it).
    void protocolError();
    // A socket error (refused, unreachable, reset); `closed` follows.
    void socketError(const QString &reason);
    // The connection is over, for whatever reason; sent once.
    void closed();

private:
    void onConnected();
    void onReadyRead();
    void onDisconnected();
    void onError();
    void finish();
    void write(const std::string &text);

    QTcpSocket *m_socket;
    LanFrameReader m_reader;
    std::vector<std::string> m_queue;
    bool m_closed = false;
};

} // namespace halvane
