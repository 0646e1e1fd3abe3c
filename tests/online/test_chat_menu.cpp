// The chat and the news on the main window against the real service on
// loopback: the news notice at start-up, the indicators lit by the
// background checks, the news page opened in the browser, the "Chat" item,
// the chat that opens by itself during a game when the player asked for it
// (and "WToMenK" for every new message), and the paused chat's notice.

#include <QTest>

#include "core/ProgramContext.h"
#include "../service/ServiceFixture.h"
#include "../service/ServiceHostOverride.h"

#include "app/ChatNewsMenu.h"
#include "app/MenuRecords.h"
#include "app/TForm1.h"
#include "online/ChatNews.h"
#include "online/client/ServiceClient.h"
#include "online/dialogs/TFormChat.h"
#include "records/codec/ClubStore.h"
#include "settings/Settings.h"
#include "table/Attention.h"
#include "table/ImageControl.h"
#include "table/WavePlayer.h"

#include <QDir>
#include <QFile>
#include <optional>

using namespace halvane;
using namespace halvane::service::test;
namespace fs = std::filesystem;

namespace {

struct Sounds : WavePlayer {
    QStringList played;
    void PlayWave(const std::string &name, bool, bool) override { played << QString::fromStdString(name); }
};

void WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

} // namespace

class TestChatMenu : public QObject
{
    Q_OBJECT

private:
    ServiceFixture m_fixture;
    ServiceProcess m_service;
    std::optional<ServiceHostOverride> m_host;
    QStringList m_attention;

private slots:
    void initTestCase()
    {
        QVERIFY(m_fixture.prepare(QStringLiteral("chatmenu")));
        if (m_fixture.databaseUrl.isEmpty())
            QSKIP(qPrintable(m_fixture.skipReason));
        QString error;
        QVERIFY2(m_service.start(m_fixture.configPath, m_fixture.databaseUrl, &error), qPrintable(error));
        m_host.emplace(m_service.port());
        // Two messages on the service for the checks to find.
        for (int n = 1; n <= 2; ++n)
            QCOMPARE(m_service.post(QStringLiteral("WorldTableEndpoint"),
                                    "gid=100&nick=Anna&city=Moscow&country=1-001&score=" + QByteArray::number(n)
                                        + "&R7=W&R8=5.7f&R9=12:00:05_12.12.2026_Halvane&R10=Hello_" + QByteArray::number(n) + "*")
                         .status,
                     200);
    }

    void cleanupTestCase()
    {
        m_host.reset();
        if (m_service.running())
            QCOMPARE(m_service.stop(), 0);
    }

    // Each test has program-wide objects of its own; attention dialogs are recorded.
    void init()
    {
        m_context.emplace();
        SetAttentionHandler([this](const QString &a, const QString &b, const QString &c) {
            m_attention << (a + QLatin1Char('|') + b + QLatin1Char('|') + c);
        });
        m_attention.clear();
    }
    void cleanup() { m_context.reset(); }

