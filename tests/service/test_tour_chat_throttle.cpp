// The game server's chat limit per seat: five lines at once, then one every
// two seconds; credit saved up never passes the five; a new player in the
// seat starts with all five; a clock that steps back gives nothing.

#include <QTest>

#include "service/TourChatThrottle.h"

using namespace halvane::service;

class TestTourChatThrottle : public QObject
{
    Q_OBJECT
private slots:
    void lines_data()
    {
        QTest::addColumn<QList<qint64>>("sentAtMs");
        QTest::addColumn<QString>("allowed"); // one letter a line: y forwarded, n dropped
        QTest::newRow("a burst of five") << QList<qint64>{0, 0, 0, 0, 0} << "yyyyy";
        QTest::newRow("the sixth at once") << QList<qint64>{0, 0, 0, 0, 0, 0} << "yyyyyn";
        QTest::newRow("one back every two seconds")
            << QList<qint64>{0, 0, 0, 0, 0, 1999, 2000, 2001, 4000} << "yyyyynyny";
        QTest::newRow("a line every two seconds for ever")
            << QList<qint64>{0, 2000, 4000, 6000, 8000, 10000, 12000, 14000} << "yyyyyyyy";
        QTest::newRow("a long silence saves five, not more")
            << QList<qint64>{0, 60000, 60000, 60000, 60000, 60000, 60000} << "yyyyyyn";
        QTest::newRow("a clock stepping back gives nothing")
            << QList<qint64>{5000, 5000, 5000, 5000, 5000, 1000, 5000} << "yyyyynn";
    }
    void lines()
    {
        QFETCH(QList<qint64>, sentAtMs);
        QFETCH(QString, allowed);
        TourChatThrottle throttle;
        QString got;
        for (qint64 at : sentAtMs)
            got += throttle.Allow(at) ? QLatin1Char('y') : QLatin1Char('n');
        QCOMPARE(got, allowed);
    }

    void newPlayerStartsWithTheWholeBurst()
    {
        TourChatThrottle throttle(3, 1000);
        for (int k = 0; k < 3; ++k)
            QVERIFY(throttle.Allow(100));
        QVERIFY(!throttle.Allow(100));
        throttle.Reset();
        for (int k = 0; k < 3; ++k)
            QVERIFY(throttle.Allow(100));
        QVERIFY(!throttle.Allow(100));
    }
};

QTEST_GUILESS_MAIN(TestTourChatThrottle)
#include "test_tour_chat_throttle.moc"
