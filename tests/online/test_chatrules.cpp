// The chat's rules and files without a network: the two state files byte for
// byte (damaged lines included), the folding of texts to "_", the message as
// it goes to the world table, the rows of the list in both orders and the
// fifteen-second send lock on a clock of the test's own.

#include <QTest>

#include "online/codec/ChatStateFile.h"
#include "online/codec/NewsStateFile.h"
#include "online/world/ChatMessages.h"

#include <string>

using namespace halvane;

namespace {
// Copies the string with its explicit length, so zero bytes and bytes above 0x7f reach the
// QByteArray intact for a byte-for-byte comparison.
QByteArray Bytes(const std::string &s) { return QByteArray(s.data(), qsizetype(s.size())); }

// Builds a chat-table row from the table's unused row, setting only the message number (kept in
// Score) and the nick; every other field keeps its unused value.
TVyxRecord Message(int number, const char *nick)
{
    TVyxRecord r = TVyxRecord::Unused(ChatTable);
    r.Score = number;
    r.Nick = nick;
    return r;
}
} // namespace

class TestChatRules : public QObject
{
    Q_OBJECT
private slots:
    void chatFileReads_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("seen");
        QTest::addColumn<bool>("atBottom");
        QTest::addColumn<bool>("popUp");
        // The three lines are the seen number, the newest-at-bottom flag and the pop-up flag; a
        // flag is true only when its line reads exactly 1 after trimming, as the "flag not 1" and
        // "blanks around" rows show.
        QTest::newRow("written by us") << QByteArray("57\r\n1\r\n0\r\n") << 57 << true << false;
        QTest::newRow("line ends of another system") << QByteArray("12\n0\n1\n") << 12 << false << true;
        // A first line that is not a number reads as 0, yet the flags after it are still read: one
        // damaged line does not spoil the others.
        QTest::newRow("not a number") << QByteArray("abc\r\n1\r\n1\r\n") << 0 << true << true;
        QTest::newRow("only the number") << QByteArray("9") << 9 << false << false;
        // Missing lines give a seen number of 0 and false flags.
        QTest::newRow("empty") << QByteArray() << 0 << false << false;
        QTest::newRow("flag not 1") << QByteArray("3\r\n2\r\nyes\r\n") << 3 << false << false;
        QTest::newRow("blanks around") << QByteArray(" 41 \r\n 1\r\n1 \r\n") << 41 << true << true;
        QTest::newRow("binary noise") << QByteArray("\x00\xff\x98\r\n\x01", 6) << 0 << false << false;
    }

    void chatFileReads()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, seen);
        QFETCH(bool, atBottom);
        QFETCH(bool, popUp);
        const ChatFileState state = ReadChatStateFile(std::string_view(bytes.constData(), size_t(bytes.size())));
        QCOMPARE(state.ChatSeen, seen);
        QCOMPARE(state.ChatNewestAtBottom, atBottom);
        QCOMPARE(state.ChatPopUp, popUp);
    }

    void chatFileWrites()
    {
        // A default ChatFileState writes a seen number of 1, while an empty file reads as 0; each
        // line ends in CRLF whatever the reader accepted.
        QCOMPARE(Bytes(WriteChatStateFile(ChatFileState{})), QByteArray("1\r\n0\r\n0\r\n"));
        const ChatFileState state{123, true, true};
        QCOMPARE(Bytes(WriteChatStateFile(state)), QByteArray("123\r\n1\r\n1\r\n"));
        // The round trip needs ChatFileState to compare equal field by field.
        QCOMPARE(ReadChatStateFile(WriteChatStateFile(state)), state);
    }

    void newsFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("seen");
        QTest::newRow("number") << QByteArray("7\r\n") << 7;
        // Leading zeros are accepted and no line end is needed: "00042" reads as 42.
        QTest::newRow("five digits") << QByteArray("00042") << 42;
        QTest::newRow("not a number") << QByteArray("seven\r\n") << 0;
        QTest::newRow("empty") << QByteArray() << 0;
    }

    void newsFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, seen);
        QCOMPARE(ReadNewsStateFile(std::string_view(bytes.constData(), size_t(bytes.size()))), seen);
        // Writing does not depend on the row's data, so every row checks the same "7\r\n".
        QCOMPARE(Bytes(WriteNewsStateFile(7)), QByteArray("7\r\n"));
    }

    void folding_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("folded");
        QTest::addColumn<QByteArray>("shown");
        // Folding turns each space into "_", and showing turns every "_" back into a space, so an
        // underscore the player typed ("d_e") is shown as a space.
        QTest::newRow("two words") << QByteArray("Hello all") << QByteArray("Hello_all") << QByteArray("Hello all");
        QTest::newRow("allowed marks") << QByteArray("Hi! (me), a-b.c@d_e") << QByteArray("Hi!_(me),_a-b.c@d_e")
                                       << QByteArray("Hi! (me), a-b.c@d e");
        // "Привет Ёж" in Windows-1251 keeps its letters.
        QTest::newRow("Russian") << QByteArray("\xcf\xf0\xe8\xe2\xe5\xf2 \xa8\xe6")
                                 << QByteArray("\xcf\xf0\xe8\xe2\xe5\xf2_\xa8\xe6")
                                 << QByteArray("\xcf\xf0\xe8\xe2\xe5\xf2 \xa8\xe6");
        // Each of these characters becomes "_"; the submission body below uses & and = between
        // fields and ends in *.
        QTest::newRow("service separators") << QByteArray("a$b*c~d#e&f=g") << QByteArray("a_b_c_d_e_f_g")
                                            << QByteArray("a b c d e f g");
        // The replacement is one byte for one: the tab, 0x98 and 0x01 each become a single "_", so
        // six bytes in give six bytes out.
        QTest::newRow("control bytes and 0x98") << QByteArray("a\tb\x98\x01z") << QByteArray("a_b__z")
                                                << QByteArray("a b  z");
    }

    void folding()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, folded);
        QFETCH(QByteArray, shown);
        const std::string f = FoldChatText(text.toStdString());
        QCOMPARE(Bytes(f), folded);
        QCOMPARE(Bytes(ChatTextShown(f)), shown);
    }

    // The submission as the world table receives it: message number as the
    // score, passport, sex, version, stamp and the folded text.
    void entryOnTheWire()
    {
        const ChatSender anna{"Anna", "Moscow", "1-001", "W"};
        // ChatStamp joins time, date and version with "_" and folds the space inside the version
        // as well.
        const std::string stamp = ChatStamp("12:00:05", "12.12.2026", "Halvane Deluxe");
        QCOMPARE(Bytes(stamp), QByteArray("12:00:05_12.12.2026_Halvane_Deluxe"));
        // The body carries the message number 13 as score, the passport fields, the sex as R7, the
        // stamp as R9 and the folded text as R10, closed by "*".
        const auto call = WorldTableCalls::Submit(ChatEntry(anna, 13, stamp, "Hello all"));
        QCOMPARE(Bytes(call.request.body),
                 QByteArray("gid=100&nick=Anna&city=Moscow&country=1-001&score=13&R7=W&R8=5.7f"
                            "&R9=12:00:05_12.12.2026_Halvane_Deluxe&R10=Hello_all*"));
        // At most 80 characters travel.
        const WorldTableEntry longOne = ChatEntry(anna, 1, stamp, std::string(120, 'x'));
        QCOMPARE(longOne.r10.size(), ChatMessageMax);
    }

    void newestNumber()
    {
        TableResult read;
        // A default TableResult is not ok, and the newest number is then 0 whatever the records
        // hold.
        QCOMPARE(NewestChatNumber(read), 0); // a failed read
        read.ok = true;
        read.records.fill(TVyxRecord::Unused(ChatTable));
        QCOMPARE(NewestChatNumber(read), 0); // an empty table
        // Setting only the first record is enough to read 41, since the list comes newest first.
        read.records[0] = Message(41, "Anna");
        QCOMPARE(NewestChatNumber(read), 41);
    }

    void rows_data()
    {
        QTest::addColumn<int>("messages");
        QTest::addColumn<bool>("atBottom");
        QTest::addColumn<QList<int>>("expected");
        // Message i carries number 100 - i, so index 0 is the newest; rows[k] is the record index
        // shown in row k + 1, or -1 for an empty row.
        QTest::newRow("ten, newest first") << 10 << false << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        QTest::newRow("ten, newest at the bottom") << 10 << true << QList<int>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
        QTest::newRow("three, newest first") << 3 << false << QList<int>{0, 1, 2, -1, -1, -1, -1, -1, -1, -1};
        // With the newest at the bottom the filled rows are the last three, holding indexes 2, 1,
        // 0, so the newest sits in row 10 and the top seven rows stay empty.
        QTest::newRow("three, newest at the bottom") << 3 << true << QList<int>{-1, -1, -1, -1, -1, -1, -1, 2, 1, 0};
        QTest::newRow("none") << 0 << true << QList<int>{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    }

    void rows()
    {
        QFETCH(int, messages);
        QFETCH(bool, atBottom);
        QFETCH(QList<int>, expected);
        std::array<TVyxRecord, 10> records;
        records.fill(TVyxRecord::Unused(ChatTable));
        for (int i = 0; i < messages; ++i)
            records[size_t(i)] = Message(100 - i, "Nick");
        const auto rows = ChatRowsOf(records, atBottom);
        QCOMPARE(QList<int>(rows.begin(), rows.end()), expected);
        // The newest message, when there is one, is in row 1 or row 10.
        if (messages > 0)
            QCOMPARE(rows[atBottom ? 9 : 0], 0);
    }

    void sendLock_data()
    {
        QTest::addColumn<qint64>("later");
        QTest::addColumn<bool>("locked");
        QTest::newRow("at once") << qint64(0) << true;
        QTest::newRow("14.999 s") << qint64(14999) << true;
        QTest::newRow("15 s") << qint64(15000) << false;
        QTest::newRow("an hour") << qint64(3600000) << false;
    }

    void sendLock()
    {
        QFETCH(qint64, later);
        QFETCH(bool, locked);
        ChatSendLock lock;
        // A fixed millisecond time; before any Sent the lock is open at that moment.
        const qint64 sent = 1'700'000'000'000;
        QVERIFY(!lock.Locked(sent));
        lock.Sent(sent);
        QCOMPARE(lock.Locked(sent + later), locked);
        // While locked, the remaining time is LockMs less the elapsed milliseconds; once open it
        // is 0.
        QCOMPARE(lock.RemainingMs(sent + later), locked ? ChatSendLock::LockMs - later : 0);
    }

    // A clock set back does not hold the lock for the time it went back.
    void sendLockWithClockSetBack()
    {
        ChatSendLock lock;
        lock.Sent(1'000'000);
        // After a clock set back an hour, the fifteen seconds are counted from the earlier
        // reading: locked at 14 s past it, open at 15 s, instead of waiting out the hour as well.
        QVERIFY(lock.Locked(1'000'000 - 3'600'000));
        QVERIFY(lock.Locked(1'000'000 - 3'600'000 + 14'000));
        QVERIFY(!lock.Locked(1'000'000 - 3'600'000 + 15'000));
        // Once open it stays open.
        QVERIFY(!lock.Locked(1'000'000));
    }
};

// No QApplication is built, so these tests use no widgets and no event loop.
QTEST_APPLESS_MAIN(TestChatRules)
#include "test_chatrules.moc"
