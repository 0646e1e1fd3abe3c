/*
 * Kills the service with SIGKILL while a background thread streams world-table submissions and
 * balance transfers, then restarts it on the same database and checks what survived. RunStream
 * records in a Stream only what the service acknowledged, plus the one request still unanswered
 * when the connection died. After the restart, the slot reads back every acknowledged submission
 * and balance. It allows only that single open request to have been applied or not.
 */
#include <QTest>

#include "ServiceFixture.h"

#include <QRandomGenerator>

#include <atomic>
#include <future>

using namespace halvane::service::test;

namespace {

// Five accounts that transfers pick from at random; each is registered and funded before the
// stream starts.
const QList<QByteArray> Accounts{"Crash1", "Crash2", "Crash3", "Crash4", "Crash5"};
// Large enough against debits of at most 20 that few debits are refused for lack of funds.
constexpr int StartBalance = 1000;

// What the stream of requests saw acknowledged before the service died.
struct Stream {
    // Scores of acknowledged submissions. Submission n uses score n and nick "Sub" plus n, so each
    // one can be looked up on its own after the restart.
    QList<int> submissions;          // scores of acknowledged submissions (each its own nick)
    QMap<QByteArray, qint64> deltas; // acknowledged balance changes per account
    // The one request without an answer when the service died.
    bool openSubmission = false;
    // Nick whose balance change is in flight; empty when no change is pending.
    QByteArray openAccount;
    qint64 openDelta = 0;
};

// The amount is signed: negative debits and positive credits use the same request.
QByteArray Balance(const QByteArray &nick, qint64 amount)
{
    return TextBody({{"nick", nick}, {"pw", "secret1"}, {"labelvyxsave", "0"}, {"R04", QByteArray::number(amount)}});
}

QByteArray Submit(int n)
{
    return TextBody({{"gid", "900"}, {"nick", "Sub" + QByteArray::number(n)}, {"city", "Crash"},
                     {"country", "1-001"}, {"score", QByteArray::number(n)}, {"R7", "M"}, {"R8", "5.7f"},
                     {"R9", "#"}, {"R10", "#*"}});
}

// Submissions and transfers (debit, then credit) until the service stops answering.
Stream RunStream(const ServiceProcess &service, const std::atomic<bool> &stop)
{
    Stream s;
    // A fixed seed makes the sequence of transfers repeatable, though where the kill lands still
    // varies.
    QRandomGenerator random(2026);
    for (int n = 1; !stop.load(); ++n) {
        // Set before posting, so if the service dies mid-request the flag stays true and the check
        // allows one extra line.
        s.openSubmission = true;
        const WireReply submitted = service.post(QStringLiteral("WorldTableEndpoint"), Submit(n));
        // Any non-200 status marks the service as gone, and the stream stops with the state it has
        // seen.
        if (submitted.status != 200)
            return s;
        s.openSubmission = false;
        if (submitted.body.startsWith('$'))
            s.submissions << n;

        // From and to are drawn separately and may be the same account. The amount is 1 to 20
        // because bounded(20) yields 0 to 19.
        const QByteArray from = Accounts[int(random.bounded(Accounts.size()))];
        const QByteArray to = Accounts[int(random.bounded(Accounts.size()))];
        const qint64 amount = 1 + random.bounded(20);
        // The debit always goes first; its credit is sent only if the debit was acknowledged "ok".
        for (const auto &[nick, delta] : {std::pair{from, -amount}, std::pair{to, amount}}) {
            s.openAccount = nick;
            s.openDelta = delta;
            const WireReply changed = service.post(QStringLiteral("AccountEndpoint"), Balance(nick, delta));
            if (changed.status != 200)
                return s;
            s.openAccount.clear();
            // A refused change ends this transfer unrecorded, so a refused debit sends no credit
            // and deltas never counts it.
            if (changed.body != "ok")
                break; // too few Vyxs: no credit either
            s.deltas[nick] += delta;
        }
    }
    return s;
}

} // namespace

