// At start-up the main window builds its web service client on the cached
// endpoints and reads the service directory; what the directory moves is
// cached in the settings file for the runs that cannot reach it.

#include <QTest>

#include "core/ProgramContext.h"

#include "app/MenuRecords.h"
#include "app/TForm1.h"
#include "online/client/ServiceClient.h"
#include "records/SettingsStore.h"
#include "records/codec/ClubStore.h"
#include "settings/Settings.h"
#include "settings/TextFile.h"
#include "tests/online/FakeServiceServer.h"

#include <QTemporaryDir>
#include <optional>

using namespace halvane;
namespace fs = std::filesystem;

namespace {

void MakeClubs(const QString &folder)
{
    ClubStore(fs::path(folder.toStdString()) / "Halvane.clb").Save(ClubFile::Fresh());
    ClubStore(fs::path(folder.toStdString()) / "Halvane.net").Save(ClubFile::Fresh());
}

// Line `number` (from 1) of the settings file in `folder`.
QByteArray SettingsLine(const QString &folder, int number)
{
    const auto bytes = ReadFileBytes(fs::path(SettingsStore::FilePath(folder).toStdString()));
    if (!bytes)
        return {};
    return QByteArray::fromStdString(*bytes).split('\n').value(number - 1).trimmed();
}

} // namespace

class TestServiceStartup : public QObject
{
    Q_OBJECT
private slots:
    // Each test has program-wide objects of its own, default settings first.
    void init() { m_context.emplace(); }
    void cleanup()
    {
        m_context.reset();
        qputenv("HALVANE_SERVICE_HOST", m_savedHost);
    }
    void initTestCase() { m_savedHost = qgetenv("HALVANE_SERVICE_HOST"); }

    void directoryMovesAndTheSettingsKeep()
    {
        QTemporaryDir dir;
        MakeClubs(dir.path());
        auto server = std::make_unique<FakeServiceServer>();
        server->answerBody("/vyx/directory.txt", "WTGamesPatt=http://moved/t#StatPath=http://moved/s#CTGamesPause#",
                           "text/plain; charset=utf-8");
        const QByteArray host = "127.0.0.1:" + QByteArray::number(server->serverPort());
        qputenv("HALVANE_SERVICE_HOST", host);
        {
            TForm1 form(dir.path());
            QVERIFY(form.records().StartUp());
            QVERIFY(form.service());
            QTRY_VERIFY(!form.service()->config().ChatAvailable);
            const ServiceEndpoints &e = form.service()->config().endpoints;
            QCOMPARE(e.WorldTableEndpoint, std::string("http://moved/t"));
            QCOMPARE(e.AccountEndpoint, "http://" + host.toStdString() + "/vyx/account.php");
            QCOMPARE(CurrentSettings().StatisticsEndpoint, std::string("http://moved/s"));
            QVERIFY(SettingsStore::WriteSettings(dir.path(), {}));
        }
        QCOMPARE(SettingsLine(dir.path(), 26), QByteArray("http://moved/t"));
        QCOMPARE(SettingsLine(dir.path(), 31), QByteArray("http://moved/s"));
        QCOMPARE(server->requests.size(), 1);
        QCOMPARE(server->requests[0].path, QByteArray("/vyx/directory.txt"));

        // The next run cannot reach the directory: the cached endpoints are
        // used, and chat is available.
        server.reset();
        CurrentSettings() = Settings{};
        TForm1 form(dir.path());
        QVERIFY(form.records().StartUp());
        bool answered = false;
        form.service()->readDirectory(this, [&answered](bool) { answered = true; });
        QTRY_VERIFY(answered);
        QCOMPARE(form.service()->config().endpoints.WorldTableEndpoint, std::string("http://moved/t"));
        QCOMPARE(form.service()->config().endpoints.StatisticsEndpoint, std::string("http://moved/s"));
        QVERIFY(form.service()->config().ChatAvailable);
    }

    // The service client is the program context's: the window made with the
    // context puts it there at start-up and uses it, and it outlives the
    // window; a window of a test has a slot of its own.
    void serviceClientBelongsToTheContext()
    {
        QTemporaryDir dir;
        MakeClubs(dir.path());
        GameSession session;
        ServiceSlot &slot = m_context->Part<ServiceSlot>();
        {
            TForm1 form(dir.path(), *m_context, session);
            QVERIFY(!form.service());
            QVERIFY(form.records().StartUp());
            QVERIFY(slot.client);
            QCOMPARE(form.service(), slot.client.get());
            TForm1 own(dir.path());
            QVERIFY(&own.serviceSlot() != &slot);
        }
        QVERIFY(slot.client);
        QVERIFY(!slot.client->config().endpoints.AccountEndpoint.empty());
    }

private:
    QByteArray m_savedHost;
    std::optional<ProgramContext> m_context;
};

QTEST_MAIN(TestServiceStartup)
#include "test_servicestartup.moc"
