#pragma once
// The song player: the playlist fetched from our site at start-up, one song
// prepared at random, and play/pause, next and volume on a stream of its own
// (the radio has another, so a song and the radio can sound together). A
// song that has played to its end is followed by another at random.

#include "TMyMediaPL.h"

#include "platform/sound/StreamChannel.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <random>

class QTimer;

namespace halvane {

class SongPlayer : public QObject
{
    Q_OBJECT
public:
    static constexpr const char *PlaylistName = "_playlist.html";
    static constexpr int TimerMPInterval = 500;

    // Fetches a page; `done` gets its bytes, or nothing when it cannot be had.
    using Fetch = std::function<void(const QString &url, std::function<void(std::optional<QByteArray>)> done)>;

    explicit SongPlayer(QObject *parent = nullptr);

    void setFetch(Fetch fetch) { m_fetch = std::move(fetch); }
    void setSeed(unsigned seed) { m_random.seed(seed); }

    // Fetches the playlist at `musicBase` ("http://host/musik/") and, with
    // more than four songs, prepares one at random without playing it.
    void CreatePlayer(const QString &musicBase);
    // The same from a page already at hand (nothing: the fetch failed).
    void ReadPlaylist(const std::optional<QByteArray> &page, const QString &musicBase);

    // Button 1: pause a playing song, or play (resuming where it was paused).
    void PlayPause();
    // Button 2: another song at random (it may be the same one), playing.
    void Next();
    // Button 3, released at x inside the 61-pixel button: x >= 35 louder by 5,
    // 1 <= x <= 25 softer by 5, anything else no change.
    void VolumeClick(int x);
    // Every 500 ms: a song played to its end is followed by another.
    void TimerMPTimer();

    const TMyMediaPL &pl() const { return m_pl; }
    sound::StreamChannel &channel() { return m_channel; }
    QTimer *TimerMP = nullptr;

signals:
    // The playlist was read (or its fetch failed): Create tells which.
    void created();
    // The song, its state or the volume changed.
    void changed();

private:
    void PrepareSong(int n);
    int RandomSong();

    TMyMediaPL m_pl;
    sound::StreamChannel m_channel;
    Fetch m_fetch;
    std::mt19937 m_random;
};

} // namespace halvane
