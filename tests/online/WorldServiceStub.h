/*
 * Runs a loopback HTTP server. Each accepted socket's readyRead goes to Read, which buffers bytes
 * per socket until the headers and the Content-Length body have arrived. Read then records the
 * path and body in requests and picks a reply by path: "/world" goes to World, "/stat" to
 * Statistics, "/account" and "/server" to the stored raw top-ten bytes, and any other path to an
 * empty body. Each reply is a 200 with Content-Length and Connection: close, and the socket is
 * then closed and deleted once it disconnects. Tests fill tables, the counters and the top-ten
 * bytes first, give the game config(), and read requests, the counters and gameReports afterwards.
 */
#pragma once
// A small world service on loopback for the world screens' tests: it keeps
// world tables in memory and answers the world-table calls, the statistics
// calls, the account top ten and the tournament top ten the way the game's
// service does, one request per connection.

#include "online/codec/ServiceConfig.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QTcpServer>
#include <QTcpSocket>

#include <algorithm>

class WorldServiceStub : public QTcpServer
{
public:
    // One table row. sex is filled from the submission's R7 field, and score orders the rows.
    struct Result {
        QByteArray nick, country, city, sex;
        int score = 0;
    };
    // path is the second word of the request line. body is exactly Content-Length bytes; any bytes
    // past it are dropped.
    struct Request {
        QByteArray path;
        QByteArray body;
    };

    WorldServiceStub()
    {
        // Each socket is used as the connection context, so its lambdas go away when deleteLater
        // destroys it.
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Read(socket); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        // Takes any free loopback port; config() reads it back through serverPort, so it is only
        // useful after listen succeeded.
        listen(QHostAddress::LocalHost);
    }

    // All four endpoints point at this server, on the paths Read dispatches on.
    halvane::ServiceConfig config() const
    {
        halvane::ServiceConfig c;
        auto url = [this](const char *path) {
            return QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(QLatin1String(path)).toStdString();
        };
        c.endpoints.AccountEndpoint = url("/account");
        c.endpoints.WorldTableEndpoint = url("/world");
        c.endpoints.StatisticsEndpoint = url("/stat");
        c.endpoints.GameServerEndpoint = url("/server");
        return c;
    }

    // The service's tables, by gid, best score first when read.
    QMap<int, QList<Result>> tables;
    // Statistics of gid 57: starts, first starts, likes.
    int starts = 0, firstStarts = 0, likes = 0;
    // One entry per report carrying R1; it holds R1..R12 in order, and a missing field reads as 0.
    QList<QList<int>> gameReports;
    QByteArray accountTopTen;    // the raw reply of the account top ten
    QByteArray tournamentTopTen; // the raw reply of the tournament top ten
    QList<Request> requests;

    // Splits a form body on '&' and percent-decodes each name and value. A trailing '*' is removed
    // first. A pair with no '=' or with an empty name is skipped, and a repeated name keeps its
    // last value. Example: "gid=57&nick=B%20o*" gives {gid: "57", nick: "B o"}.
    static QMap<QByteArray, QByteArray> Fields(const QByteArray &body)
    {
        QMap<QByteArray, QByteArray> fields;
        QByteArray b = body;
        if (b.endsWith('*'))
            b.chop(1);
        for (const QByteArray &pair : b.split('&')) {
            const qsizetype eq = pair.indexOf('=');
            if (eq > 0)
                fields.insert(QByteArray::fromPercentEncoding(pair.left(eq)),
                              QByteArray::fromPercentEncoding(pair.mid(eq + 1)));
        }
        return fields;
    }

private:
    // stable_sort keeps insertion order among equal scores, so an earlier submission ranks above a
    // later one with the same score.
    QList<Result> Sorted(int gid) const
    {
        QList<Result> list = tables.value(gid);
        std::stable_sort(list.begin(), list.end(), [](const Result &a, const Result &b) { return a.score > b.score; });
        return list;
    }

    // Place 2 with score 300 gives "$2 0 300 nick country city sex 5.7f # #*"; the fields are
    // joined by single spaces.
    static QByteArray Line(int place, const Result &r)
    {
        return "$" + QByteArray::number(place) + " 0 " + QByteArray::number(r.score) + " " + r.nick + " " + r.country
            + " " + r.city + " " + r.sex + " 5.7f # #*";
    }

