// Card pictures when even the program's own pictures are missing (a damaged
// installation): loading gives up with a message instead of going round
// between faces and backs for ever; the buttons still show their faces.

#include <QTest>

#include "settings/Settings.h"
#include "table/Attention.h"
#include "table/CardImages.h"
#include "table/TVyxCardsButton.h"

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

    // Without its pieces a button draws its face itself: the white caption
    // never stands on nothing.
    void buttonFaceWithoutPieces_data()
    {
        QTest::addColumn<int>("tint");
        QTest::addColumn<int>("height");
        QTest::newRow("red, 34 high") << int(TColorSB::DRed) << 34;
        QTest::newRow("red, 30 high") << int(TColorSB::DRed) << 30;
        QTest::newRow("cards, 45 high") << int(TColorSB::DCards) << 45;
    }
    void buttonFaceWithoutPieces()
    {
        QFETCH(int, tint);
        QFETCH(int, height);
        TVyxCardsButton button(QStringLiteral("Ok"));
        button.setColorSB(TColorSB(tint));
        button.resize(150, height);
        const QImage face = button.renderFace(false);
        int coloured = 0, all = 0;
        for (int y = 4; y < height - 4; ++y)
            for (int x = 6; x < 30; ++x, ++all) {
                const QColor c = face.pixelColor(x, y);
                coloured += c.alpha() == 255 && c.saturation() > 80;
            }
        QVERIFY2(coloured * 10 > all * 9, qPrintable(QStringLiteral("%1 of %2").arg(coloured).arg(all)));
    }
};

QTEST_MAIN(TestMissingPictures)
#include "test_missing_pictures.moc"
