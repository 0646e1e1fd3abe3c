// Card pictures when even the program's own pictures are missing (a damaged
// installation): loading gives up with a message instead of going round
// between faces and backs for ever.

#include <QTest>

#include "settings/Settings.h"
#include "table/Attention.h"
#include "table/CardImages.h"

using namespace halvane;

class TestMissingPictures : public QObject
{
    Q_OBJECT

private slots:
    void loadingEnds_data()
    {
        QTest::addColumn<int>("cardSet");
        QTest::addColumn<int>("backSet");
        QTest::newRow("built-in faces and back") << 0 << 0;
        QTest::newRow("a pack's back") << 0 << 3;
        QTest::newRow("a pack's faces and back") << 5 << 2;
    }

    void loadingEnds()
    {
        QFETCH(int, cardSet);
        QFETCH(int, backSet);
        Settings &settings = CurrentSettings();
        settings.CardSet = cardSet;
        settings.BackSet = backSet;
        QStringList messages;
        const AttentionHandler previous = SetAttentionHandler(
            [&messages](const QString &a, const QString &, const QString &) { messages << a; });
        QVERIFY(!LoadCardFaces());
        SetAttentionHandler(previous);
        // Back to the built-in sets, each missing file named, and no more.
        QCOMPARE(settings.CardSet, 0);
        QCOMPARE(settings.BackSet, 0);
        QVERIFY(!messages.isEmpty());
        QVERIFY(messages.size() <= 4);
        for (const QString &m : messages)
            QVERIFY2(m.startsWith(QStringLiteral("Can`t find the file ")), qPrintable(m));
    }
};

QTEST_MAIN(TestMissingPictures)
#include "test_missing_pictures.moc"