class TestServiceCrash : public QObject {
    Q_OBJECT

private slots:
    void killedMidStreamKeepsEveryAcknowledgedChange()
    {
        ServiceFixture fixture;
        QVERIFY(fixture.prepare());
        ServiceProcess service;
        QString error;
        QVERIFY2(service.start(fixture.configPath, fixture.databaseUrl, &error), qPrintable(error));
        for (const QByteArray &nick : Accounts) {
            const QByteArray registration = TextBody({{"nick", nick}, {"pw", "secret1"}, {"city", "Moscow"},
                                                      {"country1", "Russia"}, {"country2", "1-001"}, {"sex", "M"},
                                                      {"email", "c@mail.ru"}, {"dater", "12.12.2026"},
                                                      {"R01", "xxx"}, {"R02", "xxx"}, {"R03", "xxx"}, {"R04", "0"},
                                                      {"R05", "0"}, {"R06", "0"}});
            // Register each account, then credit the starting balance, and check both are
            // acknowledged before the stream begins.
            QCOMPARE(service.post(QStringLiteral("AccountEndpoint"), registration).body, QByteArray("ok"));
            QCOMPARE(service.post(QStringLiteral("AccountEndpoint"), Balance(nick, StartBalance)).body, QByteArray("ok"));
        }

        std::atomic<bool> stop{false};
        // The stream runs on its own thread so this thread can wait and then kill the service
        // under it.
        auto stream = std::async(std::launch::async, [&] { return RunStream(service, stop); });
        QTest::qWait(1500);
        service.kill(); // SIGKILL in the middle of the stream
        // Set after the kill so the loop also ends if a request somehow still gets a 200 reply.
        stop = true;
        const Stream seen = stream.get();
        // Guards against a vacuous pass in which the kill came before the stream had done any
        // work.
        QVERIFY2(seen.submissions.size() > 20, "the stream ran before the kill");

        // Restarts on the same configuration and database, so everything read from here on is what
        // reached storage.
        QVERIFY2(service.start(fixture.configPath, fixture.databaseUrl, &error), qPrintable(error));
        // Every acknowledged submission is there, whole.
        QList<int> missing;
        for (int n : seen.submissions) {
            const QByteArray own = service.post(QStringLiteral("WorldTableEndpoint"),
                                                TextBody({{"gid", "900"}, {"nick", "Sub" + QByteArray::number(n)},
                                                          {"city", "Crash"}})).body;
            // The record must match in full (score, nick, country, city and the extra fields), not
            // merely exist.
            if (!own.endsWith(" " + QByteArray::number(n) + " Sub" + QByteArray::number(n) + " 1-001 Crash M 5.7f # #*"))
                missing << n;
        }
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("%1 of %2 acknowledged submissions missing, the first %3")
                                                   .arg(missing.size()).arg(seen.submissions.size())
                                                   .arg(missing.value(0))));
        const qint64 count = service.post(QStringLiteral("WorldTableEndpoint"), "rgid=900").body.mid(1).toLongLong();
        // The count may exceed the acknowledged submissions by one, only when a submission was
        // open at the kill and was stored without its reply.
        QVERIFY(count == seen.submissions.size() || (seen.openSubmission && count == seen.submissions.size() + 1));

        // Each balance is its acknowledged changes, plus at most the one change
        // that was under way; so the sum moved only by what was acknowledged.
        qint64 sum = 0, expectedSum = 0;
        for (const QByteArray &nick : Accounts) {
            const QByteArray read = service.post(QStringLiteral("AccountEndpoint"),
                                                 FieldListBody({{"nick", nick}, {"labelvyxread", "0"}})).body;
            // The balance reply is "$N$", so the first and last bytes are stripped before parsing.
            const qint64 balance = read.mid(1, read.size() - 2).toLongLong();
            const qint64 expected = StartBalance + seen.deltas.value(nick);
            // Only the account with the open change may differ, and only by that change's delta.
            QVERIFY2(balance == expected || (nick == seen.openAccount && balance == expected + seen.openDelta),
                     qPrintable(QStringLiteral("%1: %2, expected %3").arg(QString::fromLatin1(nick)).arg(balance).arg(expected)));
            QVERIFY(balance >= 0);
            sum += balance;
            expectedSum += expected;
        }
        QVERIFY(sum == expectedSum || (!seen.openAccount.isEmpty() && sum == expectedSum + seen.openDelta));
        qint64 acknowledged = 0;
        // Every completed transfer adds a debit and an equal credit. A nonzero total can only come
        // from a debit whose credit was cut off, which makes it between -20 and 0.
        for (qint64 delta : seen.deltas)
            acknowledged += delta;
        // Completed transfers net to zero: only a debit whose credit never came is missing.
        QVERIFY(acknowledged <= 0 && acknowledged >= -20);
        // A clean stop of the restarted process exits with code 0.
        QCOMPARE(service.stop(), 0);
    }
};

QTEST_GUILESS_MAIN(TestServiceCrash)
#include "test_service_crash.moc"
