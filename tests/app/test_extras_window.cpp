// The extras on the main window: the song player's three buttons on the menu
// of the larger windows, the menu tune resting while a song plays (the radio
// and a song may sound together; a song and the tune not), and the dialogs
// of the "More games!" and "Support us!" icons.

#include <QTest>

#include "core/ProgramContext.h"

#include "app/TForm1.h"
#include "extras/MenuSongButtons.h"
#include "extras/SongPlayer.h"
#include "extras/TFormAdv.h"
#include "extras/TFormThank.h"
#include "table/MenuDecor.h"
#include "table/MenuSurroundings.h"

#include <QApplication>
#include <QTimer>
#include "platform/ResourceRegistry.h"
#include "platform/sound/MusicPlayer.h"
#include "settings/Settings.h"
#include "table/ImageControl.h"
#include "table/ScaleState.h"

#include <QTemporaryDir>
#include <optional>

using namespace halvane;

namespace {
QByteArray Playlist()
{
    QByteArray page;
    for (int k = 1; k <= 6; ++k)
        page += "Band~Song_" + QByteArray::number(k) + ".mp3\r\n";
    return page;
}
} // namespace

class TestExtrasWindow : public QObject
{
    Q_OBJECT
private slots:
    // Each test has program-wide objects of its own, default settings first.
    void init() { m_context.emplace(); }
    void cleanup() { m_context.reset(); }

    void tuneRestsWhileASongPlays()
    {
        QTemporaryDir dir;
        TForm1 form(dir.path());
        form.Timer2->stop();
        sound::MusicPlayer music(sound::MusicPlayer::Output::Silent);
        QVERIFY(music.Load(ResourceRegistry::instance().data(ResourceType::Midi, QStringLiteral("MenuTune"))));
        form.setMusicPlayer(&music);
        CurrentSettings().MusicOn = true;
        form.LeaveSplash();
        form.Timer2Timer();
        QVERIFY(music.IsPlaying());

        // Nothing listens on port 9: the song plays nothing, yet counts as playing.
        form.Songs->ReadPlaylist(Playlist(), QStringLiteral("http://127.0.0.1:9/musik/"));
        QVERIFY(form.Songs->pl().Create);
        form.Songs->PlayPause();
        QVERIFY(!music.IsPlaying());
        form.Timer2Timer();
        QVERIFY(!music.IsPlaying());
        QVERIFY(CurrentSettings().MusicOn); // the setting stays as the player chose it
        form.Songs->PlayPause();
        form.Timer2Timer();
        QVERIFY(music.IsPlaying());
        form.setMusicPlayer(nullptr);
    }

    // The buttons follow the window size: hidden in the small window, at the
    // bottom left in the larger ones, on the menu and on the table.
    void buttonsFollowTheWindow_data()
    {
        QTest::addColumn<int>("windowSize");
        QTest::addColumn<bool>("shown");
        QTest::newRow("small") << 1 << false;
        QTest::newRow("size 3 (1.3)") << 3 << false;
        QTest::newRow("size 4") << 4 << true;
        QTest::newRow("size 5") << 5 << true;
    }

    void buttonsFollowTheWindow()
    {
        QFETCH(int, windowSize);
        QFETCH(bool, shown);
        QTemporaryDir dir;
        CurrentSettings().WindowSize = windowSize;
        TForm1 form(dir.path());
        form.show();
        form.ApplyWindowSize();
        form.Songs->ReadPlaylist(Playlist(), QStringLiteral("http://127.0.0.1:9/musik/"));
        QVERIFY(!form.SongButtons->ImagePlay->isVisible()); // the splash
        form.LeaveSplash();
        QCOMPARE(form.SongButtons->ImagePlay->isVisible(), shown);
        QCOMPARE(form.SongButtons->ImageVol->isVisible(), shown);
        if (!shown)
            return;
        QCOMPARE(form.SongButtons->ImageNext->pos(), QPoint(75, form.height() - 70));
        QVERIFY(form.grab().toImage().save(QStringLiteral(HALVANE_SHOT_DIR "/menu_songs_%1.png").arg(windowSize)));
    }

    // Each icon opens its dialog (closed here as soon as it shows).
    void linkIconsOpenTheirDialogs_data()
    {
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("More games!") << QStringLiteral("ImageAdvL1") << QStringLiteral("TFormAdv");
        QTest::newRow("Support us!") << QStringLiteral("ImageAdvR1") << QStringLiteral("TFormThank");
    }

    void linkIconsOpenTheirDialogs()
    {
        QFETCH(QString, icon);
        QFETCH(QString, dialog);
        QTemporaryDir dir;
        TForm1 form(dir.path());
        form.show();
        form.LeaveSplash();
        ImageControl *link = form.menuSurroundings().decor().link(icon);
        QVERIFY(link);
        QString opened;
        QTimer::singleShot(0, this, [&opened] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                opened = modal->objectName();
                modal->close();
            }
        });
        QTest::mouseClick(link, Qt::LeftButton);
        QCOMPARE(opened, dialog);
    }

private:
    std::optional<ProgramContext> m_context;
};

QTEST_MAIN(TestExtrasWindow)
#include "test_extras_window.moc"
