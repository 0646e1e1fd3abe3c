// The sound layer: wave decoding (against sox), the one-channel rule, waiting
// play with no device, the signals the executable carries, spoken card names
// and the menu tune's timing. Nothing here needs a sound device.
#include "platform/PeResources.h"
#include "platform/ResourceRegistry.h"
#include "platform/sound/MidiTune.h"
#include "platform/sound/MusicPlayer.h"
#include "platform/sound/SoundChannel.h"
#include "platform/sound/WaveDecoder.h"
#include "table/CardVoice.h"
#include "table/Dictionary.h"
#include "table/SignalPlayer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>

using namespace halvane;
using namespace halvane::sound;

// Registers Card so it can be a QTest column type, used by addColumn<Card> and QFETCH.
Q_DECLARE_METATYPE(halvane::Card)

namespace {

// Returns the whole file, or an empty array if it cannot be opened. Decoding the empty array then
// fails, so a missing fixture shows up as a failed check.
QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Decodes with no error string requested.
std::optional<DecodedWave> Decode(const QByteArray &bytes)
{
    return DecodeWave(reinterpret_cast<const std::uint8_t *>(bytes.constData()), std::size_t(bytes.size()));
}

// Appends the low byte and then the high byte, little-endian as RIFF requires. For example, 0x1234
// appends 0x34 then 0x12.
void Put16(QByteArray &b, int v) { b.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF)); }
// Writes the low 16 bits first, so the 32-bit value is also little-endian.
void Put32(QByteArray &b, quint32 v)
{
    Put16(b, int(v & 0xFFFF));
    Put16(b, int(v >> 16));
}

// A PCM wave image: header fields as given, then the data bytes.
QByteArray PcmImage(int channels, int rate, int bits, const QByteArray &data, int formatTag = 1)
{
    // The RIFF size is 36 plus the data: 4 for "WAVE", 8+16 for the fmt chunk, and 8 for the data
    // chunk header.
    QByteArray b("RIFF");
    Put32(b, quint32(36 + data.size()));
    b.append("WAVEfmt ");
    Put32(b, 16);
    Put16(b, formatTag);
    Put16(b, channels);
    Put32(b, quint32(rate));
    // The byte rate is rate*channels*bits/8, for example 22050 Hz stereo 8-bit gives 44100; the
    // block align is the bytes per frame.
    Put32(b, quint32(rate * channels * bits / 8));
    Put16(b, channels * bits / 8);
    Put16(b, bits);
    b.append("data");
    Put32(b, quint32(data.size()));
    b.append(data);
    return b;
}

// A Microsoft ADPCM mono image of one block: the coefficient pairs of the
// format, the block header's delta and first two samples, then the nibble bytes.
QByteArray AdpcmImage(const QList<QPair<int, int>> &coefficients, int delta, int sample1, int sample2,
                      const QByteArray &nibbles)
{
    // A mono block starts with 7 header bytes: a 1-byte predictor index, then 2 bytes each for
    // delta, sample1 and sample2. The nibble bytes follow.
    const int blockAlign = 7 + int(nibbles.size());
    QByteArray fmt;
    // Format tag 2 with one channel at 22050 Hz, 11025 bytes per second, the block align, and 4
    // bits per sample.
    Put16(fmt, 2);
    Put16(fmt, 1);
    Put32(fmt, 22050);
    Put32(fmt, 11025);
    Put16(fmt, blockAlign);
    Put16(fmt, 4);
    // The extra size is 2 bytes for samples-per-block, 2 for the pair count, and 4 per coefficient
    // pair.
    Put16(fmt, 4 + 4 * int(coefficients.size()));
    // Samples per block are the 2 header samples plus two per nibble byte; 40 nibble bytes give 82
    // samples.
    Put16(fmt, 2 + 2 * int(nibbles.size()));
    Put16(fmt, int(coefficients.size()));
    for (const auto &pair : coefficients) {
        Put16(fmt, pair.first);
        Put16(fmt, pair.second);
    }
    // The predictor index byte is 0, so the block uses the first coefficient pair.
    QByteArray block(1, '\0');
    Put16(block, delta);
    Put16(block, sample1);
    Put16(block, sample2);
    block.append(nibbles);
    QByteArray b("RIFF");
    // The RIFF size counts "WAVE", the fmt chunk header and body, and the data chunk header and
    // body.
    Put32(b, quint32(4 + 8 + fmt.size() + 8 + block.size()));
    b.append("WAVEfmt ");
    Put32(b, quint32(fmt.size()));
    b.append(fmt);
    b.append("data");
    Put32(b, quint32(block.size()));
    b.append(block);
    return b;
}

