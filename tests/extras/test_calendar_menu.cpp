// The main menu with its desk calendar at window sizes 1, 3 and 5, through
// the real main window; the pictures go to the build's screenshots folder.

#include <QTest>

#include "app/TForm1.h"
#include "extras/DeskCalendar.h"
#include "extras/MenuRadio.h"
#include "extras/MenuSongButtons.h"
#include "extras/RadioSet.h"
#include "extras/SongPlayer.h"
#include "table/Balloons.h"
#include "platform/ResourcePack.h"
#include "table/Attention.h"
#include "records/codec/Settings.h"
#include "table/ImageControl.h"
#include "table/ScaleState.h"
#include "table/TVyxCardsButton.h"
#include "table/WindowSize.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

using namespace halvane;

namespace {

// The corner suits of the menu picture are drawn black on the green felt.
int SuitPixels(const QImage &picture, const QRect &area)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            n += std::max({c.red(), c.green(), c.blue()}) < 40 ? 1 : 0;
        }
    return n;
}

} // namespace

class TestCalendarMenu : public QObject
{
    Q_OBJECT
private slots:
    // A pack the window size asks for and cannot find is named, not shown in a dialog.
    void initTestCase()
    {
        SetAttentionHandler([this](const QString &a, const QString &b, const QString &) { m_attention << a + b; });
    }
    void init() { CurrentPackSearch().programDir = QStringLiteral(HALVANE_PROGRAM_DIR); }
    void cleanup()
    {
        CurrentScale() = ScaleState{};
        CurrentSettings() = Settings{};
        CurrentPackSearch() = PackSearch{};
    }

    void menuWithCalendar_data()
    {
        QTest::addColumn<int>("windowSize");
        QTest::newRow("size 1") << 1;
        QTest::newRow("size 3") << 3;
        QTest::newRow("size 4") << 4;
        QTest::newRow("size 5") << 5;
    }

    void menuWithCalendar()
    {
        QFETCH(int, windowSize);
        CurrentSettings().WindowSize = windowSize;
        ApplyWindowSize(false);
        const ScaleState scale = CurrentScale();
        QTemporaryDir folder;
        TForm1 form(folder.path());
        form.setFixedSize(scale.clientWidth, scale.clientHeight);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // A playlist of six songs: the song player's buttons join the menu of the larger sizes.
        QByteArray playlist;
        for (int k = 1; k <= 6; ++k)
            playlist += "Band~Song_" + QByteArray::number(k) + ".mp3\r\n";
        form.Songs->ReadPlaylist(playlist, QStringLiteral("http://127.0.0.1:9/musik/"));
        form.LeaveSplash();
        DeskCalendar &calendar = *form.Calendar;
        QVERIFY(calendar.ImCalL->isVisible());
        QVERIFY(calendar.ImCalR->isVisible());
        QVERIFY(calendar.TimerCal->isActive());
        QCOMPARE(calendar.ImCalL->pos(), DeskCalendar::LeftPos());
        QCOMPARE(calendar.ImCalR->pos(), DeskCalendar::RightPos());
        // Apart from every button and panel of the menu.
        for (QWidget *w : form.findChildren<QWidget *>()) {
            if (!w->isVisible() || w->parentWidget() != &form || w == calendar.ImCalL || w == calendar.ImCalR
                || w == form.Image1 || w->width() >= scale.clientWidth)
                continue;
            if (qobject_cast<TVyxCardsButton *>(w) || qobject_cast<QLabel *>(w)) {
                QVERIFY2(!w->geometry().intersects(calendar.ImCalL->geometry()), qPrintable(w->objectName()));
                QVERIFY2(!w->geometry().intersects(calendar.ImCalR->geometry()), qPrintable(w->objectName()));
            }
        }
        // The radio set from ScaleFactor 1.6 on, inside the window, apart from the buttons.
        ImageControl *radio = form.RadioPicture->ImRadio;
        QCOMPARE(radio->isVisible(), scale.scaleFactor >= 1.6);
        if (radio->isVisible()) {
            QVERIFY(form.rect().contains(radio->geometry()));
            for (int k : {5, 6})
                QVERIFY(!radio->geometry().intersects(form.button(k)->geometry()));
            QVERIFY(radio->toolTip().startsWith(QStringLiteral("Vyx Internet-Radio: ")));
        }
        // The clock and the counter of the larger sizes stand clear of the
        // radio, the pictures, the icons and every button.
        for (const char *name : {"ImClock1", "ImClock2"}) {
            auto *clock = form.findChild<ImageControl *>(QString::fromLatin1(name));
            QVERIFY(clock);
            QCOMPARE(clock->isVisible(), scale.scaleFactor >= 1.6);
            if (!clock->isVisible())
                continue;
            QVERIFY(form.rect().contains(clock->geometry()));
            for (QWidget *w : form.findChildren<QWidget *>()) {
                if (w == clock || !w->isVisible() || w->parentWidget() != &form || w == form.Image1
                    || w->width() >= scale.clientWidth)
                    continue;
                QVERIFY2(!w->geometry().intersects(clock->geometry()),
                         qPrintable(QStringLiteral("%1 covers %2").arg(QLatin1String(name), w->objectName())));
            }
        }
        // The song buttons (from ScaleFactor 1.5 on) stand on bare felt, clear of
        // the menu picture's corner suit.
        const QImage felt = form.Image1->picture();
        for (ImageControl *song : {form.SongButtons->ImagePlay, form.SongButtons->ImageNext, form.SongButtons->ImageVol}) {
            QCOMPARE(song->isVisible(), scale.scaleFactor >= 1.5);
            if (!song->isVisible())
                continue;
            QVERIFY(form.rect().contains(song->geometry()));
            QCOMPARE(SuitPixels(felt, song->geometry()), 0);
        }
        QDir().mkpath(QStringLiteral(HALVANE_SHOT_DIR));
        QVERIFY(form.grab().toImage().save(QStringLiteral(HALVANE_SHOT_DIR "/menu_calendar_radio_size%1.png").arg(windowSize)));
    }