    // The body selects one of three calls: a count when it has rgid, a submission when it ends in
    // '*', and otherwise a listing.
    QByteArray World(const QByteArray &body)
    {
        const auto f = Fields(body);
        if (f.contains("rgid"))
            return "$" + QByteArray::number(tables.value(f.value("rgid").toInt()).size());
        const int gid = f.value("gid").toInt();
        // The new row is appended, and its place is the first row in sorted order with the same
        // nick, score and city. An identical earlier row therefore gives the new one that earlier
        // place.
        if (body.endsWith('*')) {
            Result r{f.value("nick"), f.value("country"), f.value("city"), f.value("R7"), f.value("score").toInt()};
            tables[gid].append(r);
            const QList<Result> list = Sorted(gid);
            for (int k = 0; k < list.size(); ++k)
                if (list[k].nick == r.nick && list[k].score == r.score && list[k].city == r.city)
                    return "$" + QByteArray::number(k + 1);
            return "no";
        }
        // A listing shows the ten best rows. With a nick field, only rows matching that nick and
        // city are shown, but each still carries its place in the whole table.
        const QList<Result> list = Sorted(gid);
        QByteArray reply;
        int shown = 0;
        for (int k = 0; k < list.size() && shown < 10; ++k) {
            const bool own = f.contains("nick");
            if (own && (list[k].nick != f.value("nick") || list[k].city != f.value("city")))
                continue;
            reply += Line(k + 1, list[k]);
            ++shown;
        }
        // An empty listing is answered with a bare "$".
        return reply.isEmpty() ? QByteArray("$") : reply;
    }

    QByteArray Statistics(const QByteArray &body)
    {
        const auto f = Fields(body);
        // The checks run in order stat1, stat3, R1, so a body with both stat1 and stat3 only adds
        // to starts and firstStarts.
        if (f.contains("stat1")) {
            starts += f.value("stat1").toInt();
            firstStarts += f.value("stat2").toInt();
            return "ok";
        }
        if (f.contains("stat3")) {
            likes += f.value("stat3").toInt();
            return "ok";
        }
        if (f.contains("R1")) {
            QList<int> r;
            for (int k = 1; k <= 12; ++k)
                r << f.value("R" + QByteArray::number(k)).toInt();
            gameReports << r;
            return "ok";
        }
        // Any other body reads the three counters back, followed by a fixed tail.
        return "$" + QByteArray::number(starts) + " " + QByteArray::number(firstStarts) + " "
            + QByteArray::number(likes) + " # 1 2 3 4 5 6 7 8 9 10 11 12 0 #";
    }

    void Read(QTcpSocket *socket)
    {
        QByteArray &buffer = m_buffers[socket];
        buffer += socket->readAll();
        const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        const QByteArray head = buffer.left(headerEnd);
        qsizetype length = 0;
        // The header name is matched case-insensitively. mid(15) skips the 15 characters of
        // "content-length:", the last such header wins, and no header means a length of 0.
        for (const QByteArray &line : head.split('\n'))
            if (line.toLower().startsWith("content-length:"))
                length = line.mid(15).trimmed().toLongLong();
        // Waits for more data until the whole body is buffered.
        if (buffer.size() < headerEnd + 4 + length)
            return;
        Request request{head.split(' ').value(1), buffer.mid(headerEnd + 4, length)};
        // The buffer is removed before answering, so a later request on this socket would start
        // from empty.
        m_buffers.remove(socket);
        requests << request;
        QByteArray body;
        if (request.path == "/world")
            body = World(request.body);
        else if (request.path == "/stat")
            body = Statistics(request.body);
        else if (request.path == "/account")
            body = accountTopTen;
        else if (request.path == "/server")
            body = tournamentTopTen;
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: " + QByteArray::number(body.size())
                      + "\r\nConnection: close\r\n\r\n" + body);
        socket->flush();
        socket->disconnectFromHost();
    }

    QHash<QTcpSocket *, QByteArray> m_buffers;
};
