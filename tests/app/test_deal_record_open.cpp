// "Replay a deal..." with a damaged or unreadable file: the message names the
// reason and its line in the interface language, shows the file's own words
// as plain text, and a sound record still opens the replay.
#include <QTest>

#include "app/DealRecordCommands.h"
#include "app/GameController.h"
#include "app/TForm1.h"
#include "core/Cp1251.h"
#include "core/ProgramContext.h"
#include "platform/ResourcePack.h"
#include "records/DealRecordFaultPhrase.h"
#include "records/TFormDealReplay.h"
#include "table/Dictionary.h"
#include "table/PackTableArt.h"
#include "table/phrases/DealRecordPhrases.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <optional>

using namespace halvane;

// This lets DealRecordProblem serve as a QTest data column.
Q_DECLARE_METATYPE(halvane::DealRecordProblem)

namespace {

// Contract 1, seat 1 leads a club, seat 2 must discard the King of hearts; one trick.
QByteArray SmallRecord()
{
    return QByteArray::fromStdString(Utf8ToCp1251("HALVANE DEAL 1\r\nCONTRACT 1 FIXED\r\nLEADER 1\r\n"
                                                  "HAND 1 8к 9к 1к Вк Дк Кк Тк 7б 8б 9б\r\n"
                                                  "HAND 2 1б Вб Дб Кб Тб 8п 9п 1п Вп Кч\r\n"
                                                  "HAND 3 Кп Тп 7ч 8ч 9ч 1ч Вч Дч Дп Тч\r\n"
                                                  "TRICK 8к Кч Кп\r\n"
                                                  "POINTS -4 0 0\r\n"));
}

// Every occurrence of from is replaced. Both strings are converted to CP1251 first, so Cyrillic
// card names match the record's bytes.
QByteArray Damaged(const QString &from, const QString &to)
{
    QByteArray text = SmallRecord();
    const QByteArray a = QByteArray::fromStdString(Utf8ToCp1251(from.toStdString()));
    const QByteArray b = QByteArray::fromStdString(Utf8ToCp1251(to.toStdString()));
    // Aborts instead of silently writing an undamaged record if the fixture text no longer
    // contains from.
    if (!text.contains(a))
        qFatal("fixture: no \"%s\" in the record", qPrintable(from));
    return text.replace(a, b);
}

// What Open saw. If nothing modal appeared, text stays empty, format AutoText and replay false.
struct Shown {
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    bool replay = false;
};

} // namespace

