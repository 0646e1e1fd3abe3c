/*
 * Wraps one QMediaPlayer and one QAudioOutput behind the Init, StreamCreateURL, SetVolume, Play,
 * Stop and Free calls, and reports progress only through stateChanged. The output is created by
 * Init and outlives stream changes, while each StreamCreateURL builds a new player wired to Track
 * and to an error handler. Track turns the player's media status into channel states only while a
 * play is under way, so after Stop, Pause or a failure the player's later signals change nothing.
 */
#include "StreamChannel.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

namespace halvane::sound {

StreamChannel::StreamChannel(QObject *parent) : QObject(parent) {}

StreamChannel::~StreamChannel()
{
    Free();
}

bool StreamChannel::Init()
{
    if (!m_output) {
        m_output = new QAudioOutput(this);
        // The stored volume is applied on creation, so a SetVolume made before Init still takes
        // effect.
        m_output->setVolume(m_volume);
    }
    // The output object is created even when there is no device; the result only reports whether
    // one exists.
    return !QMediaDevices::audioOutputs().isEmpty();
}

// Each stream has a player of its own: one that failed leaves nothing behind
// for the next.
void StreamChannel::NewPlayer()
{
    // The old player is disconnected first, so its late signals cannot reach the new stream's
    // state.
    DropPlayer();
    m_player = new QMediaPlayer(this);
    m_player->setAudioOutput(m_output);
    connect(m_player, &QMediaPlayer::playbackStateChanged, this, &StreamChannel::Track);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, &StreamChannel::Track);
    connect(m_player, &QMediaPlayer::errorOccurred, this, [this] {
        // A broken stream stops quietly; the channel waits for the next start.
        SetState(State::Failed);
    });
}

void StreamChannel::DropPlayer()
{
    if (!m_player)
        return;
    m_player->disconnect(this);
    m_player->stop();
    m_player->setAudioOutput(nullptr);
    m_player->deleteLater();
    m_player = nullptr;
}

void StreamChannel::StreamCreateURL(const QByteArray &url)
{
    // Init comes first so the new player has an output to attach to; the URL is stored even when
    // it is refused.
    Init();
    NewPlayer();
    m_url = url;
    // Idle is set before the check, so a refused URL always changes the state to Failed and emits
    // that, even if the channel was already Failed.
    SetState(State::Idle);
    const QUrl address = QUrl::fromEncoded(url, QUrl::StrictMode);
    if (!address.isValid() || (address.scheme() != QLatin1String("http") && address.scheme() != QLatin1String("https"))) {
        // Plays nothing, like a station that does not answer.
        m_player->setSource(QUrl());
        SetState(State::Failed);
        return;
    }
    m_player->setSource(address);
}

void StreamChannel::SetVolume(float volume)
{
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    if (m_output)
        m_output->setVolume(m_volume);
}

void StreamChannel::Play()
{
    if (!m_player || m_player->source().isEmpty()) {
        SetState(State::Failed);
        return;
    }
    // Connecting must be set before play(): Track ignores status changes while the channel is
    // Idle, so this state is what lets buffering promote it to Playing.
    SetState(State::Connecting);
    m_player->play();
}

void StreamChannel::Pause()
{
    if (m_player)
        m_player->pause();
    // Idle also makes Track ignore the player until the next Play.
    SetState(State::Idle);
}

void StreamChannel::Stop()
{
    if (m_player)
        m_player->stop();
    SetState(State::Idle);
}

void StreamChannel::Free()
{
    DropPlayer();
    delete m_output;
    m_output = nullptr;
    // Set directly rather than through SetState, so Free, including the call from the destructor,
    // emits no stateChanged.
    m_state = State::Idle;
}

qint64 StreamChannel::position() const
{
    return m_player ? m_player->position() : 0;
}

void StreamChannel::SetState(State state)
{
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged(state);
}

void StreamChannel::Track()
{
    // Idle and Failed hold until the next Play; Connecting, Playing and Ended still follow the
    // player's status.
    if (!m_player || m_state == State::Idle || m_state == State::Failed)
        return;
    switch (m_player->mediaStatus()) {
    case QMediaPlayer::InvalidMedia:
        SetState(State::Failed);
        return;
    case QMediaPlayer::EndOfMedia:
        SetState(State::Ended);
        return;
    // Buffering counts as Playing only once the player is really in its playing state; before that
    // the channel stays Connecting.
    case QMediaPlayer::BufferedMedia:
    case QMediaPlayer::BufferingMedia:
        if (m_player->playbackState() == QMediaPlayer::PlayingState)
            SetState(State::Playing);
        return;
    default:
        return;
    }
}

} // namespace halvane::sound
