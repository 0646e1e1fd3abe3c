// The world screens from the main window against the real service on
// loopback: the start-up report counting starts and first starts of a new
// installation, the world top ten and the statistics opened from their
// pictures in the link column, and the notice while the service pauses the
// world tables.

#include <QTest>

#include "app/TForm1.h"
#include "online/client/ServiceClient.h"
#include "online/codec/StatisticsCalls.h"
#include "online/codec/WorldTableCalls.h"
#include "online/dialogs/TFStat.h"
#include "online/dialogs/TFormServerRead.h"
#include "records/codec/Settings.h"
#include "settings/SettingsFile.h"
#include "settings/TextFile.h"
#include "table/ImageControl.h"
#include "table/MenuDecor.h"
#include "table/MenuSurroundings.h"
#include "table/WavePlayer.h"
#include "tests/online/OnlineFixture.h"
#include "tests/service/ServiceFixture.h"
#include "tests/service/ServiceHostOverride.h"

#include <QApplication>
#include <QTimer>

#include <optional>

using namespace halvane;
using namespace halvane::service::test;
using namespace halvane::test;

class TestWorldWindow : public QObject
{
    Q_OBJECT

private:
    ServiceFixture m_fixture;
    ServiceProcess m_service;
    std::optional<ServiceHostOverride> m_host;
    std::unique_ptr<ServiceClient> m_client;

    TVyxStat Statistics()
    {
        const StatResult read = m_client->wait(StatisticsCalls::Read(57));
        [&] { QVERIFY(read.ok); }();
        return read.stat;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_fixture.prepare(QStringLiteral("worldwindow")));
        if (m_fixture.databaseUrl.isEmpty())
            QSKIP(qPrintable(m_fixture.skipReason));
        QString error;
        QVERIFY2(m_service.start(m_fixture.configPath, m_fixture.databaseUrl, &error), qPrintable(error));
        m_host.emplace(m_service.port());
        ServiceConfig config;
        config.endpoints = ServiceClient::BuiltInEndpoints();
        m_client = std::make_unique<ServiceClient>(config);
        for (const auto &[nick, score] : {std::pair{"Anna", 700}, std::pair{"Boris", 640}, std::pair{"Chen", 515}})
            QVERIFY(m_client->wait(WorldTableCalls::Submit({57, nick, "Oslo", "1-035", score, "W"})).ok);
    }

    void cleanupTestCase()
    {
        m_client.reset();
        m_host.reset();
        if (m_service.running())
            QCOMPARE(m_service.stop(), 0);
    }

    // A new installation has no settings file: its first start is counted
    // once, every start each time.
    void startsAndFirstStartsOfANewInstallation()
    {
        ProgramFolder folder;
        for (int start = 1; start <= 2; ++start) {
            CurrentSettings() = Settings{};
            AttentionLog attention; // the service's news at start-up
            RecordingWavePlayer wave;
            TForm1 form(folder.program);
            form.setWavePlayer(&wave);
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            QTRY_COMPARE_WITH_TIMEOUT(Statistics().Stat1, start, 15000);
            QTRY_VERIFY_WITH_TIMEOUT(CurrentSettings().InstallReportDone, 15000);
            QCOMPARE(Statistics().Stat2, 1);
        }
        // The settings file remembers the accepted first start.
        QVERIFY(ParseSettingsFile(ReadFileBytes(folder.base / "Halvane.ini")).InstallReportDone);
    }

    void linksOpenTheWorldScreens()
    {
        const int starts = Statistics().Stat1 + 1; // this start too
        ProgramFolder folder;
        CurrentSettings() = Settings{};
        AttentionLog attention;
        RecordingWavePlayer wave;
        TForm1 form(folder.program);
        form.setWavePlayer(&wave);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTRY_COMPARE_WITH_TIMEOUT(Statistics().Stat1, starts, 15000);
        form.LeaveSplash();
        QVERIFY(form.MenuShown);

        // Each dialog is read as it opens, then closed.
        std::optional<TopTenLists> lists;
        std::optional<QStringList> values;
        QTimer watch;
        watch.setInterval(5);
        connect(&watch, &QTimer::timeout, this, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (auto *read = qobject_cast<TFormServerRead *>(modal); read && read->lists().list != ReadState::Waiting
                && read->lists().count) {
                lists = read->lists();
                read->accept();
            }
            if (auto *stat = qobject_cast<TFStat *>(modal); stat && !stat->Value(0).isEmpty()) {
                QStringList shown;
                for (int row = 0; row < 10; ++row)
                    shown << stat->Value(row);
                values = shown;
                stat->accept();
            }
        });
        watch.start();
        const MenuDecor &decor = form.menuSurroundings().decor();
        // The world top ten picture: the Windows list even after the club list was shown.
        form.WorldTopTen.TopTenCategory = 6;
        QTest::mouseClick(decor.link(QStringLiteral("ImageAdvR2")), Qt::LeftButton);
        QVERIFY(lists.has_value());
        QCOMPARE(form.WorldTopTen.TopTenCategory, 3);
        QCOMPARE(lists->list, ReadState::Read);
        QCOMPARE(lists->lines.size(), std::size_t(3));
        QCOMPARE(lists->lines[0].nick, QStringLiteral("Anna"));
        QCOMPARE(lists->count, std::optional<int>(3));
        // The statistics picture: what the service counted, this start included.
        QTest::mouseClick(decor.link(QStringLiteral("ImageAdvR3")), Qt::LeftButton);
        QVERIFY(values.has_value());
        QCOMPARE(values->at(0), QString::number(starts));
        // While the service pauses the world tables the picture only says so.
        lists.reset();
        form.service()->config().WorldTableAvailable = false;
        QTest::mouseClick(decor.link(QStringLiteral("ImageAdvR2")), Qt::LeftButton);
        QVERIFY(!lists.has_value());
        QVERIFY(attention.messages.contains(QStringLiteral("World Top Ten Tournament is temporarily unavailable!")));
        int opened = 0;
        for (const auto &call : wave.calls)
            opened += call.name == "WOpenFo";
        QCOMPARE(opened, 3);
    }
};

QTEST_MAIN(TestWorldWindow)
#include "test_world_window.moc"
