#pragma once
// One client connection at a game-server table. It owns its socket,
// reassembles the client's 20-character frames however TCP cut or glued
// them, hands each over in order, sends frames, and reports its end once.

#include "net/codec/TourFrameReader.h"

#include <QByteArray>
#include <QObject>

#include <string>

class QTcpSocket;

namespace halvane::service {

class TourSeatConnection : public QObject
{
    Q_OBJECT
public:
    // Takes the accepted socket over.
    explicit TourSeatConnection(QTcpSocket *socket, QObject *parent = nullptr);
    ~TourSeatConnection() override;

    void send(const std::string &frame);
    // Sends what is queued, then ends the connection; `closed` follows once.
    void close();
    bool isOpen() const { return m_open; }

    // The online seat this connection joined as (0 before the join) and its player.
    int seat = 0;
    std::string nick;

signals:
    void frameReceived(const std::string &frame);
    void closed();

private:
    void onReadyRead();
    void finish();

    QTcpSocket *m_socket;
    TourFrameReader m_reader{TourFrameReader::From::Client};
    bool m_open = true;
};

} // namespace halvane::service
