// The chat and the news against the real service on a loopback port: messages
// sent from two passports and read back newest first and newest last, the
// text folded on the wire and shown with spaces again, the chat window's
// fifteen-second lock on a clock of the test's own, the background checks'
// pace and their comparisons with the two state files, a failed send, and a
// picture of the window with ten messages from many countries in every look.

#include <QTest>

#include "../service/ServiceFixture.h"

#include "core/Cp1251.h"
#include "online/ChatNews.h"
#include "online/client/ServiceClient.h"
#include "online/codec/ChatStateFile.h"
#include "online/codec/NewsStateFile.h"
#include "online/dialogs/TFormChat.h"
#include "settings/Settings.h"
#include "table/Attention.h"
#include "table/ImageControl.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTcpServer>

using namespace halvane;
using namespace halvane::service::test;

namespace {

QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Waits for a ChatNews step that reports through a callback.
template <typename Step> void Run(Step step)
{
    bool done = false;
    step([&done] { done = true; });
    QTRY_VERIFY_WITH_TIMEOUT(done, 15000);
}

} // namespace

class TestChatService : public QObject
{
    Q_OBJECT

private:
    ServiceFixture m_fixture;
    ServiceProcess m_service;
    ServiceConfig m_config;
    QTemporaryDir m_data;
    std::unique_ptr<ServiceClient> m_client;
    QStringList m_attention;

    QString dataFile(const char *name) const { return QDir(m_data.path()).filePath(QLatin1String(name)); }

    std::optional<int> Send(ChatNews &chat, const ChatSender &sender, const std::string &text)
    {
        std::optional<int> number;
        bool done = false;
        chat.Send(sender, ChatStamp("12:00:05", "12.12.2026", "Halvane"), text, this, [&](std::optional<int> n) {
            number = n;
            done = true;
        });
        [&] { QTRY_VERIFY_WITH_TIMEOUT(done, 15000); }();
        return number;
    }

    TableResult Read(ChatNews &chat)
    {
        TableResult result;
        bool done = false;
        chat.ReadMessages(this, [&](const TableResult &r) {
            result = r;
            done = true;
        });
        [&] { QTRY_VERIFY_WITH_TIMEOUT(done, 15000); }();
        return result;
    }