// A silent mono wave of the given length in milliseconds.
DecodedWave Silence(int ms, int rate = 8000)
{
    DecodedWave wave;
    wave.sampleRate = rate;
    // The sample count is rate*ms/1000, computed in size_t; for example, 300 ms at 8000 Hz gives
    // 2400 zero samples.
    wave.samples.assign(std::size_t(rate) * std::size_t(ms) / 1000, 0);
    return wave;
}

// The signals that executableCarriesEverySignal looks up through SignalPlayer.
const char *const SignalNames[] = {"WOpenFo", "WTasoKo", "WDing_1", "WPlMore", "WHodsDo", "WSays40",
                                   "WWrongs", "WKoGutX", "WKoBadX", "WKoGood", "WKoBads", "WFiBest",
                                   "WFiGood", "WFiBads", "WToMenK", "STimerA", "STimerB"};

} // namespace

class TestSound : public QObject
{
    Q_OBJECT
private slots:
    void adpcmMatchesSox_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("rate");
        QTest::newRow("mono 22050 Hz") << "mono" << 1 << 22050;
        QTest::newRow("stereo 44100 Hz") << "stereo" << 2 << 44100;
    }

    void adpcmMatchesSox()
    {
        QFETCH(QString, name);
        QFETCH(int, channels);
        QFETCH(int, rate);
        // HALVANE_SOUND_FIXTURES is a string macro from the build, joined to "/" by literal
        // concatenation.
        const QString dir = QStringLiteral(HALVANE_SOUND_FIXTURES "/");
        const auto adpcm = Decode(ReadFile(dir + name + "_adpcm.wav"));
        const auto reference = Decode(ReadFile(dir + name + "_reference.wav"));
        // Both the ADPCM fixture and its reference decoding must load before any comparison.
        QVERIFY(adpcm && reference);
        QCOMPARE(adpcm->channels, channels);
        QCOMPARE(adpcm->sampleRate, rate);
        // The fact chunk gives the true length (0.3 s); sox decodes the padded last block too.
        QCOMPARE(int(adpcm->frames()), rate * 3 / 10);
        // The reference can be longer because of the padded block, so only the first
        // adpcm->samples.size() values are compared.
        QVERIFY(reference->frames() >= adpcm->frames());
        // The first differing sample fails the test with its index and both values.
        for (std::size_t i = 0; i < adpcm->samples.size(); ++i)
            if (adpcm->samples[i] != reference->samples[i])
                QFAIL(qPrintable(QStringLiteral("sample %1: %2 instead of %3")
                                     .arg(i)
                                     .arg(adpcm->samples[i])
                                     .arg(reference->samples[i])));
    }

    void pcmDecoding_data()
    {
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<int>("channels");
        QTest::addColumn<QList<int>>("samples");
        // 8-bit PCM is unsigned around 0x80, scaled by 256: 0x00 gives -32768, 0x80 gives 0, and
        // 0xFF gives (255-128)*256 = 32512.
        QTest::newRow("8-bit unsigned") << PcmImage(1, 11000, 8, QByteArray("\x00\x80\xff", 3)) << 1
                                        << QList<int>{-32768, 0, 32512};
        // Three bytes in stereo make one whole frame plus one byte, so only the frame (0x80, 0xFF)
        // remains, giving 0 and 32512.
        QTest::newRow("8-bit stereo drops a partial frame")
            << PcmImage(2, 22050, 8, QByteArray("\x80\xff\x00", 3)) << 2 << QList<int>{0, 32512};
        // 16-bit samples are signed little-endian: 01 00 gives 1, FF FF gives -1, and 00 80 gives
        // -32768.
        QTest::newRow("16-bit signed") << PcmImage(1, 22050, 16, QByteArray("\x01\x00\xff\xff\x00\x80", 6)) << 1
                                       << QList<int>{1, -1, -32768};
    }

    void pcmDecoding()
    {
        QFETCH(QByteArray, image);
        QFETCH(int, channels);
        QFETCH(QList<int>, samples);
        const auto wave = Decode(image);
        QVERIFY(wave);
        QCOMPARE(wave->channels, channels);
        // The samples are copied into a QList<int> so QCOMPARE checks both the values and their
        // count against the row.
        QCOMPARE(QList<int>(wave->samples.begin(), wave->samples.end()), samples);
    }

    // Hostile ADPCM blocks: the step stays bounded and the prediction is
    // computed wide, so the output is the clamped true value, never a wrap.
    void adpcmExtremes_data()
    {
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<QList<int>>("samples");
        // The largest nibble again and again: the step grows until it is held,
        // and the sound stays at full scale instead of falling back to silence.
        QList<int> rising{0, 0, 112, 266, 637, 1526, 3654, 8757, 21000};
        // A block of 40 nibble bytes gives 82 samples: nine rising values, then 32767 for the
        // rest.
        while (rising.size() < 82)
            rising << 32767;
        // Each 0x77 byte holds two nibbles of 7. With coefficients of 0 the prediction is zero, so
        // each sample comes from the step alone.
        QTest::newRow("step held") << AdpcmImage({{0, 0}}, 16, 0, 0, QByteArray(40, '\x77')) << rising;
        // Coefficients and samples of -32768: the prediction is 2^23, clamped.
        QTest::newRow("prediction wide")
            << AdpcmImage({{-32768, -32768}}, 16, -32768, -32768, QByteArray(1, '\0'))
            << QList<int>{-32768, -32768, 32767, 128};
        // A negative step in the block header is used once, then the smallest step.
        QTest::newRow("negative header step") << AdpcmImage({{0, 0}}, -32768, 0, 0, QByteArray(1, '\x11'))
                                       << QList<int>{0, 0, -32768, 16};
    }

    void adpcmExtremes()
    {
        QFETCH(QByteArray, image);
        QFETCH(QList<int>, samples);
        const auto wave = Decode(image);
        QVERIFY(wave);
        // The whole decoded sequence must match exactly, including its length.
        QCOMPARE(QList<int>(wave->samples.begin(), wave->samples.end()), samples);
    }

    // Damaged images are refused or play what they hold; none is read past its end.
    void damagedImages_data()
    {
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<bool>("decodes");
        // The intact image has a 44-byte header followed by 100 bytes of 0x90.
        const QByteArray good = PcmImage(1, 22050, 8, QByteArray(100, '\x90'));
        QTest::newRow("empty") << QByteArray() << false;
        // Only the first four bytes are replaced; the rest of the image stays intact.
        QTest::newRow("not RIFF") << QByteArray("RIFX") + good.mid(4) << false;
        // Twenty bytes end right after the fmt chunk header, so no format body is present.
        QTest::newRow("header only") << good.left(20) << false;
        // Fifty data bytes remain while the length field still claims 100, and the bytes that are
        // there still decode.
        QTest::newRow("data cut short") << good.left(good.size() - 50) << true;
        // Bytes 40 to 43 hold the data chunk length; setting it to 0x7FFFFFFF must still decode
        // only the bytes that are present.
        QTest::newRow("huge data length") << good.left(40) + QByteArray("\xff\xff\xff\x7f", 4) + good.mid(44) << true;
        // Thirty-six bytes end right after the fmt body, before any data chunk.
        QTest::newRow("no data chunk") << good.left(36) << false;
        QTest::newRow("zero channels") << PcmImage(0, 22050, 8, QByteArray(10, 0)) << false;
        // Format tag 3 with 32 bits is refused.
        QTest::newRow("float format") << PcmImage(1, 22050, 32, QByteArray(16, 0), 3) << false;
        QByteArray adpcm = ReadFile(QStringLiteral(HALVANE_SOUND_FIXTURES "/mono_adpcm.wav"));
        // Half the file plus 3 bytes ends inside a block, yet a wave is still produced.
        QTest::newRow("adpcm cut in a block") << adpcm.left(adpcm.size() / 2 + 3) << true;
        QByteArray badPredictor = adpcm;
        // Adding 8 skips the chunk id and length to the first byte of the first block, its
        // predictor index, which is then set to 200.
        const int data = int(badPredictor.indexOf("data")) + 8;
        badPredictor[data] = char(200);
        QTest::newRow("adpcm bad predictor") << badPredictor << true;
        QByteArray noCoefficients = adpcm;
        // The fmt body starts at 0x14 (12 + 8), and bytes 20 and 21 of that body hold the
        // coefficient count, as laid out in AdpcmImage.
        noCoefficients[0x14 + 20] = 0; // coefficient count
        noCoefficients[0x14 + 21] = 0;
        QTest::newRow("adpcm without coefficients") << noCoefficients << false;
    }

    void damagedImages()
    {
        QFETCH(QByteArray, image);
        QFETCH(bool, decodes);
        std::string error;
        const auto wave = DecodeWave(reinterpret_cast<const std::uint8_t *>(image.constData()),
                                     std::size_t(image.size()), &error);
        // bool(wave) tells whether a wave came back; a refused image must also fill in the error
        // text.
        QCOMPARE(bool(wave), decodes);
        if (!decodes)
            QVERIFY(!error.empty());
    }

    void resamplingKeepsLength()
    {
        // 500 ms at 11000 Hz is 5500 samples, with a single impulse at index 100.
        DecodedWave wave = Silence(500, 11000);
        wave.samples[100] = 1000;
        // After conversion to 48000 Hz stereo, the length must stay within 1 ms of 500 and the
        // impulse must survive as a positive sample.
        const DecodedWave out = Resampled(wave, 48000, 2);
        QCOMPARE(out.channels, 2);
        QVERIFY(std::abs(out.durationMs() - 500) <= 1);
        QVERIFY(*std::max_element(out.samples.begin(), out.samples.end()) > 0);
    }

    // A click during a sound played to its end is dropped, and not kept to
    // land on whatever the table shows once the sound is over.
    void inputDuringAWaitingPlayIsDropped()
    {
        SoundChannel channel(SoundChannel::Output::Silent);
        QPushButton button;
        button.show();
        int clicks = 0;
        QObject::connect(&button, &QPushButton::clicked, [&clicks] { ++clicks; });
        // The click is sent 50 ms into the 300 ms waiting play, so it arrives while Play has not
        // yet returned.
        QTimer::singleShot(50, &button, [&button] { QTest::mouseClick(&button, Qt::LeftButton); });
        channel.Play(Silence(300), true);
        QCOMPARE(clicks, 0);
        // qWait processes pending events; a click kept for later would land now, so the count must
        // still be 0.
        QTest::qWait(20);
        QCOMPARE(clicks, 0);
        QTest::mouseClick(&button, Qt::LeftButton); // afterwards input counts again
        QCOMPARE(clicks, 1);
    }

    // With no device a waiting play still lasts the sound's own length, and an
    // asynchronous one returns at once while the sound counts as playing.
    void waitingPlayLastsTheSound()
    {
        SoundChannel channel(SoundChannel::Output::Silent);
        QElapsedTimer clock;
        clock.start();
        channel.Play(Silence(300), true);
        const qint64 waited = clock.elapsed();
        // The lower bound of 295 ms allows for timer granularity, and 1500 ms is a generous upper
        // bound.
        QVERIFY2(waited >= 295 && waited < 1500, qPrintable(QString::number(waited)));
        QVERIFY(!channel.IsPlaying());

        clock.restart();
        // An asynchronous play returns within 100 ms and counts as playing until its 300 ms pass.
        // QTRY polls for up to 2 seconds.
        channel.Play(Silence(300), false);
        QVERIFY(clock.elapsed() < 100);
        QVERIFY(channel.IsPlaying());
        QTRY_VERIFY_WITH_TIMEOUT(!channel.IsPlaying(), 2000);
    }

    // The default output works the same on a machine without a sound device.
    void deviceOutputNeverHangs()
    {
        // Device output must still return within 1.5 s for a 200 ms sound on a machine that has no
        // sound device.
        SoundChannel channel(SoundChannel::Output::Device);
        QElapsedTimer clock;
        clock.start();
        channel.Play(Silence(200, 22050), true);
        QVERIFY2(clock.elapsed() < 1500, qPrintable(QString::number(clock.elapsed())));
    }

    // A new sound cuts off the one playing, and a wait on the old one ends then.
    void newSoundCutsTheOldOne()
    {
        SoundChannel channel(SoundChannel::Output::Silent);
        bool waitingSeen = false;
        // At 80 ms, inside the 3-second waiting play, the callback records that the channel is
        // waiting and starts a new sound, which ends the wait.
        QTimer::singleShot(80, &channel, [&] {
            waitingSeen = channel.IsWaiting();
            channel.Play(Silence(400), false);
        });
        QElapsedTimer clock;
        clock.start();
        channel.Play(Silence(3000), true);
        const qint64 waited = clock.elapsed();
        QVERIFY2(waited < 1000, qPrintable(QString::number(waited)));
        // Generation counts the plays started on the channel: the waiting one and the one that cut
        // it off.
        QCOMPARE(channel.Generation(), quint64(2));
        QVERIFY(waitingSeen);
        QVERIFY(!channel.IsWaiting());
        QVERIFY(channel.IsPlaying());
        // Stop ends the asynchronous sound.
        channel.Stop();
        QVERIFY(!channel.IsPlaying());
    }

    void signalPlayer_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("plays");
        QTest::newRow("known signal") << "WDing_1" << true << true;
        QTest::newRow("any letter case") << "wding_1" << true << true;
        QTest::newRow("sound off") << "WDing_1" << false << false;
        QTest::newRow("unknown") << "WNothing" << true << false;
        QTest::newRow("damaged") << "WBroken" << true << false;
    }

    void signalPlayer()
    {
        QFETCH(QString, name);
        QFETCH(bool, enabled);
        QFETCH(bool, plays);
        // The registry reads a temporary folder containing a WAVE subfolder. It holds one good 50
        // ms wave (400 bytes at 8 kHz) and one file with only a RIFF header.
        QTemporaryDir dir;
        QDir().mkpath(dir.filePath("WAVE"));
        QFile good(dir.filePath("WAVE/WDing_1.wav"));
        QVERIFY(good.open(QIODevice::WriteOnly));
        good.write(PcmImage(1, 8000, 8, QByteArray(400, '\x80')));
        good.close();
        QFile broken(dir.filePath("WAVE/WBroken.wav"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("RIFF1234WAVE");
        broken.close();
        const ResourceRegistry registry(dir.path());
        SoundChannel channel(SoundChannel::Output::Silent);
        SignalPlayer player(channel, registry);
        // The last argument is the sound setting; whether the signal played is read from
        // Generation, 1 if played and 0 otherwise.
        player.PlayWave(name.toStdString(), false, enabled);
        QCOMPARE(channel.Generation(), quint64(plays ? 1 : 0));
        QCOMPARE(channel.IsPlaying(), plays);
    }

    // Every signal of the table is compiled in, plays, and is neither silent
    // nor clipped; its length suits its event.
    void executableCarriesEverySignal()
    {
        SoundChannel channel(SoundChannel::Output::Silent);
        SignalPlayer player(channel, ResourceRegistry::instance());
        for (const char *name : SignalNames) {
            const DecodedWave *wave = player.Signal(QString::fromLatin1(name));
            QVERIFY2(wave, name);
            const int ms = wave->durationMs();
            // Each signal must last between 40 ms and 7.5 s.
            QVERIFY2(ms >= 40 && ms <= 7500, qPrintable(QStringLiteral("%1: %2 ms").arg(name).arg(ms)));
            double sum = 0;
            int peak = 0;
            for (const std::int16_t s : wave->samples) {
                // The sum of squares is kept as a double. The RMS is scaled to full scale 32768
                // and must exceed 0.03, and a peak below 32000 counts as not clipped.
                sum += double(s) * s;
                peak = std::max(peak, std::abs(int(s)));
            }
            const double rms = std::sqrt(sum / double(wave->samples.size())) / 32768.0;
            QVERIFY2(rms > 0.03, qPrintable(QStringLiteral("%1 is too quiet: %2").arg(name).arg(rms)));
            QVERIFY2(peak < 32000, qPrintable(QStringLiteral("%1 clips: %2").arg(name).arg(peak)));
        }
        // WDing_1 must be under 100 ms, and WFiBest must be over 4 seconds.
        QVERIFY(player.Signal("WDing_1")->durationMs() < 100);
        QVERIFY(player.Signal("WFiBest")->durationMs() > 4000);
    }

    void voiceLineNames_data()
    {
        QTest::addColumn<Card>("card");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("name");
        using namespace RankChar;
        using namespace SuitChar;
        // Each row pairs a card and a language index with its resource name; an empty slot and an
        // unknown suit give an empty name.
        QTest::newRow("king of hearts, German") << Card(King, Hearts) << 2 << "Ch4KVoiceDeu";
        QTest::newRow("ten of diamonds, Russian") << Card(Ten, Diamonds) << 1 << "Bu10VoiceRus";
        QTest::newRow("seven of hearts, English") << Card(Seven, Hearts) << 0 << "Ch07VoiceEng";
        QTest::newRow("nine of spades, Czech") << Card(Nine, Spades) << 7 << "Pi09VoiceCze";
        QTest::newRow("ace of clubs, Korean") << Card(Ace, Clubs) << 9 << "Kr5AVoiceKor";
        QTest::newRow("jack of hearts, Japanese") << Card(Jack, Hearts) << 8 << "Ch2JVoiceJap";
        QTest::newRow("queen of spades, Chinese") << Card(Queen, Spades) << 5 << "Pi3QVoiceChi";
        QTest::newRow("eight of clubs, French") << Card(Eight, Clubs) << 3 << "Kr08VoiceFra";
        QTest::newRow("empty slot") << NoCard << 0 << "";
        QTest::newRow("unknown suit") << Card(King, 'x') << 0 << "";
    }

    void voiceLineNames()
    {
        QFETCH(Card, card);
        QFETCH(int, language);
        QFETCH(QString, name);
        QCOMPARE(VoiceLineName(card, language), name);
    }

    // The pack is looked for beside the program, then in its parent folder.
    void speakCardFindsThePack_data()
    {
        QTest::addColumn<QString>("packAt"); // relative to the parent of the program folder
        QTest::addColumn<bool>("opens");
        QTest::addColumn<bool>("hasLine");
        QTest::addColumn<bool>("spoken");
        QTest::addColumn<bool>("heard");
        QTest::newRow("beside the program") << "Halvane/VyxCVoice3.dll" << true << true << true << true;
        QTest::newRow("in the parent folder") << "VyxCVoice3.dll" << true << true << true << true;
        QTest::newRow("no pack") << "" << true << true << false << false;
        QTest::newRow("pack will not open") << "Halvane/VyxCVoice3.dll" << false << false << false << false;
        QTest::newRow("line missing") << "Halvane/VyxCVoice3.dll" << true << false << true << false;
    }

    void speakCardFindsThePack()
    {
        QFETCH(QString, packAt);
        QFETCH(bool, opens);
        QFETCH(bool, hasLine);
        QFETCH(bool, spoken);
        QFETCH(bool, heard);
        QTemporaryDir root;
        QDir(root.path()).mkpath("Halvane");
        // Two bytes are enough because the reader below never parses the file; only where the file
        // exists matters.
        if (!packAt.isEmpty()) {
            QFile pack(root.filePath(packAt));
            QVERIFY(pack.open(QIODevice::WriteOnly));
            pack.write("MZ");
        }
        QString asked;
        QString askedPath;
        // Handed to CardVoice in place of reading the pack, this reader records the path and name
        // it was asked for. It answers with the row's opened flag and, when hasLine is set, an
        // 800-byte 8 kHz wave.
        const auto reader = [&](const QString &path, const QString &name) {
            askedPath = path;
            asked = name;
            CardVoice::PackLookup lookup;
            lookup.opened = opens;
            if (hasLine)
                lookup.data = PcmImage(1, 8000, 8, QByteArray(800, '\x70'));
            return lookup;
        };
        SoundChannel channel(SoundChannel::Output::Silent);
        CardVoice voice(channel, root.filePath("Halvane"), reader);
        // Index 2 gives the "Deu" name. The index is reset right after, since this suite has no
        // cleanup slot.
        SetLanguageIndex(2);
        // If the pack will not open, SpeakCard returns false; if the line is missing, it returns
        // true but nothing is heard.
        QCOMPARE(voice.SpeakCard(Card(RankChar::King, SuitChar::Hearts), false), spoken);
        SetLanguageIndex(0);
        QCOMPARE(channel.IsPlaying(), heard);
        if (!packAt.isEmpty()) {
            // The path asked for must equal the cleaned path of where the row put the file.
            QCOMPARE(askedPath, QDir::cleanPath(root.filePath(packAt)));
            QCOMPARE(asked, QStringLiteral("Ch4KVoiceDeu"));
        }
    }

#ifdef HALVANE_VOICE_PACK
    // A pack written by a Windows toolchain: the line is found in any letter
    // case, other lines and a damaged file are handled as the Part says.
    void speakCardFromARealPack()
    {
        QTemporaryDir root;
        QDir(root.path()).mkpath("Halvane");
        // The real pack is copied into the parent of the program folder.
        QVERIFY(QFile::copy(HALVANE_VOICE_PACK, root.filePath("VyxCVoice3.dll")));
        SoundChannel channel(SoundChannel::Output::Silent);
        CardVoice voice(channel, root.filePath("Halvane"));
        SetLanguageIndex(2);
        QVERIFY(voice.SpeakCard(Card(RankChar::King, SuitChar::Hearts), false));
        QCOMPARE(channel.Generation(), quint64(1));
        QVERIFY(channel.IsPlaying());
        SetLanguageIndex(1);
        // With no Russian line, SpeakCard still returns true, and Generation stays 1 because
        // nothing new was played.
        QVERIFY(voice.SpeakCard(Card(RankChar::King, SuitChar::Hearts), false)); // no Russian line: silent
        QCOMPARE(channel.Generation(), quint64(1));
        SetLanguageIndex(0);
        QFile damaged(root.filePath("VyxCVoice3.dll"));
        QVERIFY(damaged.open(QIODevice::ReadWrite));
        // Cutting the file to 300 bytes makes the pack unreadable, and SpeakCard then returns
        // false.
        damaged.resize(300);
        damaged.close();
        QVERIFY(!voice.SpeakCard(Card(RankChar::King, SuitChar::Hearts), false));
    }
#endif

#ifdef HALVANE_BUILT_VOICE_PACK
    // The pack the build puts beside the program: every face in every language,
    // each line audible and of a spoken name's length.
    void builtVoicePackHasEveryLine()
    {
        const PeResources pack = PeResources::fromFile(QStringLiteral(HALVANE_PROGRAM_DIR "/VyxCVoice3.dll"));
        QVERIFY2(pack.isValid(), qPrintable(pack.error()));
        const unsigned char ranks[] = {RankChar::Seven, RankChar::Eight, RankChar::Nine, RankChar::Ten,
                                       RankChar::Jack,  RankChar::Queen, RankChar::King, RankChar::Ace};
        const unsigned char suits[] = {SuitChar::Hearts, SuitChar::Diamonds, SuitChar::Clubs, SuitChar::Spades};
        int checked = 0;
        // There are 8 ranks and 4 suits per language, and every line must decode. The final count
        // of 320 = 8 × 4 × 10 requires ten languages.
        for (int language = 0; language < LanguageCount; ++language)
            for (const unsigned char suit : suits)
                for (const unsigned char rank : ranks) {
                    const QString name = VoiceLineName(Card(rank, suit), language);
                    const auto wave = Decode(pack.data(ResourceType::RcData, name));
                    QVERIFY2(wave, qPrintable(name));
                    // Loudness and length of a sample of lines (decoding all would be slow).
                    if ((checked++ % 23) != 0)
                        continue;
                    QVERIFY2(wave->durationMs() > 400 && wave->durationMs() < 4000, qPrintable(name));
                    double sum = 0;
                    for (const std::int16_t v : wave->samples)
                        sum += double(v) * v;
                    // The RMS here is in raw sample units and must exceed 1000.
                    QVERIFY2(std::sqrt(sum / double(wave->samples.size())) > 1000, qPrintable(name));
                }
        QCOMPARE(checked, 320);
    }
#endif

    void midiDuration_data()
    {
        QTest::addColumn<int>("microsPerQuarter");
        QTest::addColumn<int>("lastTick");
        QTest::addColumn<int>("expectedMs");
        // At 480 ticks per quarter and 500000 µs per quarter, a part ending at tick 1920 lasts 4 ×
        // 0.5 s = 2000 ms. At 666667 µs, 8 quarters give 5333.3 ms, which becomes 5333.
        QTest::newRow("four quarters at 120 bpm") << 500000 << 4 * 480 << 2000;
        QTest::newRow("eight quarters at 90 bpm") << 666667 << 8 * 480 << 5333;
    }

    void midiDuration()
    {
        QFETCH(int, microsPerQuarter);
        QFETCH(int, lastTick);
        QFETCH(int, expectedMs);
        MidiPart part;
        // The second note is placed so the part ends exactly at lastTick, which the expected
        // duration depends on.
        part.notes = {{0, 480, 60, 90}, {lastTick - 240, 240, 64, 90}};
        const auto file = WriteMidiFile(480, microsPerQuarter, {part});
        QCOMPARE(MidiDurationMs(file.data(), file.size()), expectedMs);
        // Any cut of the file is refused, never read past.
        for (std::size_t cut = 0; cut < file.size(); ++cut)
            QCOMPARE(MidiDurationMs(file.data(), cut), -1);
    }

    void tuneCountsAsPlayingForItsLength()
    {
        MidiPart part;
        // The two notes span 480 ticks, one quarter at 480 ticks per quarter, which is 500 ms at
        // 500000 µs.
        part.notes = {{0, 240, 60, 90}, {240, 240, 67, 90}};
        const auto file = WriteMidiFile(480, 500000, {part});
        MusicPlayer music(MusicPlayer::Output::Silent);
        // Bytes that are not MIDI are refused and leave nothing loaded.
        QVERIFY(!music.Load(QByteArray("not a tune")));
        QVERIFY(!music.IsLoaded());
        QVERIFY(music.Load(QByteArray(reinterpret_cast<const char *>(file.data()), qsizetype(file.size()))));
        QCOMPARE(music.DurationMs(), 500);
        QVERIFY(!music.IsPlaying());
        music.Play();
        QVERIFY(music.IsPlaying());
        // Playing ends on its own once the tune's 500 ms have passed.
        QTRY_VERIFY_WITH_TIMEOUT(!music.IsPlaying(), 2000);
        music.Play();
        // Stop right after Play ends the tune at once.
        music.Stop();
        QVERIFY(!music.IsPlaying());
    }
};

// Generates main, which runs every private slot of TestSound.
QTEST_MAIN(TestSound)
#include "test_sound.moc"