class TestDealRecordOpen : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // Each test function gets fresh program-wide objects, form and controller. The context
        // comes first and the controller last, since the controller is built on the form.
        m_context.emplace();
        CurrentPackSearch().programDir = QStringLiteral(HALVANE_PROGRAM_DIR);
        QVERIFY(m_folder.isValid());
        m_form = std::make_unique<TForm1>(m_folder.path());
        m_game = std::make_unique<GameController>(*m_form, m_form->tableArt());
    }

    void cleanup()
    {
        SetLanguageIndex(0);
        // Teardown runs in reverse: the controller holds a reference to the form, so it goes
        // before the form, and the form goes before the context.
        m_game.reset();
        m_form.reset();
        m_context.reset();
    }

    void damagedRecordInTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QTest::newRow("Russian: leader 4")
            << 1 << Damaged("LEADER 1", "LEADER 4") << QStringLiteral("Строка 3: первым ходит место 1, 2 или 3.");
        QTest::newRow("German: the King of hearts kept")
            << 2 << Damaged("TRICK 8к Кч Кп", "TRICK 8к 1б Кп")
            << QStringLiteral("Zeile 7: die Karte 2 dieses Stichs darf dort nicht gespielt werden.");
        QTest::newRow("French: wrong points")
            << 3 << Damaged("POINTS -4 0 0", "POINTS 0 -4 0")
            << QStringLiteral("Les points ne correspondent pas aux cartes jouées.");
        QTest::newRow("Japanese: another file")
            << 8 << QByteArray("HALVANE GAME 7\r\n")
            << QStringLiteral("配りの記録ではありません（1 行目が \"HALVANE DEAL 1\" ではありません）。");
        QTest::newRow("Czech: a blank line counted")
            << 7 << Damaged("LEADER 1\r\n", "\r\nLEADER 1\r\nSCORE 3\r\n")
            << QStringLiteral("Řádek 5: neznámý řádek \"SCORE\".");
        QTest::newRow("Russian: an unknown Cyrillic word")
            << 1 << Damaged("LEADER 1", "LEADER 1\r\nСЧЁТ 3") << QStringLiteral("Строка 4: неизвестная строка \"СЧЁТ\".");
        QTest::newRow("English: markup is shown as written")
            << 0 << Damaged("LEADER 1", "LEADER 1\r\n<b>%1</b> 3") << QStringLiteral("Line 4: unknown line \"<b>%1</b>\".");
        QTest::newRow("Korean: larger than any record")
            << 9 << QByteArray(70 * 1024, 'x') << QStringLiteral("판 기록이라기에는 너무 깁니다.");
    }

    void damagedRecordInTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const QString path = m_folder.filePath(QStringLiteral("damaged.deal"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The write size is compared so a short write cannot pass as a damaged record.
        QCOMPARE(file.write(bytes), bytes.size());
        file.close();
        SetLanguageIndex(language);
        const Shown shown = Open(path);
        QVERIFY(!shown.replay);
        // The expected message is the language's "damaged" phrase, a newline, then the reason.
        // Plain text format means the markup row shows its tags as written.
        QCOMPARE(shown.text, PhraseIn(ph::DealRecordDamaged, language) + QLatin1Char('\n') + reason);
        QCOMPARE(shown.format, Qt::PlainText);
    }

    void unreadableFile()
    {
        SetLanguageIndex(4);
        // A file that does not exist gives the unreadable-file message in Spanish, the language
        // set here.
        const Shown shown = Open(m_folder.filePath(QStringLiteral("missing.deal")));
        QVERIFY(!shown.replay);
        QCOMPARE(shown.text, QStringLiteral("No se puede leer el registro de la mano.\nNo se pudo abrir el archivo."));
    }

    void soundRecordOpensTheReplay()
    {
        const QString path = m_folder.filePath(QStringLiteral("sound.deal"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(SmallRecord());
        file.close();
        // Runs in English, since init and cleanup leave language 0. A sound record shows the
        // replay dialog and no message box.
        const Shown shown = Open(path);
        QVERIFY(shown.replay);
        QVERIFY(shown.text.isEmpty());
    }

    // Every reason the reader gives has its words in every language, with its numbers filled in.
    void everyReasonIsWorded_data()
    {
        QTest::addColumn<DealRecordProblem>("problem");
        QTest::addColumn<int>("line");
        using P = DealRecordProblem;
        QTest::newRow("too long") << P::TooLong << 0;
        QTest::newRow("not a record") << P::NotADealRecord << 0;
        QTest::newRow("after the points") << P::AfterPoints << 9;
        QTest::newRow("contract") << P::BadContract << 2;
        QTest::newRow("leader") << P::BadLeader << 3;
        QTest::newRow("hand") << P::BadHand << 4;
        QTest::newRow("card") << P::BadCard << 5;
        QTest::newRow("trick too early") << P::TrickTooEarly << 6;
        QTest::newRow("trick size") << P::BadTrickSize << 7;
        QTest::newRow("short trick") << P::ShortTrickNotLast << 8;
        QTest::newRow("card not playable") << P::CardNotPlayable << 11;
        QTest::newRow("points") << P::BadPoints << 12;
        QTest::newRow("unknown line") << P::UnknownLine << 13;
        QTest::newRow("incomplete") << P::Incomplete << 0;
        QTest::newRow("points mismatch") << P::PointsMismatch << 0;
    }

    void everyReasonIsWorded()
    {
        QFETCH(DealRecordProblem, problem);
        QFETCH(int, line);
        DealRecordFault fault;
        fault.problem = problem;
        fault.line = line;
        // Card and word are filled so every phrase has values for its placeholders. A leftover '%'
        // means one was not substituted.
        fault.card = 3;
        fault.word = "WORD";
        QStringList seen;
        for (int language = 0; language < LanguageCount; ++language) {
            SetLanguageIndex(language);
            const QString text = DealRecordFaultPhrase(fault);
            QVERIFY2(!text.isEmpty() && !text.contains(QLatin1Char('%')), qPrintable(text));
            if (line > 0)
                QVERIFY2(text.contains(QString::number(line)), qPrintable(text));
            if (problem == DealRecordProblem::UnknownLine)
                QVERIFY2(text.contains(QLatin1String("\"WORD\"")), qPrintable(text));
            // Each language must give a different text, so a phrase missing from a language and
            // falling back to English is caught.
            QVERIFY2(!seen.contains(text), qPrintable(text)); // its own words, not the English fallback
            seen << text;
        }
        SetLanguageIndex(0);
        // The English phrase must match the reader's own text. A default fault gives no text at
        // all.
        QCOMPARE(DealRecordFaultPhrase(fault), QString::fromStdString(DealRecordFaultText(fault)));
        QVERIFY(DealRecordFaultPhrase(DealRecordFault{}).isEmpty());
    }

private:
    // Opens the file as "Replay a deal..." does and closes what it shows.
    Shown Open(const QString &path)
    {
        Shown shown;
        // A zero-delay timer fires inside the modal loop that OpenRecord starts. It records a
        // message box's text and format and accepts it, or notes the replay dialog and rejects it.
        QTimer::singleShot(0, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                shown.text = box->text();
                shown.format = box->textFormat();
                box->accept();
            } else if (auto *replay = qobject_cast<TFormDealReplay *>(modal)) {
                shown.replay = true;
                replay->reject();
            }
        });
        m_game->DealRecords().OpenRecord(path);
        return shown;
    }

    // The folder lives as long as the test object, so files written in one test function stay for
    // later ones.
    QTemporaryDir m_folder;
    std::optional<ProgramContext> m_context; // this test's program-wide objects
    std::unique_ptr<TForm1> m_form;
    std::unique_ptr<GameController> m_game;
};

QTEST_MAIN(TestDealRecordOpen)
#include "test_deal_record_open.moc"