    void wholeRound()
    {
        // The program folder sits in a folder of its own: the chat and news
        // files go to the folder above it.
        QTemporaryDir dir;
        const QString program = QDir(dir.path()).filePath(QStringLiteral("Halvane"));
        QVERIFY(QDir().mkpath(program));
        ClubStore(fs::path(program.toStdString()) / "Halvane.clb").Save(ClubFile::Fresh());
        ClubStore(fs::path(program.toStdString()) / "Halvane.net").Save(ClubFile::Fresh());
        WriteFile(QDir(dir.path()).filePath(QStringLiteral("VyxChatVyx.ini")), "0\r\n0\r\n1\r\n");
        WriteFile(QDir(dir.path()).filePath(QStringLiteral("VyxNewsVyx.ini")), "3\r\n");

        Sounds sounds;
        CurrentSettings().SoundOn = true;
        TForm1 form(program);
        form.setWavePlayer(&sounds);
        QStringList opened;
        form.ChatMenu->setOpenUrl([&opened](const QString &url) { opened << url; });
        form.setWelcome([](int) { return true; });
        form.show();
        // The news notice of the directory at start-up.
        QTRY_VERIFY_WITH_TIMEOUT(m_attention.contains(QStringLiteral("First news|Second|Third")), 15000);
        form.LeaveSplash();
        QVERIFY(form.MenuShown);
        QVERIFY(form.ChatMenu->RxGIFAnNews->isVisible());
        QVERIFY(form.ChatMenu->RxGIFAnChat->isVisible());
        QVERIFY(!form.Chat->state().NewsNew);
        const QImage dark = form.ChatMenu->RxGIFAnNews->picture();

        // The news check finds number 7 above the 3 seen: the indicator lights.
        for (int k = 0; k < 3; ++k)
            form.Chat->Tick();
        QTRY_VERIFY_WITH_TIMEOUT(form.Chat->state().NewsNew, 15000);
        QVERIFY(form.ChatMenu->RxGIFAnNews->picture() != dark);
        QDir().mkpath(QStringLiteral(HALVANE_SHOT_DIR));
        QVERIFY(form.grab().toImage().save(QStringLiteral(HALVANE_SHOT_DIR "/menu_news_lit.png")));
        // Clicking it opens the page and remembers the number.
        QTest::mouseClick(form.ChatMenu->RxGIFAnNews, Qt::LeftButton);
        QCOMPARE(opened, QStringList{QStringLiteral("http://127.0.0.1:%1/vyx/news.html").arg(m_service.port())});
        QVERIFY(!form.Chat->state().NewsNew);
        QCOMPARE(form.ChatMenu->RxGIFAnNews->picture(), dark);
        QFile news(QDir(dir.path()).filePath(QStringLiteral("VyxNewsVyx.ini")));
        QVERIFY(news.open(QIODevice::ReadOnly));
        QCOMPARE(news.readAll(), QByteArray("7\r\n"));
        QVERIFY(sounds.played.contains(QStringLiteral("WOpenFo")));

        // A game runs; the chat check finds messages the player has not seen
        // and, as the chat file asks, the chat opens by itself.
        form.Button6Click();
        QVERIFY(form.GameRunning());
        QVERIFY(!form.ChatMenu->RxGIFAnChat->isVisible());
        sounds.played.clear();
        bool checked = false;
        form.Chat->CheckChat([&checked] { checked = true; });
        QTRY_VERIFY_WITH_TIMEOUT(checked, 15000);
        QVERIFY(sounds.played.contains(QStringLiteral("WToMenK")));
        QVERIFY(form.ChatMenu->chatWindow());
        QTRY_VERIFY_WITH_TIMEOUT(form.ChatMenu->chatWindow()->listRead(), 15000);
        QVERIFY(!form.Chat->state().ChatNew);
        QVERIFY(form.Chat->state().ChatSeen >= 2);
        form.ChatMenu->chatWindow()->close();
        QTRY_VERIFY(!form.ChatMenu->chatWindow());

        // The "Chat" item while the service pauses the chat: only the notice.
        form.service()->config().ChatAvailable = false;
        form.MChat->trigger();
        QVERIFY(!form.ChatMenu->chatWindow());
        QCOMPARE(m_attention.last(), QStringLiteral("Chat is temporarily unavailable!||"));
        form.service()->config().ChatAvailable = true;
        form.MChat->trigger();
        QVERIFY(form.ChatMenu->chatWindow());

        // The links of the directory: the store page in the browser; the
        // download saved where the save dialog says (here: nowhere, cancelled).
        opened.clear();
        form.ChatMenu->OpenStore();
        QCOMPARE(opened, QStringList{QStringLiteral("http://127.0.0.1/store")});
        QString proposed;
        form.ChatMenu->setAskSaveFile([&proposed](const QString &name, const QString &filter) {
            proposed = name + QLatin1Char(' ') + filter;
            return QString();
        });
        form.ChatMenu->DownloadNewVersion();
        QCOMPARE(proposed, program + QStringLiteral("/halvane.tar.gz *.gz"));
        form.setConfirm([](const QString &) { return true; });
        form.close();
    }

private:
    std::optional<ProgramContext> m_context;
};

QTEST_MAIN(TestChatMenu)
#include "test_chat_menu.moc"
