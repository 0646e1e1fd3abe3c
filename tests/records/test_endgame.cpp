// The end-of-game screen: its texts, animations and pictures by place and
// mode, and screenshots of it in the four looks.

#include "settings/Settings.h"
#include "table/DialogLook.h"
#include "table/TFormEndGame.h"
#include "table/WavePlayer.h"

#include <QDir>
#include <QTest>

using namespace halvane;
using In = TFormEndGame::Inputs;

namespace {
// Keeps only the text of each line and drops its position and colour.
QStringList Texts(const In &in, bool purple = false)
{
    QStringList out;
    for (const auto &line : TFormEndGame::Lines(in, purple))
        out << line.text;
    return out;
}
} // namespace

class TestEndGame : public QObject
{
    Q_OBJECT
private slots:
    void regretsOfALocalCycle()
    {
        // The fields are the place, the result, the prize, the account mode and the network
        // switch; place 0 means no place in the top ten.
        const In in{0, -35, 0, 1, false};
        QCOMPARE(Texts(in), (QStringList{"Our regrets...", "Your result keeps to wish best", "Result: -35",
                                         "You have not hitted in ten best players..."}));
        QCOMPARE(TFormEndGame::AnimationName(in), QStringLiteral("GEndBads"));
        QVERIFY(TFormEndGame::AnimationLoops(in));
        QVERIFY(!TFormEndGame::ShowsMedal(in));
        // A losing screen loops its animation and stops on frame 3, without a medal.
        QCOMPARE(TFormEndGame::StopFrame(in, false), 3);
        QCOMPARE(QString::fromLatin1(TFormEndGame::SoundName(in)), QStringLiteral("WFiBads"));
    }

    void accountPlaceBeyondTheTopTen()
    {
        // Place 15 is outside the top ten: the result line names the place, but there is no medal
        // and no prize line.
        const In in{15, 120, 0, 3, false};
        QCOMPARE(Texts(in).at(2), QStringLiteral("Result: 120 ; Place: 15"));
        QVERIFY(!TFormEndGame::ShowsMedal(in));
        QCOMPARE(Texts(in).size(), 4); // no prize line
        QCOMPARE(TFormEndGame::AnimationName(in), QStringLiteral("GEndBads"));
    }

    void firstPlaceOfAnAccountGameWithThePrize()
    {
        const In in{1, 500, 25, 3, false};
        const auto lines = TFormEndGame::Lines(in, false);
        QCOMPARE(lines.size(), std::size_t(5));
        QCOMPARE(lines[3].text, QStringLiteral("You become the Vice-President of the order!"));
        QCOMPARE(lines[4].text, QStringLiteral("You get 25 Vyxs!!!"));
        // With a prize the lines move up to leave room for the prize pictures: the first at 80 and
        // the prize line at 360, or at 300 in the purple look.
        QCOMPARE(lines[0].y, 80); // moved up for the prize pictures
        QCOMPARE(lines[4].y, 360);
        QCOMPARE(lines[4].colour, QColor(255, 0, 0));
        QCOMPARE(TFormEndGame::Lines(in, true)[4].y, 300);
        QCOMPARE(QString::fromLatin1(TFormEndGame::SoundName(in)), QStringLiteral("WFiBest"));
    }

    void titlesAndClubAnimations_data()
    {
        QTest::addColumn<int>("accountMode");
        QTest::addColumn<bool>("net");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("club");
        QTest::newRow("offline") << 1 << false << "You become a Master of the Order!" << "GClubF";
        QTest::newRow("network") << 1 << true << "You become a Bachelor of the Order!" << "GClubG";
        // Account mode 2 has no title line and no club animation, so only three lines remain.
        QTest::newRow("logged in, local") << 2 << false << "" << "";
    }
    void titlesAndClubAnimations()
    {
        QFETCH(int, accountMode);
        QFETCH(bool, net);
        QFETCH(QString, title);
        QFETCH(QString, club);
        const In in{1, 300, 0, accountMode, net};
        const QStringList texts = Texts(in);
        // Three lines plus one more whenever a title is expected, and the title is always the last
        // line.
        QCOMPARE(texts.size(), title.isEmpty() ? 3 : 4);
        if (!title.isEmpty())
            QCOMPARE(texts.last(), title);
        QCOMPARE(TFormEndGame::ClubAnimation(in, false), club);
    }