    void SetPassport(const char *nick, const char *city, const char *country, const char *sex)
    {
        Settings &s = CurrentSettings();
        s.PassportNick = nick;
        s.PassportCity = city;
        s.PassportCountry = country;
        s.PassportSex = sex;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_fixture.prepare(QStringLiteral("chat")));
        if (m_fixture.databaseUrl.isEmpty())
            QSKIP(qPrintable(m_fixture.skipReason));
        QString error;
        QVERIFY2(m_service.start(m_fixture.configPath, m_fixture.databaseUrl, &error), qPrintable(error));
        QCOMPARE(m_config.endpoints.applyEndpointLines(m_service.output().toStdString()), 6);
        m_config.endpoints.NewsUrl = QStringLiteral("http://127.0.0.1:%1/vyx/news.html").arg(m_service.port()).toStdString();
        m_client = std::make_unique<ServiceClient>(m_config);
        SetAttentionHandler([this](const QString &a, const QString &b, const QString &c) {
            m_attention << (a + QLatin1Char('|') + b + QLatin1Char('|') + c);
        });
    }

    void cleanupTestCase()
    {
        SetAttentionHandler({});
        m_client.reset();
        if (m_service.running())
            QCOMPARE(m_service.stop(), 0);
    }

    void init() { m_attention.clear(); }

    // Two players write in turn; each message takes the newest number plus 1
    // and the list reads newest first as the service returns it.
    void messagesSentAndReadBack()
    {
        ChatNews chat(m_data.path());
        chat.setService(m_client.get());
        const ChatSender anna{"Anna", "Moscow", "1-001", "W"};
        // "Борис" from Kazan, in Windows-1251.
        const ChatSender boris{"\xc1\xee\xf0\xe8\xf1", "Kazan", "1-046", "M"};
        QCOMPARE(Send(chat, anna, "Hello all"), std::optional<int>(1));
        QCOMPARE(Send(chat, boris, "Hi Anna, how are you?"), std::optional<int>(2));
        QCOMPARE(Send(chat, anna, "Fine!"), std::optional<int>(3));
        const TableResult read = Read(chat);
        QVERIFY(read.ok);
        QCOMPARE(read.records[0].Score, 3);
        QCOMPARE(read.records[0].R10, std::string("Fine!"));
        QCOMPARE(read.records[1].Nick, boris.nick);
        QCOMPARE(read.records[1].Country, std::string("1-046"));
        QCOMPARE(read.records[1].R07, std::string("M"));
        QCOMPARE(read.records[1].R10, std::string("Hi_Anna,_how_are_you_"));
        QCOMPARE(read.records[2].R08, std::string("5.7f"));
        QCOMPARE(read.records[2].R09, std::string("12:00:05_12.12.2026_Halvane"));
        QCOMPARE(read.records[3].Nick, std::string("#"));
        // On the wire the space is "_"; on the screen it is a space again.
        const WireReply raw = m_service.post(QStringLiteral("WorldTableEndpoint"), FieldListBody({{"gid", "100"}}));
        QVERIFY(raw.body.contains(" Hello_all*"));
        QCOMPARE(ChatTextShown(read.records[2].R10), std::string("Hello all"));
        // Newest first: row 1 holds message 3; newest at the bottom: row 10.
        QCOMPARE(ChatRowsOf(read.records, false)[0], 0);
        QCOMPARE(ChatRowsOf(read.records, true)[9], 0);
        QCOMPARE(ChatRowsOf(read.records, true)[7], 2);
        // The sender has seen his own message.
        QCOMPARE(chat.state().ChatSeen, 3);
        QCOMPARE(ReadChatStateFile(FileBytes(dataFile(ChatStateFileName)).toStdString()).ChatSeen, 3);
    }

    // The chat check: a chat file that reads as 0 makes every message new;
    // once the list was shown, nothing is.
    void chatCheckComparesWithTheFile()
    {
        ChatNews chat(m_data.path());
        chat.setService(m_client.get());
        WriteFile(dataFile(ChatStateFileName), "abc\r\n1\r\n1\r\n");
        QSignalSpy news(&chat, &ChatNews::newMessage);
        Run([&](auto done) { chat.CheckChat(done); });
        QCOMPARE(chat.state().ChatSeen, 0);
        QVERIFY(chat.state().ChatNewestAtBottom);
        QVERIFY(chat.state().ChatPopUp);
        QVERIFY(chat.state().ChatNewest >= 3);
        QVERIFY(chat.state().ChatNew);
        QCOMPARE(news.count(), 1);
        // Opening the chat clears the flag; the list shown counts as seen.
        chat.ChatOpened();
        QVERIFY(!chat.state().ChatNew);
        chat.ShownUpTo(NewestChatNumber(Read(chat)));
        Run([&](auto done) { chat.CheckChat(done); });
        QVERIFY(!chat.state().ChatNew);
        QCOMPARE(news.count(), 1);
        QCOMPARE(FileBytes(dataFile(ChatStateFileName)),
                 QByteArray::number(chat.state().ChatNewest) + "\r\n1\r\n1\r\n");
    }

    void chatFileCreatedWhenMissing()
    {
        QFile::remove(dataFile(ChatStateFileName));
        ChatNews chat(m_data.path());
        chat.ReadChatFile();
        QCOMPARE(FileBytes(dataFile(ChatStateFileName)), QByteArray("1\r\n0\r\n0\r\n"));
        QCOMPARE(chat.state().ChatSeen, 1);
    }

    // The news number of the service's page (7) against the one seen last.
    void newsNumberCompare_data()
    {
        QTest::addColumn<QByteArray>("file"); // empty: no file
        QTest::addColumn<bool>("fresh");
        QTest::newRow("no file yet") << QByteArray() << true;
        QTest::newRow("older news seen") << QByteArray("5\r\n") << true;
        QTest::newRow("this news seen") << QByteArray("7\r\n") << false;
        QTest::newRow("newer than the page") << QByteArray("12\r\n") << false;
        QTest::newRow("damaged file") << QByteArray("news!\r\n") << true;
    }

    void newsNumberCompare()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, fresh);
        QFile::remove(dataFile(NewsStateFileName));
        if (!file.isEmpty())
            WriteFile(dataFile(NewsStateFileName), file);
        ChatNews chat(m_data.path());
        chat.setService(m_client.get());
        QSignalSpy changed(&chat, &ChatNews::indicatorsChanged);
        Run([&](auto done) { chat.CheckNews(done); });
        QCOMPARE(chat.state().NewsNewest, 7);
        QCOMPARE(chat.state().NewsNew, fresh);
        QVERIFY(changed.count() >= 1);
        QVERIFY(QFile::exists(dataFile(NewsStateFileName)));
        // Opening the page remembers the newest number (never a lower one).
        chat.NewsOpened();
        QVERIFY(!chat.state().NewsNew);
        const int kept = std::max(7, file == "12\r\n" ? 12 : 0);
        QCOMPARE(FileBytes(dataFile(NewsStateFileName)), QByteArray::number(kept) + "\r\n");
    }

    // With the service out of reach the check finds nothing new, and opening
    // the page then keeps the number seen before instead of writing 0.
    void newsWithoutService()
    {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        ServiceConfig config = m_config;
        config.endpoints.NewsUrl = QStringLiteral("http://127.0.0.1:%1/vyx/news.html").arg(closed.serverPort()).toStdString();
        closed.close();
        ServiceClient offline(config);
        WriteFile(dataFile(NewsStateFileName), "7\r\n");
        ChatNews chat(m_data.path());
        chat.setService(&offline);
        Run([&](auto done) { chat.CheckNews(done); });
        QCOMPARE(chat.state().NewsNewest, 0);
        QVERIFY(!chat.state().NewsNew);
        chat.NewsOpened();
        QCOMPARE(FileBytes(dataFile(NewsStateFileName)), QByteArray("7\r\n"));
    }

    // The calendar's pace: the news every third tick while the menu shows,
    // the chat every ninetieth; a check rests while its news waits.
    void checksKeepTheirPace()
    {
        WriteFile(dataFile(NewsStateFileName), "0\r\n");
        WriteFile(dataFile(ChatStateFileName), "0\r\n0\r\n0\r\n");
        ChatNews chat(m_data.path());
        chat.setService(m_client.get());
        bool menu = false;
        chat.setMenuShown([&menu] { return menu; });
        QSignalSpy changed(&chat, &ChatNews::indicatorsChanged);
        for (int k = 0; k < 3; ++k)
            chat.Tick();
        QTest::qWait(300);
        QCOMPARE(changed.count(), 0); // no menu, no news check
        menu = true;
        chat.Tick();
        chat.Tick();
        QTest::qWait(300);
        QCOMPARE(changed.count(), 0); // ticks 4 and 5
        chat.Tick();                  // tick 6
        QTRY_VERIFY_WITH_TIMEOUT(chat.state().NewsNew, 10000);
        QVERIFY(!chat.state().ChatNew);
        QSignalSpy message(&chat, &ChatNews::newMessage);
        while (chat.ticks() < 89)
            chat.Tick();
        QTest::qWait(300);
        QCOMPARE(message.count(), 0);
        chat.Tick(); // tick 90
        QTRY_COMPARE_WITH_TIMEOUT(message.count(), 1, 10000);
        QVERIFY(chat.state().ChatNew);
        // Both wait for the player now: further ticks ask nothing.
        const int before = changed.count();
        for (int k = 0; k < 180; ++k)
            chat.Tick();
        QTest::qWait(300);
        QCOMPARE(changed.count(), before);
    }

    // The window: the list read when shown, a message sent with Enter, then
    // no other for fifteen seconds of the test's clock.
    void windowSendsAndLocks()
    {
        SetPassport("Incognito", "Moscow", "1-001", "M");
        ChatNews chat(m_data.path());
        chat.setService(m_client.get());
        QDateTime now(QDate(2026, 12, 12), QTime(18, 30, 0));
        TFormChat window(chat, CurrentSettings(), {});
        window.setClock([&now] { return now; });
        QSignalSpy shown(&window, &TFormChat::listShown);
        window.show();
        QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 1, 15000);
        QVERIFY(window.listRead());
        QVERIFY(window.Edit1->isEnabled());
        const int before = window.messages().records[0].Score;

        QSignalSpy sent(&window, &TFormChat::sendFinished);
        window.Edit1->setText(QStringLiteral("Good evening from Moscow"));
        QTest::keyClick(window.Edit1, Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(sent.count(), 1, 15000);
        QVERIFY(sent.at(0).at(0).toBool());
        QVERIFY(window.isVisible()); // Enter sent the message, it did not close the window
        QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 2, 15000);
        QCOMPARE(window.messages().records[0].Score, before + 1);
        QCOMPARE(window.messages().records[0].R10, std::string("Good_evening_from_Moscow"));
        QCOMPARE(window.messages().records[0].R09, std::string("18:30:00_12.12.2026_Halvane"));
        QVERIFY(window.Edit1->text().isEmpty());
        QVERIFY(!window.Edit1->isEnabled());
        QVERIFY(window.Image3->isHidden());

        // Another message within the fifteen seconds goes nowhere.
        window.Edit1->setText(QStringLiteral("Second"));
        window.SendMessage();
        QTest::qWait(200);
        QCOMPARE(sent.count(), 1);
        now = now.addMSecs(14999);
        window.Timer1Timer();
        QVERIFY(!window.Edit1->isEnabled());
        QVERIFY(window.Timer1->isActive()); // it waits for the last millisecond
        now = now.addMSecs(1);
        window.Timer1Timer();
        QVERIFY(window.Edit1->isEnabled());
        QVERIFY(window.Image3->isVisible());
        window.SendMessage();
        QTRY_COMPARE_WITH_TIMEOUT(sent.count(), 2, 15000);
        QTRY_COMPARE_WITH_TIMEOUT(window.messages().records[0].R10, std::string("Second"), 15000);
    }

    // An invalid passport (a one-letter city) keeps the edit closed.
    void invalidPassportCannotSend()
    {
        SetPassport("Incognito", "M", "1-001", "M");
        ChatNews chat(m_data.path());
        chat.setService(m_client.get());
        TFormChat window(chat, CurrentSettings(), {});
        QVERIFY(!window.SendAllowed());
        QVERIFY(!window.Edit1->isEnabled());
        SetPassport("Incognito", "Moscow", "1-001", "M");
    }

    // The check boxes are written to the chat file at once, and the list
    // turns round with the first one.
    void checkBoxesWrittenAtOnce()
    {
        ChatNews chat(m_data.path());
        chat.setService(m_client.get());
        const int newest = NewestChatNumber(Read(chat));
        QVERIFY(newest >= 3);
        WriteFile(dataFile(ChatStateFileName), QByteArray::number(newest - 2) + "\r\n0\r\n0\r\n");
        chat.ReadChatFile();
        TFormChat window(chat, CurrentSettings(), {});
        QSignalSpy shown(&window, &TFormChat::listShown);
        window.show();
        QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 1, 15000);
        QCOMPARE(window.rows()[0], 0);
        window.CheckBox1->setChecked(true);
        QCOMPARE(FileBytes(dataFile(ChatStateFileName)), QByteArray::number(newest) + "\r\n1\r\n0\r\n");
        QCOMPARE(window.rows()[9], 0);
        window.CheckBox2->setChecked(true);
        QCOMPARE(FileBytes(dataFile(ChatStateFileName)), QByteArray::number(newest) + "\r\n1\r\n1\r\n");
        // "GNew" on what was new when the window opened: the two newest.
        QVERIFY(window.RowMarkedNew(10));
        QVERIFY(window.RowMarkedNew(9));
        QVERIFY(!window.RowMarkedNew(8));
    }

    // A service that cannot be reached: "Unable to send a message!", and the
    // text stays for another try.
    void failedSend()
    {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        ServiceConfig config = m_config;
        config.endpoints.WorldTableEndpoint = QStringLiteral("http://127.0.0.1:%1/vyx/worldtable.php").arg(closed.serverPort()).toStdString();
        closed.close();
        ServiceClient offline(config);
        ChatNews chat(m_data.path());
        chat.setService(&offline);
        TFormChat window(chat, CurrentSettings(), {});
        QSignalSpy sent(&window, &TFormChat::sendFinished);
        window.Edit1->setText(QStringLiteral("Anyone there?"));
        window.SendMessage();
        QTRY_COMPARE_WITH_TIMEOUT(sent.count(), 1, 15000);
        QVERIFY(!sent.at(0).at(0).toBool());
        QCOMPARE(m_attention, QStringList{QStringLiteral("Unable to send a message!||")});
        QCOMPARE(window.Edit1->text(), QStringLiteral("Anyone there?"));
        QVERIFY(window.Edit1->isEnabled());
    }

    // A message the service refuses (a passport it does not take) is not sent.
    void refusedMessage()
    {
        ChatNews chat(m_data.path());
        chat.setService(m_client.get());
        const int before = NewestChatNumber(Read(chat));
        QCOMPARE(Send(chat, ChatSender{"A", "Moscow", "1-001", "M"}, "Hello"), std::optional<int>());
        QCOMPARE(NewestChatNumber(Read(chat)), before);
    }

    // Ten messages from many countries, in each look: a picture to look at.
    void tenMessagesPicture_data()
    {
        QTest::addColumn<int>("design");
        QTest::addColumn<bool>("purple");
        QTest::newRow("concise") << 1 << false;
        QTest::newRow("aristocratic") << 2 << false;
        QTest::newRow("ribbons") << 3 << false;
        QTest::newRow("purple") << 2 << true;
    }

    void tenMessagesPicture()
    {
        QFETCH(int, design);
        QFETCH(bool, purple);
        static bool written = false;
        ChatNews chat(m_data.path());
        chat.setService(m_client.get());
        if (!written) {
            written = true;
            struct From { const char *nick, *city, *country, *sex, *text; };
            const From senders[] = {
                {"Hans", "Berlin", "1-016", "M", "Guten Abend! Wer spielt heute?"},
                {"Marie", "Lyon", "1-015", "W", "Bonsoir a tous, bonne chance!"},
                {"Kenji", "Osaka", "2-020", "M", "Konnichiwa, 20 games today!"},
                {"Lucia", "Madrid", "1-043", "W", "Hola! Who took all the kings?"},
                {"\xc8\xe2\xe0\xed", "\xd2\xe2\xe5\xf0\xfc", "1-001", "M",
                 "\xcf\xf0\xe8\xe2\xe5\xf2 \xe2\xf1\xe5\xec! \xd5\xee\xf0\xee\xf8\xe5\xe9 \xe8\xe3\xf0\xfb."},
                {"Ama", "Accra", "6-021", "W", "Greetings from Ghana (my first cycle)."},
                {"Diego", "Lima", "4-010", "M", "Just won +35, the king of hearts was mine."},
                {"Olivia", "Sydney", "5-002", "W", "Good morning from Australia!"},
                {"Raj", "Mumbai", "2-015", "M", "Namaste, anyone for the tournament at 20.00?"},
                {"Emma", "Toronto", "3-009", "W", "See you all tomorrow - good night!"},
            };
            for (const From &f : senders)
                QVERIFY(Send(chat, ChatSender{f.nick, f.city, f.country, f.sex}, f.text));
        }
        Settings &s = CurrentSettings();
        s.DialogDesign = design;
        s.PurpleDialogs = purple;
        WriteFile(dataFile(ChatStateFileName), "0\r\n0\r\n0\r\n");
        chat.ReadChatFile();
        SetPassport("Incognito", "Moscow", "1-001", "M");
        TFormChat window(chat, s, {});
        QSignalSpy shown(&window, &TFormChat::listShown);
        window.show();
        QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 1, 15000);
        for (int row = 1; row <= 10; ++row)
            QVERIFY(window.rows()[size_t(row - 1)] >= 0);
        QVERIFY(window.RowMarkedNew(1));
        QDir().mkpath(QStringLiteral(HALVANE_SHOT_DIR));
        QVERIFY(window.grab().toImage().save(QStringLiteral(HALVANE_SHOT_DIR "/chat_%1.png").arg(QTest::currentDataTag())));
        s.DialogDesign = 2;
        s.PurpleDialogs = false;
    }
};

QTEST_MAIN(TestChatService)
#include "test_chat_service.moc"
