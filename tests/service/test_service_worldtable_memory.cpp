#include <QTest>

#include "service/WorldTableCache.h"
#include "service/WorldTableRanks.h"

using namespace halvane::service;

// What the service keeps in memory about world tables: kept replies and the
// rankings that give a new line its place.
class TestServiceWorldTableMemory : public QObject {
    Q_OBJECT

private slots:
    void keptReplyOnlyAtItsLineCount()
    {
        WorldTableCache cache;
        QVERIFY(!cache.find(57, 0));
        cache.keep(57, 3, "$1 1 300 Boris*");
        QVERIFY(cache.find(57, 3));
        QCOMPARE(*cache.find(57, 3), std::string("$1 1 300 Boris*"));
        QVERIFY(!cache.find(57, 4)); // a line was added since
        QVERIFY(!cache.find(58, 3)); // another table
        cache.keep(57, 4, "$1 4 900 Anna*");
        QVERIFY(!cache.find(57, 3));
        QCOMPARE(*cache.find(57, 4), std::string("$1 4 900 Anna*"));
    }

    void keptRepliesAreBounded()
    {
        WorldTableCache cache(4);
        for (std::int64_t gid = 1; gid <= 4; ++gid)
            cache.keep(gid, 1, "r");
        cache.keep(4, 2, "again"); // a table already kept does not push others out
        QVERIFY(cache.find(1, 1));
        cache.keep(5, 1, "new");
        QVERIFY(cache.find(5, 1));
        int kept = 0;
        for (std::int64_t gid = 1; gid <= 4; ++gid)
            kept += cache.find(gid, 1) != nullptr;
        QVERIFY(kept < 4);
    }

    void linesAbove_data()
    {
        QTest::addColumn<std::int64_t>("score");
        QTest::addColumn<std::int64_t>("id");
        QTest::addColumn<std::int64_t>("above");
        // The table holds (score, id): (300, 2), (120, 1), (120, 3), (-40, 4).
        QTest::newRow("best") << std::int64_t(500) << std::int64_t(9) << std::int64_t(0);
        QTest::newRow("tie with the best, sent later") << std::int64_t(300) << std::int64_t(9) << std::int64_t(1);
        QTest::newRow("tie with the best, sent earlier") << std::int64_t(300) << std::int64_t(1) << std::int64_t(0);
        QTest::newRow("between two equal scores") << std::int64_t(120) << std::int64_t(2) << std::int64_t(2);
        QTest::newRow("after both equal scores") << std::int64_t(120) << std::int64_t(9) << std::int64_t(3);
        QTest::newRow("last") << std::int64_t(-1000000000) << std::int64_t(9) << std::int64_t(4);
        QTest::newRow("a line already there") << std::int64_t(120) << std::int64_t(3) << std::int64_t(2);
    }

    void linesAbove()
    {
        QFETCH(std::int64_t, score);
        QFETCH(std::int64_t, id);
        QFETCH(std::int64_t, above);
        WorldTableRanks ranks;
        ranks.add(57, 120, 1);
        ranks.add(57, 300, 2);
        ranks.add(57, 120, 3);
        ranks.add(57, -40, 4);
        ranks.add(58, 1000, 5); // another table counts nothing here
        QCOMPARE(ranks.size(57), std::int64_t(4));
        QCOMPARE(ranks.maxId(57), std::int64_t(4));
        QCOMPARE(ranks.above(57, score, id), above);
    }

    void rankingsAreBoundedAndForgotten()
    {
        WorldTableRanks ranks(6);
        for (std::int64_t id = 1; id <= 4; ++id)
            ranks.add(57, id, id);
        ranks.add(57, 4, 4); // the same line twice counts once
        QCOMPARE(ranks.size(57), std::int64_t(4));
        ranks.add(58, 1, 5);
        ranks.add(58, 1, 6);
        QCOMPARE(ranks.size(58), std::int64_t(2));
        // Full: the next line starts over, so no size can pass for a table's count.
        ranks.add(59, 1, 7);
        QCOMPARE(ranks.size(57), std::int64_t(0));
        QCOMPARE(ranks.size(58), std::int64_t(0));
        QCOMPARE(ranks.size(59), std::int64_t(1));
        ranks.forget(59);
        QCOMPARE(ranks.size(59), std::int64_t(0));
        QCOMPARE(ranks.maxId(59), std::int64_t(0));
        QCOMPARE(ranks.above(59, 1, 1), std::int64_t(0));
    }
};

QTEST_GUILESS_MAIN(TestServiceWorldTableMemory)
#include "test_service_worldtable_memory.moc"