    void frames()
    {
        // Place 1 stops on frame 25; place 7 stops on frame 24 when the second argument is true,
        // does not loop, and uses the good animation.
        QCOMPARE(TFormEndGame::StopFrame(In{1, 0, 0, 1, false}, false), 25);
        QCOMPARE(TFormEndGame::StopFrame(In{7, 0, 0, 1, false}, true), 24);
        QVERIFY(!TFormEndGame::AnimationLoops(In{7, 0, 0, 1, false}));
        QCOMPARE(TFormEndGame::AnimationName(In{7, 0, 0, 1, false}), QStringLiteral("GEndGood"));
    }

    void screenshots_data()
    {
        QTest::addColumn<int>("place");
        QTest::addColumn<int>("prize");
        QTest::addColumn<int>("accountMode");
        QTest::newRow("first") << 1 << 0 << 1;
        QTest::newRow("fourth") << 4 << 0 << 1;
        QTest::newRow("none") << 0 << 0 << 1;
        QTest::newRow("account first with prize") << 1 << 25 << 3;
    }
    void screenshots()
    {
        QFETCH(int, place);
        QFETCH(int, prize);
        QFETCH(int, accountMode);
        static const char *names[] = {"concise", "aristocratic", "ribbons", "purple"};
        const QString folder = QDir::currentPath() + QStringLiteral("/shots");
        QDir().mkpath(folder);
        for (int look = 1; look <= 4; ++look) {
            // The same look switch as SetLook in the dialog tests: purple only for look 4, which
            // uses design 2.
            CurrentSettings().PurpleDialogs = look == 4;
            CurrentSettings().DialogDesign = look == 4 ? 2 : look;
            // The recording player keeps the calls instead of playing sounds, so the test can
            // check that each screen starts exactly one sound.
            RecordingWavePlayer sounds;
            TFormEndGame screen(In{place, 235, prize, accountMode, false}, &sounds);
            screen.show();
            QVERIFY(QTest::qWaitForWindowExposed(&screen));
            // The expected screen height for each look, in the order concise, aristocratic,
            // ribbons, purple.
            const int heights[] = {690, 705, 760, 720};
            QCOMPARE(screen.height(), heights[look - 1]);
            QCOMPARE(sounds.calls.size(), std::size_t(1));
            QVERIFY(screen.grab().save(folder + QStringLiteral("/TFormEndGame_%1_%2.png")
                                                     .arg(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_'),
                                                          QLatin1String(names[look - 1]))));
        }
    }

    // The place sits on the medal's disc, not on its ribbon's corner.
    void placeOnTheMedal_data()
    {
        QTest::addColumn<QSize>("medal");
        QTest::addColumn<QSize>("place");
        QTest::newRow("medal picture") << QSize(80, 110) << QSize(44, 44);
        QTest::newRow("large place") << QSize(80, 110) << QSize(70, 70);
    }
    void placeOnTheMedal()
    {
        QFETCH(QSize, medal);
        QFETCH(QSize, place);
        const QPoint at(173, 370);
        const QRect placed(TFormEndGame::PlaceOnMedal(at, medal, place), place);
        // The disc is the square at the bottom of the medal, as wide as the medal: an 80 by 110
        // medal at (173, 370) gives the square 173..252 by 400..479.
        const QRect disc(at.x(), at.y() + medal.height() - medal.width(), medal.width(), medal.width());
        QVERIFY(disc.contains(placed));
        // The placed picture must be centred on the disc within one pixel; the 70-wide place still
        // fits inside the 80-wide disc.
        QVERIFY(std::abs(placed.center().x() - disc.center().x()) <= 1);
        QVERIFY(std::abs(placed.center().y() - disc.center().y()) <= 1);
    }
};

QTEST_MAIN(TestEndGame)
#include "test_endgame.moc"
