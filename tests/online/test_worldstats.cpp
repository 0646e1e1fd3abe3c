// The world statistics dialog against a small service on loopback: the ten
// rows, "No Connect", the like given once, the gradient of the grid, and
// screenshots in every look.
#include <QTest>

#include "OnlineFixture.h"

#include <QFontMetrics>
#include <QLabel>

#include "WorldServiceStub.h"
#include "core/Cp1251.h"
#include "online/dialogs/TFStat.h"
#include "online/client/ServiceClient.h"
#include "records/codec/Settings.h"
#include "table/TVyxCardsButton.h"

#include <QDir>
#include <QLabel>
#include <QSignalSpy>
#include <QTableWidget>

using namespace halvane;
using namespace halvane::test;

class TestWorldStats : public QObject
{
    Q_OBJECT
private slots:
    void rowsInEveryLook_data()
    {
        AddDialogLookRows();
    }
    void rowsInEveryLook()
    {
        QFETCH(int, look);
        SetDialogLook(look);
        WorldServiceStub stub;
        // These counters become the values of rows 0, 1 and 2.
        stub.starts = 1520;
        stub.firstStarts = 311;
        stub.likes = 47;
        ServiceClient client(stub.config());
        Settings s;
        TFStat form(&client, s);
        QSignalSpy read(&form, &TFStat::statisticsRead);
        form.show();
        QVERIFY(read.wait(20000));
        QVERIFY(read.at(0).at(0).toBool());
        QCOMPARE(form.Value(0), QStringLiteral("1520"));
        QCOMPARE(form.Value(1), QStringLiteral("311"));
        QCOMPARE(form.Value(2), QStringLiteral("47"));
        QVERIFY(form.Value(3).isEmpty()); // "#": no like yet
        QCOMPARE(form.Value(4), QStringLiteral("1"));
        QCOMPARE(form.Value(9), QStringLiteral("6"));
        // The like button is off because a new Settings already counts the like as given.
        QVERIFY(!form.Button2->isEnabled()); // LikeGiven is set in a new settings file
        QVERIFY(form.Button1->geometry().bottom() < form.height());
        // The purple look's row names end before their values begin.
        for (int row = 0; look == 4 && row < 10; ++row) {
            const QLabel *name = form.NameLabels[row];
            QVERIFY2(name->x() + QFontMetrics(name->font()).horizontalAdvance(name->text()) < form.ValueLabels[row]->x(),
                     qPrintable(name->text()));
        }
        // The screenshot is named after the data tag of the current look.
        QVERIFY(form.grab().save(ScreenshotFolder() + QStringLiteral("/TFStat_%1.png")
                                                      .arg(QLatin1String(QTest::currentDataTag()))));
    }

    void noConnect()
    {
        SetDialogLook(2);
        ServiceClient client(UnreachableService());
        Settings s;
        TFStat form(&client, s);
        QSignalSpy read(&form, &TFStat::statisticsRead);
        form.show();
        QVERIFY(read.wait(20000));
        // A failed read puts "No Connect" both in the grid cell at row 0, column 1 and in the
        // first value label, and leaves the other values empty.
        QCOMPARE(form.SG->item(0, 1)->text(), QStringLiteral("No Connect"));
        QCOMPARE(form.ValueLabels[0]->text(), QStringLiteral("No Connect"));
        QVERIFY(form.Value(2).isEmpty());
    }

    void likeRaisesTheCountOnce_data()
    {
        QTest::addColumn<int>("look");
        QTest::newRow("gray") << 2;
        QTest::newRow("purple") << 4;
    }
    void likeRaisesTheCountOnce()
    {
        QFETCH(int, look);
        SetDialogLook(look);
        WorldServiceStub stub;
        stub.likes = 9;
        ServiceClient client(stub.config());
        Settings s;
        s.LikeGiven = false;
        int written = 0;
        TFStat form(&client, s, [&written] { ++written; });
        // Empty, then too long, then a Russian nick: asked until it is valid.
        QStringList answers{QString(), QStringLiteral("abcdefghijklm"), QStringLiteral("Иван")};
        int asked = 0;
        form.setAskNick([&](const QString &) -> std::optional<QString> { return answers.value(asked++); });
        QSignalSpy read(&form, &TFStat::statisticsRead);
        form.show();
        QVERIFY(read.wait(20000));
        QVERIFY(form.Button2->isEnabled());
        QSignalSpy liked(&form, &TFStat::likeFinished);
        QTest::mouseClick(form.Button2, Qt::LeftButton);
        QVERIFY(liked.wait(20000));
        QVERIFY(liked.at(0).at(0).toBool());
        QCOMPARE(asked, 3);
        QCOMPARE(stub.likes, 10);
        QCOMPARE(s.PassportNick, Utf8ToCp1251("Иван"));
        QVERIFY(s.LikeGiven);
        // The settings are written once, when the like is stored.
        QCOMPARE(written, 1);
        QVERIFY(!form.Button2->isEnabled());
        // Only the purple look shows the raised count of 10 and the nick in row 3.
        if (look == 4) {
            QCOMPARE(form.Value(2), QStringLiteral("10"));
            QCOMPARE(form.Value(3), QStringLiteral("Иван"));
        } else {
            QCOMPARE(form.Value(2), QStringLiteral("9")); // the grid keeps what was read
        }
        // Even with the button enabled again, LikeGiven blocks a second like, so the stub's count
        // stays at 10.
        form.Button2->setEnabled(true);
        QTest::mouseClick(form.Button2, Qt::LeftButton);
        QTest::qWait(200);
        QCOMPARE(stub.likes, 10);
    }

    void cancelledNickSendsNothing()
    {
        WorldServiceStub stub;
        ServiceClient client(stub.config());
        Settings s;
        s.LikeGiven = false;
        TFStat form(&client, s);
        // Returning nullopt cancels the like. Nothing is sent, the nick stays "Incognito", and
        // LikeGiven stays false.
        form.setAskNick([](const QString &) -> std::optional<QString> { return std::nullopt; });
        QSignalSpy read(&form, &TFStat::statisticsRead);
        form.show();
        QVERIFY(read.wait(20000));
        const qsizetype before = stub.requests.size();
        QTest::mouseClick(form.Button2, Qt::LeftButton);
        QTest::qWait(200);
        QCOMPARE(stub.requests.size(), before);
        QCOMPARE(s.PassportNick, std::string("Incognito"));
        QVERIFY(!s.LikeGiven);
    }

    void gradient_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("y");
        QTest::addColumn<QColor>("colour");
        // The colours are checked for a cell 25 pixels high. Row 0 runs from pink at y=0 to white
        // at y=24. Row 3 is green at the midpoint, and row 9 starts blue.
        QTest::newRow("pink top") << 0 << 0 << QColor(255, 204, 204);
        QTest::newRow("pink bottom") << 1 << 24 << QColor(255, 255, 255);
        QTest::newRow("green middle") << 3 << 12 << QColor(230, 255, 230);
        QTest::newRow("blue top") << 9 << 0 << QColor(204, 204, 255);
    }
    void gradient()
    {
        QFETCH(int, row);
        QFETCH(int, y);
        QFETCH(QColor, colour);
        QCOMPARE(TFStat::GradientColour(row, y, 25), colour);
    }
};

QTEST_MAIN(TestWorldStats)
#include "test_worldstats.moc"
