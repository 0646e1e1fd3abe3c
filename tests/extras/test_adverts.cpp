// The adverts dialog: the list page read from bytes, four different adverts
// at a time, "No Connect" when the list is short or cannot be fetched, and
// links opened only for loaded adverts.

#include <QTest>

#include "core/ProgramContext.h"

#include "extras/AdvertList.h"
#include "extras/TFormAdv.h"
#include "records/codec/Settings.h"
#include "table/ImageControl.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QSet>
#include <optional>

using namespace halvane;

// Tests the adverts list parser, the four-advert chooser and the TFormAdv dialog, all fed with
// bytes built in memory. Page and Png make what a fetch returns: a list page whose counted header
// and written advert lines may disagree, and a small solid blue picture. The dialog tests give
// TFormAdv a fetch function, a link opener and a seed, so every request and every opened link
// lands in a local list and each run picks the same adverts. init and cleanup give each test a
// fresh ProgramContext. Declaring std::string as a metatype lets it serve as a QTest data column.
Q_DECLARE_METATYPE(std::string)

namespace {

// Builds a page whose header claims count adverts while only the first adverts lines are written,
// each with three keys ending in I, N and L separated by ##; for k = 7 the line holds p7.png, Game
// 7 and game7, the values lists checks.
std::string Page(int count, int adverts)
{
    char head[32];
    // %03d pads the count to three digits, so 4 becomes SecAdv0000=004##.
    std::snprintf(head, sizeof head, "SecAdv0000=%03d##", count);
    std::string page = head;
    for (int k = 1; k <= adverts; ++k) {
        char line[200];
        // The advert number is padded to three digits as well, and with the small k used here the
        // line stays well inside the 200-byte buffer.
        std::snprintf(line, sizeof line, "SecAdv%03dI=http://127.0.0.1:9/p%d.png##SecAdv%03dN=Game %d##SecAdv%03dL=http://127.0.0.1:9/game%d##\n",
                      k, k, k, k, k, k);
        page += line;
    }
    return page;
}

// Encodes a 40x40 solid blue image as PNG into a byte array; the dialog test returns it for every
// picture URL.
QByteArray Png()
{
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

class TestAdverts : public QObject
{
    Q_OBJECT
private slots:
    // Each test has program-wide objects of its own, default settings first.
    void init() { m_context.emplace(); }
    void cleanup() { m_context.reset(); }

    // Each row gives raw page bytes and the expected list size, with -1 meaning no list: a count
    // under four, a missing, non-numeric or unterminated count, or an empty page all give none,
    // while a count larger than the written lines still gives the counted size.
    void lists_data()
    {
        QTest::addColumn<std::string>("page");
        QTest::addColumn<int>("adverts");
        QTest::newRow("three are too few") << Page(3, 3) << -1;
        QTest::newRow("four") << Page(4, 4) << 4;
        QTest::newRow("nine") << Page(9, 9) << 9;
        QTest::newRow("no count") << std::string("SecAdv001N=Game##") << -1;
        QTest::newRow("count not digits") << std::string("SecAdv0000=1x5##") << -1;
        QTest::newRow("count cut short") << std::string("SecAdv0000=5") << -1;
        QTest::newRow("empty") << std::string() << -1;
        QTest::newRow("more counted than written") << Page(6, 4) << 6;
    }

    void lists()
    {
        QFETCH(std::string, page);
        QFETCH(int, adverts);
        const auto list = ParseAdvertList(page);
        // Mapping an absent list to -1 lets one comparison cover both outcomes.
        QCOMPARE(list ? int(list->size()) : -1, adverts);
        // Only the nine-advert row checks fields; index 6 is the seventh advert, so its values end
        // in 7.
        if (list && adverts == 9) {
            QCOMPARE((*list)[6].name, std::string("Game 7"));
            QCOMPARE((*list)[6].link, std::string("http://127.0.0.1:9/game7"));
            QCOMPARE((*list)[6].picture, std::string("http://127.0.0.1:9/p7.png"));
        }
    }

    void fourDifferent()
    {
        // A fixed seed makes the 200 rounds repeatable.
        std::mt19937 random(7);
        for (int round = 0; round < 200; ++round) {
            // round % 7 cycles the list size from 4 to 10, so the tightest case, where all four
            // indices must be used, comes up every seventh round.
            const std::vector<int> chosen = ChooseFourAdverts(4 + round % 7, random);
            QCOMPARE(chosen.size(), size_t(4));
            // The set drops duplicates, so a size of 4 proves the four indices differ.
            QCOMPARE(QSet<int>(chosen.begin(), chosen.end()).size(), 4);
            for (int i : chosen)
                QVERIFY(i >= 0 && i < 4 + round % 7);
        }
    }

    // count is both the header number and the number of lines written, reachable decides whether
    // the fetch fails, loaded is the expected AdvertsLoaded result; eight adverts with no
    // connection shows a failed fetch wins over a long enough list.
    void dialog_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<bool>("loaded");
        QTest::newRow("four adverts") << 4 << true << true;
        QTest::newRow("three adverts") << 3 << true << false;
        QTest::newRow("no connection") << 8 << false << false;
    }

    void dialog()
    {
        QFETCH(int, count);
        QFETCH(bool, reachable);
        QFETCH(bool, loaded);
        TFormAdv dialog(QStringLiteral("http://127.0.0.1:9/adverts.txt"));
        QStringList fetched;
        // Every request is logged; the list URL gets the page and any other URL is treated as a
        // picture and gets the blue PNG.
        dialog.setFetch([&](const QString &url) -> std::optional<QByteArray> {
            fetched << url;
            if (!reachable)
                return std::nullopt;
            if (url.endsWith(QLatin1String("adverts.txt")))
                return QByteArray::fromStdString(Page(count, count));
            return Png();
        });
        QStringList opened;
        dialog.setOpenLink([&opened](const QString &url) { opened << url; });
        dialog.setSeed(3);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Waits for the first request, since loading only begins once the dialog is shown.
        QTRY_VERIFY(!fetched.isEmpty());
        QCOMPARE(dialog.AdvertsLoaded(), loaded);
        // A set, so the check is independent of order and catches duplicates.
        const QSet<QString> names(dialog.names().begin(), dialog.names().end());
        if (loaded) {
            QCOMPARE(names.size(), 4);
            QVERIFY(!names.contains(QStringLiteral("No Connect")));
            // The advert's picture is on its bar.
            QCOMPARE(dialog.ImageAdv[0]->picture().pixelColor(40, 40), QColor(Qt::blue));
            // Bars are numbered from 1 here: clicking bar 2 must open links()[1].
            dialog.ImageAdvClick(2);
            QCOMPARE(opened, QStringList{dialog.links()[1]});
            // Refresh: four again, all different.
            QTest::mouseClick(dialog.Image2, Qt::LeftButton);
            const QSet<QString> again(dialog.names().begin(), dialog.names().end());
            QCOMPARE(again.size(), 4);
        } else {
            // When nothing loads, every bar shows the same placeholder, so the set has a single
            // element.
            QCOMPARE(names, QSet<QString>{QStringLiteral("No Connect")});
            dialog.ImageAdvClick(1);
            QVERIFY(opened.isEmpty());
        }
        // One screenshot per count goes to the shot folder, which mkpath creates if needed.
        QDir().mkpath(QStringLiteral(HALVANE_SHOT_DIR));
        QVERIFY(dialog.grab().toImage().save(QStringLiteral(HALVANE_SHOT_DIR "/adverts_%1.png").arg(count)));
    }

    // Four adverts whose links use the file scheme: the list loads, yet a click must not hand such
    // a link to the opener.
    void onlyWebLinksOpen()
    {
        TFormAdv dialog(QStringLiteral("http://127.0.0.1:9/adverts.txt"));
        std::string page = "SecAdv0000=004##";
        for (int k = 1; k <= 4; ++k)
            page += "SecAdv00" + std::to_string(k) + "N=G##SecAdv00" + std::to_string(k) + "L=file:///etc/passwd##";
        // The same page is returned for any URL requested.
        dialog.setFetch([&page](const QString &) -> std::optional<QByteArray> { return QByteArray::fromStdString(page); });
        QStringList opened;
        dialog.setOpenLink([&opened](const QString &url) { opened << url; });
        // LoadAdverts is called directly, without show() or waiting.
        dialog.LoadAdverts();
        QVERIFY(dialog.AdvertsLoaded());
        dialog.ImageAdvClick(1);
        QVERIFY(opened.isEmpty());
    }

private:
    // Emplaced in init and reset in cleanup, so program-wide state does not carry from one test to
    // the next.
    std::optional<ProgramContext> m_context;
};

QTEST_MAIN(TestAdverts)
#include "test_adverts.moc"