    // The radio set on the menu: a left click switches the radio and its
    // lamp, a right click opens the dialog, the pointer shows the balloon.
    void menuRadio()
    {
        CurrentSettings().WindowSize = 5;
        ApplyWindowSize(false);
        const ScaleState scale = CurrentScale();
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("game")));
        QFile list(root.filePath(QStringLiteral("VyxRadio.rad")));
        QVERIFY(list.open(QIODevice::WriteOnly));
        list.write("RUS#LOOP001#Loop Radio#Russian Federation#http://127.0.0.1:9/loop#RRADIO_LOGO_HALVANE#\r\n");
        list.close();
        TForm1 form(root.filePath(QStringLiteral("game")));
        form.setFixedSize(scale.clientWidth, scale.clientHeight);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.LeaveSplash();
        form.Radio->InitRadio(false);
        QVERIFY(form.Radio->radio().CanUse);
        bool opened = false;
        form.RadioPicture->setOpenDialog([&opened] { opened = true; });
        ImageControl *radio = form.RadioPicture->ImRadio;
        form.RadioPicture->DrawRadioPicture();
        QVERIFY(radio->isVisible());
        const QPoint lamp(37 + 109, 6 + 50);
        auto lampIs = [&](bool green) {
            const QColor c = radio->picture().pixelColor(lamp);
            return green ? c.green() > c.red() + 60 : c.red() > c.green() + 60;
        };
        QVERIFY2(lampIs(false), qPrintable(radio->picture().pixelColor(lamp).name()));
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(100, 40));
        QVERIFY(form.Radio->radio().Enabled);
        QVERIFY(lampIs(true));
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(100, 40));
        QVERIFY(!form.Radio->radio().Enabled);
        QVERIFY(lampIs(false));
        QTest::mouseClick(radio, Qt::RightButton, {}, QPoint(100, 40));
        QVERIFY(opened);
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(radio, &enter);
        QVERIFY(OpenBalloonCount() > 0);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(radio, &leave);
        QCOMPARE(OpenBalloonCount(), 0);
        QVERIFY(m_attention.isEmpty() || !m_attention.last().contains(QStringLiteral("VyxRadio")));
        form.Radio->channel().Free();
    }

private:
    QStringList m_attention;
};

QTEST_MAIN(TestCalendarMenu)
#include "test_calendar_menu.moc"
