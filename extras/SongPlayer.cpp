/*
 * Loads the playlist through the injected fetch, or treats a missing fetch as a failed one, and
 * plays songs on its own StreamChannel. ReadPlaylist replaces the whole TMyMediaPL, prepares a
 * random song and starts TimerMP. TimerMP polls the channel to move on when a song ends. Every
 * user action returns at once while Create is false.
 */
#include "SongPlayer.h"

#include <QTimer>

namespace halvane {

SongPlayer::SongPlayer(QObject *parent) : QObject(parent), m_random(std::random_device{}())
{
    TimerMP = new QTimer(this);
    TimerMP->setObjectName(QStringLiteral("TimerMP"));
    TimerMP->setInterval(TimerMPInterval);
    connect(TimerMP, &QTimer::timeout, this, &SongPlayer::TimerMPTimer);
}

void SongPlayer::CreatePlayer(const QString &musicBase)
{
    // Create is false while the fetch is pending, so the buttons do nothing meanwhile.
    m_pl.Create = false;
    if (!m_fetch) {
        ReadPlaylist(std::nullopt, musicBase);
        return;
    }
    m_fetch(musicBase + QLatin1String(PlaylistName),
            [this, musicBase](std::optional<QByteArray> page) { ReadPlaylist(page, musicBase); });
}

void SongPlayer::ReadPlaylist(const std::optional<QByteArray> &page, const QString &musicBase)
{
    // Each read resets the whole playlist record, including Volume, Play and N, to their defaults.
    m_pl = TMyMediaPL{};
    if (page) {
        m_pl.songs = ParsePlaylist(std::string_view(page->constData(), std::size_t(page->size())),
                                   musicBase.toStdString());
        m_pl.Max = int(m_pl.songs.size());
        // Five or more songs are needed. With four or fewer the songs are kept but the player
        // stays off.
        m_pl.Create = m_pl.Max > 4;
    }
    if (m_pl.Create) {
        // The song is prepared, not started.
        m_channel.Init();
        PrepareSong(RandomSong());
        TimerMP->start();
    }
    emit created();
    emit changed();
}

int SongPlayer::RandomSong()
{
    // Draws from 1 to Max inclusive, each equally likely; the same song can come again.
    return std::uniform_int_distribution<int>(1, m_pl.Max)(m_random);
}

void SongPlayer::PrepareSong(int n)
{
    m_pl.N = n;
    m_channel.StreamCreateURL(QByteArray::fromStdString(m_pl.current().url));
    m_channel.SetVolume(float(m_pl.Volume) / 100.0f);
}

void SongPlayer::PlayPause()
{
    if (!m_pl.Create)
        return;
    if (m_pl.Play) {
        m_channel.Pause();
        m_pl.Play = false;
    } else {
        m_channel.Play();
        m_pl.Play = true;
    }
    emit changed();
}

void SongPlayer::Next()
{
    if (!m_pl.Create)
        return;
    m_channel.Stop();
    PrepareSong(RandomSong());
    m_channel.Play();
    m_pl.Play = true;
    emit changed();
}

void SongPlayer::VolumeClick(int x)
{
    if (!m_pl.Create)
        return;
    if (x >= 35 && m_pl.Volume < 100)
        m_pl.Volume += 5;
    else if (x >= 1 && x <= 25 && m_pl.Volume > 0)
        m_pl.Volume -= 5;
    m_channel.SetVolume(float(m_pl.Volume) / 100.0f);
    emit changed();
}

void SongPlayer::TimerMPTimer()
{
    // The end of a song is found by polling. A paused song never counts, because Play is false
    // while paused.
    if (m_pl.Create && m_pl.Play && m_channel.state() == sound::StreamChannel::State::Ended)
        Next();
}

} // namespace halvane
