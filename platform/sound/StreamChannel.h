#pragma once
// One channel that plays an internet stream (HTTP MP3, Ogg, WAV) over Qt
// Multimedia, in the six steps the radio and the song player use: Init,
// StreamCreateURL, SetVolume, Play, Stop, Free. Opening a stream never waits:
// the connection is made in the background and its outcome arrives as a
// state change; a station that does not answer, or that drops the stream
// mid-play, only changes the state.

#include <QByteArray>
#include <QObject>

class QAudioOutput;
class QMediaPlayer;

namespace halvane::sound {

class StreamChannel : public QObject
{
    Q_OBJECT
public:
    enum class State {
        Idle,       // no stream, or stopped
        Connecting, // asked to play, nothing heard yet
        Playing,
        Failed,     // the station could not be opened or the stream broke
        Ended,      // the stream came to its end
    };
    Q_ENUM(State)

    explicit StreamChannel(QObject *parent = nullptr);
    ~StreamChannel() override;

    // Prepares the output on the default device; true when it is there.
    bool Init();
    // The stream of a URL (8-bit text); replaces the channel's stream.
    void StreamCreateURL(const QByteArray &url);
    // 0.0 .. 1.0, at once.
    void SetVolume(float volume);
    // Plays the stream; after Pause it goes on where it was paused.
    void Play();
    void Pause();
    void Stop();
    // Releases the stream and the output.
    void Free();

    State state() const { return m_state; }
    float volume() const { return m_volume; }
    QByteArray url() const { return m_url; }
    // Milliseconds of the stream played so far.
    qint64 position() const;

signals:
    void stateChanged(halvane::sound::StreamChannel::State state);

private:
    void NewPlayer();
    void DropPlayer();
    void SetState(State state);
    void Track();

    QMediaPlayer *m_player = nullptr;
    QAudioOutput *m_output = nullptr;
    QByteArray m_url;
    float m_volume = 0.3f;
    State m_state = State::Idle;
};

} // namespace halvane::sound
