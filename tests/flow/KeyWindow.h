#pragma once
// The real main window at a window size, with our packs and a seeded
// shuffle, a local game started from "New Player": the fixture of the table's
// window tests (keys, recorded frames, the panels).

#include <QTest>

#include "app/GameController.h"
#include "app/LastTrickOverlay.h"
#include "app/TForm1.h"
#include "app/TableKeys.h"
#include "core/Trick.h"
#include "platform/ResourcePack.h"
#include "records/SettingsStore.h"
#include "records/codec/ClubFile.h"
#include "records/codec/ClubStore.h"
#include "settings/Settings.h"
#include "table/GameTable.h"
#include "table/ImageControl.h"
#include "table/LastTrickPicture.h"
#include "table/PackTableArt.h"
#include "table/ScaleState.h"
#include "table/TFormKing.h"
#include "table/TVyxCardsButton.h"
#include "table/TableGeometry.h"
#include "table/WavePlayer.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>

namespace halvane::test {

inline const QString Shots = QStringLiteral(HALVANE_PROGRAM_DIR) + QStringLiteral("/../screenshots");

// The real window with our packs, at a window size, with a seeded shuffle.
struct KeyWindow {
    PackSearch savedSearch = CurrentPackSearch();
    QTemporaryDir dir;
    std::unique_ptr<TForm1> formPtr;
    std::unique_ptr<GameController> gamePtr;
    RecordingWavePlayer wave;
    QTimer dialogWatch;
    int ordersByKey = 0;
    std::vector<TableEvent> events;

    // `beforeGame` runs on the menu, just before "New Player" starts the game.
    KeyWindow(int windowSize, std::uint64_t seed, bool ordered = false,
              const std::function<void(KeyWindow &)> &beforeGame = {})
    {
        CurrentPackSearch() = PackSearch{QStringLiteral(HALVANE_PROGRAM_DIR), QStringLiteral(HALVANE_PROGRAM_DIR)};
        const std::filesystem::path base(dir.path().toStdString());
        ClubStore(base / "Halvane.clb").Save(ClubFile::Fresh());
        ClubStore(base / "Halvane.net").Save(ClubFile::Fresh());
        CurrentSettings() = Settings{};
        CurrentSettings().WindowSize = windowSize;
        SettingsStore::WriteSettings(dir.path() + QLatin1Char('/'), {});
        CurrentSettings() = Settings{};
        formPtr = std::make_unique<TForm1>(dir.path());
        gamePtr = std::make_unique<GameController>(form(), form().tableArt());
        form().setWavePlayer(&wave);
        form().setConfirm([](const QString &) { return true; });
        form().setWelcome([](int) { return true; });
        game().SetWavePlayer(&wave);
        game().View().SetPause([](int) {});
        game().View().SetHeartbeatOverride(1);
        game().Flow().SetSeedSource([seed] { return seed; });
        game().Flow().AddObserver([this](const TableEvent &e) { events.push_back(e); });
        // The order dialog is answered by the number key of its first open button.
        dialogWatch.setInterval(5);
        QObject::connect(&dialogWatch, &QTimer::timeout, [this] {
            if (auto *d = qobject_cast<TFormKing *>(QApplication::activeModalWidget()))
                for (int k = 1; k <= 8; ++k)
                    if (d->button(k)->isEnabled()) {
                        ++ordersByKey;
                        QTest::keyClick(d, Qt::Key(Qt::Key_0 + k));
                        break;
                    }
        });
        dialogWatch.start();
        form().show();
        QVERIFY(QTest::qWaitForWindowExposed(&form()));
        QTRY_COMPARE(CurrentScale().windowSize, windowSize); // the first paint has read the settings
        CurrentSettings().FlyCards = false;
        QDir().mkpath(Shots);
        CurrentSettings().OrderedKing = ordered;
        form().LeaveSplash();
        QTest::qWait(50); // the menu is drawn
        if (beforeGame)
            beforeGame(*this);
        QTest::mouseClick(form().button(6), Qt::LeftButton); // "New Player"
    }
    ~KeyWindow()
    {
        dialogWatch.stop();
        if (form().GameRunning())
            form().QuitClick();
        gamePtr.reset();
        formPtr.reset();
        CurrentPackSearch() = savedSearch;
    }

    TForm1 &form() { return *formPtr; }
    GameController &game() { return *gamePtr; }
    const GameFlowState &state() { return game().Flow().State(); }
    void key(Qt::Key k) { QTest::keyClick(&form(), k); }
    bool myTurn()
    {
        const GameFlowState &s = state();
        return s.Turn == 3 && s.StartButtonState == 2 && !s.OrderPending && !game().Flow().Busy();
    }
    bool canContinue()
    {
        for (int k : {7, 8})
            if (form().button(k)->isVisible() && form().button(k)->isEnabled())
                return true;
        return false;
    }
    std::vector<int> legalSlots()
    {
        std::vector<int> legal;
        for (int slot = 1; slot <= HandSlotsUsed; ++slot)
            if (!state().hand(3).card(slot).isEmpty() && game().Flow().Legality(3, slot) == Legality::Legal)
                legal.push_back(slot);
        return legal;
    }
    // The gold frame's pixels in the own hand's picture, inside or outside an area.
    int highlightPixels(QRect area = QRect(), bool inside = true)
    {
        const QImage hand = form().ImageCards[3]->picture();
        const QRgb gold = GameTable::HighlightColour().rgb();
        int n = 0;
        for (int y = 0; y < hand.height(); ++y)
            for (int x = 0; x < hand.width(); ++x)
                if ((hand.pixel(x, y) | 0xFF000000) == gold && (area.isNull() || area.contains(x, y) == inside))
                    ++n;
        return n;
    }
    // The visible strip of a slot's card in the own hand's picture.
    QRect strip(int slot)
    {
        const Hand &hand = state().hand(3);
        const std::vector<int> xs = game().Table().HandPositions(3, hand.cardsLeft);
        int k = 0;
        for (int i = 1; i < slot; ++i)
            if (!hand.card(i).isEmpty())
                ++k;
        const int right = size_t(k + 1) < xs.size() ? xs[size_t(k + 1)] : xs[size_t(k)] + CurrentScale().cardWidth;
        return QRect(xs[size_t(k)], 0, right - xs[size_t(k)], CurrentScale().cardHeight);
    }
    // Plays by keys (Right and Enter for the own cards, Space to go on) until
    // `done` holds; false when it did not within `limitMs`.
    bool playByKeys(const std::function<bool()> &done, int limitMs = 120000)
    {
        QElapsedTimer clock;
        clock.start();
        while (!done()) {
            if (clock.elapsed() > limitMs)
                return false;
            if (myTurn()) {
                key(Qt::Key_Right);
                key(Qt::Key_Return);
            } else if (canContinue() && !game().Flow().Busy()) {
                key(Qt::Key_Space);
            } else {
                QTest::qWait(1);
            }
        }
        return true;
    }
    bool holds(Card card)
    {
        for (int slot = 1; slot <= HandSlotsUsed; ++slot)
            if (state().hand(3).card(slot) == card)
                return true;
        return false;
    }
};

} // namespace halvane::test
