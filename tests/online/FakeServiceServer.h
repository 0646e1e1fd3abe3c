#pragma once
// A web service stand-in for tests, on loopback: it reads each request whole
// (headers and the Content-Length body), records it, and answers by path
// with a fixed raw reply, or stays silent. Unknown paths get 404.

#include <QHash>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>

class FakeServiceServer : public QTcpServer
{
public:
    struct Request {
        QByteArray method;
        QByteArray path;
        QHash<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
    };

    FakeServiceServer()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Read(socket); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        listen(QHostAddress::LocalHost);
    }

    // A complete raw HTTP reply for `path`.
    void answer(const QByteArray &path, const QByteArray &rawReply) { m_replies.insert(path, rawReply); }
    // A 200 reply with `body` and a Content-Length.
    void answerBody(const QByteArray &path, const QByteArray &body, const QByteArray &contentType = "text/html")
    {
        answer(path, "HTTP/1.1 200 OK\r\nContent-Type: " + contentType + "\r\nContent-Length: "
                         + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    }
    // Requests for `path` are read and never answered.
    void silent(const QByteArray &path) { m_silent << path; }

    QString url(const char *path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(QLatin1String(path));
    }
    std::string stdUrl(const char *path) const { return url(path).toStdString(); }

    QList<Request> requests;

private:
    void Read(QTcpSocket *socket)
    {
        QByteArray &buffer = m_buffers[socket];
        buffer += socket->readAll();
        const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        Request request;
        const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.method = first.value(0);
        request.path = first.value(1);
        for (qsizetype k = 1; k < lines.size(); ++k) {
            const qsizetype colon = lines[k].indexOf(':');
            if (colon > 0)
                request.headers.insert(lines[k].left(colon).trimmed().toLower(), lines[k].mid(colon + 1).trimmed());
        }
        const qsizetype length = request.headers.value("content-length", "0").toLongLong();
        if (buffer.size() < headerEnd + 4 + length)
            return;
        request.body = buffer.mid(headerEnd + 4, length);
        m_buffers.remove(socket);
        requests << request;
        if (m_silent.contains(request.path))
            return;
        socket->write(m_replies.value(
            request.path, "HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\nConnection: close\r\n\r\nnot here."));
        socket->flush();
        socket->disconnectFromHost();
    }

    QHash<QByteArray, QByteArray> m_replies;
    QList<QByteArray> m_silent;
    QHash<QTcpSocket *, QByteArray> m_buffers;
};
