// What the table shows move by move, in the real main window: a recorded
// game gets a frame for every card played (not only on TimerGIF's ticks),
// and the contract panel is whole in every game of a session.

#include <QTest>

#include "KeyWindow.h"

#include "extras/GifRecorder.h"

#include <QDirIterator>
#include <QImageReader>

using namespace halvane;
using namespace halvane::test;

namespace {

int CardsPlayed(const GameFlowState &s)
{
    int played = 0;
    for (int seat = 1; seat <= 3; ++seat)
        played += HandSlotsUsed - s.hand(seat).cardsLeft;
    return played;
}

// The window as a person sees it over the contract panel, against the panel's own picture.
int PanelPixelsHidden(TForm1 &form)
{
    const QImage drawn = form.ImageKon->picture().convertToFormat(QImage::Format_RGB32);
    const QImage seen = form.grab(form.ImageKon->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
    int hidden = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            hidden += drawn.pixel(x, y) != seen.pixel(x, y) ? 1 : 0;
    return hidden;
}

} // namespace

class TestTableFrames : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void recordedDealHasAFrameForEveryCard();
    void contractPanelWholeInTheSecondGame();
};

void TestTableFrames::recordedDealHasAFrameForEveryCard()
{
    // Each capture, with the number of cards played when it was taken.
    std::vector<std::pair<int, QImage>> captures;
    KeyWindow w(1, 20261213, false, [&captures](KeyWindow &w) {
        CurrentSettings().SaveGamesAsGif = true;
        CurrentSettings().FrameDelay = 5000;
        w.form().Recorder->setCapture([&captures, &w] {
            const QImage image = w.form().grab().toImage();
            captures.emplace_back(CardsPlayed(w.state()), image);
            return image;
        });
    });
    GifRecorder &recorder = *w.form().Recorder;
    QVERIFY(recorder.isRecording());
    recorder.TimerGIF->stop(); // only the moves take frames now
    QVERIFY(w.playByKeys([&] { return w.state().Turn == TurnState::DealSettled; }));
    const int played = CardsPlayed(w.state());
    QVERIFY(played >= 15); // an early end still plays five tricks
    // A frame after every card, showing it.
    std::set<int> seen;
    for (const auto &[cards, image] : captures)
        seen.insert(cards);
    for (int card = 1; card <= played; ++card)
        QVERIFY2(seen.count(card), qPrintable(QStringLiteral("no frame after card %1").arg(card)));
    // Identical captures in a row are dropped; every other one is a frame.
    int distinct = 0;
    for (std::size_t k = 0; k < captures.size(); ++k)
        if (k == 0 || captures[k].second.convertToFormat(QImage::Format_RGB32)
                          != captures[k - 1].second.convertToFormat(QImage::Format_RGB32))
            ++distinct;
    QCOMPARE(recorder.frameCount(), distinct);
    QVERIFY(recorder.frameCount() >= played);
    // The file holds them all.
    const QString file = recorder.SaveRecording();
    QVERIFY(!file.isEmpty());
    QImageReader reader(file);
    QCOMPARE(reader.imageCount(), distinct);
    QCOMPARE(reader.size(), w.form().size());
}

// The "Please wait" notice at the end of a game raises the trick area, whose
// top overlaps the contract panel's bottom edge: the next game must still
// show the panel whole.
void TestTableFrames::contractPanelWholeInTheSecondGame()
{
    KeyWindow w(3, 20261214);
    QVERIFY(w.playByKeys([&] { return w.state().DealNumber() >= 1 && w.state().StartButtonState == 2; }));
    QCOMPARE(PanelPixelsHidden(w.form()), 0);
    // The rest of the first game, to the menu.
    QVERIFY(w.playByKeys([&] { return w.form().MenuShown; }, 300000));
    QTest::mouseClick(w.form().button(6), Qt::LeftButton); // "New Player" again
    QVERIFY(w.form().GameRunning());
    for (int deal = 1; deal <= 3; ++deal) {
        QVERIFY(w.playByKeys([&] { return w.state().DealNumber() == deal && w.myTurn(); }));
        QTest::qWait(20);
        QCOMPARE(PanelPixelsHidden(w.form()), 0);
    }
    QVERIFY(w.form().grab().save(Shots + QStringLiteral("/contract_panel_second_game_size3.png")));
}

QTEST_MAIN(TestTableFrames)
#include "test_tableframes.moc"
