// Writes the seed corpus of every fuzz target into <folder>/<target>/, each
// seed made by the program's own writers (settings, club and history codecs,
// the pack writer, Qt's icon writer) or, for formats the program only reads,
// by the smallest hand-made image of that format.
//   halvane_fuzz_seeds tests/fuzz/corpus

#include "PeWriter.h"
#include "core/Cp1251.h"
#include "core/Deal.h"
#include "extras/TRadio.h"
#include "net/codec/LanFrameReader.h"
#include "net/codec/LanMessageCodec.h"
#include "online/codec/ChatStateFile.h"
#include "online/codec/NewsStateFile.h"
#include "records/codec/ClubFile.h"
#include "records/codec/GameCounters.h"
#include "records/codec/HistoryFile.h"
#include "records/codec/PlayerLine.h"
#include "settings/SettingsFile.h"
#include "records/codec/TopTenLine.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QtEndian>

#include <cstdio>
#include <string>
#include <vector>

using namespace halvane;

namespace {

// Collects seed files under root/target/name. A failed write is reported and recorded, but later
// seeds are still written; main turns the record into its exit code.
class Corpus
{
public:
    explicit Corpus(QString root) : m_root(std::move(root)) {}
    void add(const char *target, const char *name, const QByteArray &bytes)
    {
        // Creates the target folder on each call, so targets need no set-up beforehand.
        QDir(m_root).mkpath(QString::fromLatin1(target));
        QFile f(QDir(m_root).filePath(QString::fromLatin1(target) + QLatin1Char('/') + QString::fromLatin1(name)));
        // A short write counts as a failure, the same as a failed open.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(f.fileName()));
            m_failed = true;
        }
    }
    void add(const char *target, const char *name, const std::string &bytes)
    {
        add(target, name, QByteArray::fromStdString(bytes));
    }
    bool failed() const { return m_failed; }

private:
    QString m_root;
    bool m_failed = false;
};

void Settings_(Corpus &c)
{
    c.add("settings", "defaults.ini", SettingsFileBytes(Settings()));
    Settings s;
    s.LanguageIndex = 1;
    s.SoundOn = false;
    s.WindowSize = 5;
    s.CardSet = 47;
    s.BackSet = 12;
    s.OneBackAlways = true;
    s.LastPlayerName = Utf8ToCp1251("Игрок");
    s.SaveGamesAsGif = true;
    s.FrameDelay = 5000;
    // The second file changes most settings from their defaults, including a cp1251 player name,
    // so the parser sees values other than the defaults.
    c.add("settings", "changed.ini", SettingsFileBytes(s));
    std::string shortFile;
    const std::vector<std::string> lines = SettingsLines(Settings());
    // Takes only the first 10 lines of the default settings, giving a file cut short.
    // SettingsLines must return at least 10 lines.
    for (std::size_t k = 0; k < 10; ++k)
        shortFile += lines[k] + "\r\n";
    c.add("settings", "ten-lines.ini", shortFile);
}

// Loads the counters of one slot and name with the password "pw", then adds one deal with the
// given score, ready for StoreCounters.
GameCounters Game(const ClubFile &club, int slot, const char *name, int score)
{
    GameCounters g = LoadCounters(club, slot, name, "pw");
    g.AddDeal(score);
    return g;
}

void Club(Corpus &c)
{
    ClubFile club = ClubFile::Fresh();
    c.add("club", "fresh.clb", club.Bytes());
    StoreCounters(club, Game(club, 6, "Anna", 120));
    StoreCounters(club, Game(club, 6, Utf8ToCp1251("Борис").c_str(), -40));
    // Slot 1 with an empty name is used for unnamed games; the twenty games below go there as
    // well.
    StoreCounters(club, Game(club, 1, "", 60));
    club.UpdateSums();
    c.add("club", "two-members.clb", club.Bytes());
    // Twenty games: the top ten gets its first line.
    for (int game = 0; game < 20; ++game)
        StoreCounters(club, Game(club, 1, "", game * 7 - 50));
    club.UpdateSums();
    c.add("club", "cycle-ended.clb", club.Bytes());
    // A player line cut short by an editor while the game ran.
    std::string edited(37, 'A');
    edited += "\r\n";
    // Adds ClubLineCount - 1 empty lines after the first one, so the file has the full line count
    // but its first line is only 37 characters.
    for (int k = 2; k <= ClubLineCount; ++k)
        edited += "\r\n";
    c.add("club", "short-player-line.clb", edited);

    PlayerLine p;
    p.name = PlayerNameField("Anna");
    p.rating = 1.5;
    p.games = 21;
    p.cycleScore = -15;
    p.passwordField = PasswordField("abc");
    c.add("club_lines", "player.txt", p.Text());
    // Pushes the fields to wide values (rating -99.99, 9999999 games, score -99999), so the text
    // holds fields at full width.
    p.rating = -99.99;
    p.games = 9999999;
    p.cycleScore = -99999;
    c.add("club_lines", "player-limits.txt", p.Text());
    c.add("club_lines", "empty.txt", std::string(EmptyPlayerLine));
    c.add("club_lines", "top-ten.txt", club.line(6));
    c.add("club_lines", "unfilled-top-ten.txt", std::string(UnfilledTopTenLine));
    c.add("club_lines", "sums.txt", club.line(17));
}

void History(Corpus &c)
{
    std::vector<std::string> lines;
    const std::vector<HisStr> entries = {{"Anna                ", 1, 120, 1.5, 0},
                                         {Utf8ToCp1251("Борис/Anna/Computer"), 1, -40, -0.5, 3},
                                         {"Tour", 1, 7, 12.3, 2},
                                         {"Account", 1, 0, 0.004, 1}};
    for (const HisStr &e : entries)
        lines.push_back(HistoryEntryLine(e, "09:05", "12.12.2026"));
    lines.push_back(HistoryMarkLine());
    // The totals line is computed over every line so far, including the mark line, and is appended
    // after them.
    const std::string totals = HistoryTotalsLine(lines);
    std::string file;
    for (const std::string &line : lines)
        file += line + "\r\n";
    c.add("history", "four-entries.hst", file + totals + "\r\n");
    const std::vector<std::string> empty = {HistoryMarkLine()};
    // The no-entries file holds just the mark line and the totals computed from it.
    c.add("history", "no-entries.hst", HistoryMarkLine() + "\r\n" + HistoryTotalsLine(empty) + "\r\n");
}

void Numbers(Corpus &c)
{
    c.add("numbers", "rating.txt", RatingText(12.345678));
    c.add("numbers", "negative-rating.txt", RatingText(-0.5));
    c.add("numbers", "score.txt", PlayerLine().CycleScoreText());
    c.add("numbers", "two-decimals.txt", TwoDecimalText(-0.05));
    // The smallest 32-bit integer, with a leading space, for the integer parser's edge.
    c.add("numbers", "integer.txt", std::string(" -2147483648"));
}

void Cp1251(Corpus &c)
{
    std::string every;
    // All 256 byte values in order, so the conversion meets every byte.
    for (int b = 0; b < 256; ++b)
        every += char(b);
    c.add("cp1251", "every-byte.bin", every);
    c.add("cp1251", "russian.txt", Utf8ToCp1251("Вы хотите выйти из игры?"));
    // UTF-8 text with multi-byte sequences of 2, 3 and 4 bytes.
    c.add("cp1251", "utf8.txt", std::string("Zm\xC4\x9Bnit jm\xC3\xA9no \xE5\x90\x8D\xE5\x89\x8D \xF0\x9F\x82\xA1"));
}

void CommandLine(Corpus &c)
{
    // The explicit length keeps the NUL separators between arguments; without it the array would
    // end at the first NUL. "--folder" (8) + NUL (1) + "/tmp/Halvane" (12) = 21.
    c.add("command_line", "folder.txt", QByteArray("--folder\0/tmp/Halvane", 21));
    c.add("command_line", "folder-equals.txt", QByteArray("--folder=/tmp"));
    c.add("command_line", "help-version.txt", QByteArray("--help\0--version", 16));
    c.add("command_line", "qt-option.txt", QByteArray("-platform\0offscreen", 19));
}

void Packs(Corpus &c)
{
    packs::PeWriter w;
    // Resources of several types, including a numbered name "#7", go into one small PE file.
    w.add(QStringLiteral("RCDATA"), QStringLiteral("Ch5AMed"), QByteArray("ace of hearts"));
    w.add(QStringLiteral("JPEG"), QStringLiteral("Fon01Gr"), QByteArray("felt"));
    w.add(QStringLiteral("RCDATA"), QStringLiteral("#7"), QByteArray("numbered"));
    w.add(QStringLiteral("GIF"), QStringLiteral("GClubA"), QByteArray("GIF89a"));
    c.add("pe_pack", "small.dll", w.build());
    // A 4 x 4 two-colour indexed image filled with colour 1 gives a small palette BMP.
    QImage dib(4, 4, QImage::Format_Indexed8);
    dib.setColorCount(2);
    dib.fill(1);
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    dib.save(&buffer, "BMP");
    packs::PeWriter b;
    // Drops the 14-byte BMP file header, leaving the bare DIB in the form a BITMAP resource
    // stores.
    b.add(QStringLiteral("BITMAP"), QStringLiteral("Ch10"), bmp.mid(14));
    b.add(QStringLiteral("ANICURSOR"), QStringLiteral("CURHAND"), QByteArray("RIFF"));
    c.add("pe_pack", "bitmap.dll", b.build());
}

QByteArray Le16(int v)
{
    QByteArray b(2, '\0');
    qToLittleEndian<quint16>(quint16(v), b.data());
    return b;
}
QByteArray Le32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian<quint32>(v, b.data());
    return b;
}

QByteArray Riff(const char *form, const QByteArray &chunks)
{
    // The RIFF size counts the 4-byte form tag plus the chunks, but not the 8-byte "RIFF" header
    // itself.
    return QByteArray("RIFF") + Le32(quint32(4 + chunks.size())) + form + chunks;
}
QByteArray Chunk(const char *tag, const QByteArray &body)
{
    QByteArray b = QByteArray(tag) + Le32(quint32(body.size())) + body;
    // RIFF chunks are word-aligned: an odd-sized body gets one pad byte, which the size field does
    // not count.
    if (body.size() & 1)
        b.append('\0');
    return b;
}

void Waves(Corpus &c)
{
    const auto pcm = [](int channels, int bits, const QByteArray &data) {
        // Block align is bytes per sample frame: mono 8-bit gives 1, and stereo 16-bit gives 4, so
        // the same 64-byte ramp is 16 frames there. The byte rate is 22050 × align.
        const int align = channels * bits / 8;
        const QByteArray fmt = Le16(1) + Le16(channels) + Le32(22050) + Le32(quint32(22050 * align)) + Le16(align) + Le16(bits);
        return Riff("WAVE", Chunk("fmt ", fmt) + Chunk("data", data));
    };
    QByteArray ramp;
    for (int i = 0; i < 64; ++i)
        ramp.append(char(i * 4));
    c.add("wave", "pcm8-mono.wav", pcm(1, 8, ramp));
    c.add("wave", "pcm16-stereo.wav", pcm(2, 16, ramp));
    // Microsoft ADPCM, the seven standard coefficient pairs, one block per channel count.
    const int pairs[7][2] = {{256, 0}, {512, -256}, {0, 0}, {192, 64}, {240, 0}, {460, -208}, {392, -232}};
    for (int channels : {1, 2}) {
        // Each channel gets 8 bytes, which is 16 four-bit samples. A block is a 7-byte header per
        // channel plus those bytes: 15 for mono and 30 for stereo.
        const int nibbleBytes = 8 * channels;
        const int blockAlign = 7 * channels + nibbleBytes;
        // After format 2 and 4 bits per sample, the extra 32 bytes are the sample count per block
        // and the coefficient count (2 + 2) plus 7 pairs × 4. Samples per block = 2 header samples
        // + 16 nibbles = 18 for both channel counts.
        QByteArray fmt = Le16(2) + Le16(channels) + Le32(22050) + Le32(11100) + Le16(blockAlign) + Le16(4) +
                         Le16(32) + Le16(2 + nibbleBytes * 2 / channels) + Le16(7);
        for (const auto &pair : pairs)
            fmt += Le16(pair[0]) + Le16(pair[1]);
        QByteArray block;
        // The header fields come channel by channel, each field for all channels before the next:
        // predictor index, delta, first sample, second sample.
        for (int ch = 0; ch < channels; ++ch)
            block.append(char(ch));
        for (int ch = 0; ch < channels; ++ch)
            block += Le16(16);
        for (int ch = 0; ch < channels; ++ch)
            block += Le16(1000);
        for (int ch = 0; ch < channels; ++ch)
            block += Le16(-1000);
        for (int i = 0; i < nibbleBytes; ++i)
            block.append(char(0x17 + i));
        const QByteArray wave = Riff("WAVE", Chunk("fmt ", fmt) + Chunk("fact", Le32(quint32(2 + nibbleBytes * 2 / channels))) +
                                                 Chunk("data", block + block));
        c.add("wave", channels == 1 ? "adpcm-mono.wav" : "adpcm-stereo.wav", wave);
    }
}

// A cursor file: Qt's icon writer, marked as a cursor with its hot spot.
QByteArray CursorFile(const QColor &colour, int hotX, int hotY)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.fillRect(2, 2, 10, 10, colour);
    p.end();
    QByteArray ico;
    QBuffer buffer(&ico);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "ico");
    if (!writer.write(image))
        return {};
    // In the ICO header the type at offset 2 becomes 2, marking a cursor. Offsets 10 and 12 of the
    // first directory entry, which hold planes and bit count for an icon, hold the hot spot's x
    // and y for a cursor.
    qToLittleEndian<quint16>(2, ico.data() + 2);
    qToLittleEndian<quint16>(quint16(hotX), ico.data() + 10);
    qToLittleEndian<quint16>(quint16(hotY), ico.data() + 12);
    return ico;
}

void Cursors(Corpus &c)
{
    const QByteArray a = CursorFile(Qt::red, 1, 1), b = CursorFile(Qt::blue, 8, 8);
    c.add("cursors", "static.cur", a);
    // The 36-byte ANI header: 2 frames, 3 steps, zero size, bit count and planes, a default rate
    // of 8 jiffies, and flag 1, meaning the frames are icon or cursor data.
    QByteArray anih = Le32(36) + Le32(2) + Le32(3) + Le32(0) + Le32(0) + Le32(0) + Le32(0) + Le32(8) + Le32(1);
    const QByteArray frames = QByteArray("fram") + Chunk("icon", a) + Chunk("icon", b);
    // The steps play frames 0, 1, 0, with per-step rates 4, 10 and 0.
    const QByteArray sequence = Le32(0) + Le32(1) + Le32(0);
    const QByteArray rates = Le32(4) + Le32(10) + Le32(0);
    c.add("cursors", "animated.ani",
          Riff("ACON", Chunk("anih", anih) + Chunk("rate", rates) + Chunk("seq ", sequence) + Chunk("LIST", frames)));
    // The same header and frames without "rate" and "seq " chunks, covering files that have
    // neither.
    c.add("cursors", "animated-plain.ani", Riff("ACON", Chunk("anih", anih) + Chunk("LIST", frames)));
}

void Lan(Corpus &c)
{
    // The first byte of an input chooses how the stream is cut: 1..16 bytes a piece.
    const auto stream = [](char piece, const std::vector<LanMessage> &messages) {
        // The first byte is not part of any message; it sets how the fuzz target cuts the rest
        // into pieces (1..16 bytes), so 3, 16, 1 and 7 give different cuts.
        std::string bytes(1, piece);
        for (const LanMessage &m : messages)
            bytes += FrameLanMessage(EncodeLanMessage(m));
        return bytes;
    };
    LanDeal deal;
    // The deal is the deck from ShuffleAndDeal(57), with every weight set to 3.
    deal.cards = ShuffleAndDeal(57).deck;
    deal.weights.fill(3);
    deal.orderedKing = true;
    c.add("lan_messages", "joining.bin",
          stream(3, {LanJoinRequest{57, "Anna"}, LanSeatGrant{2, {"Host", "Anna", ""}},
                     LanThirdPlayerNotice{{"Host", "Anna", Utf8ToCp1251("Борис")}}}));
    c.add("lan_messages", "deal-and-moves.bin",
          stream(16, {deal, LanContractOrdered{3, 1}, LanStartPressed{2}, LanCardPlayed{10, 3}, LanTrickAcknowledged{1}}));
    c.add("lan_messages", "chat-and-abort.bin", stream(1, {LanChat{2, Utf8ToCp1251("Привет!")}, LanAbort{}}));
    // Two moves sent as one text.
    c.add("lan_messages", "glued-moves.bin",
          std::string(1, 7) + FrameLanMessage(EncodeLanMessage(LanCardPlayed{4, 2}) + EncodeLanMessage(LanCardPlayed{5, 3})));
}

void ServiceReplies(Corpus &c)
{
    // Replies in the service's formats, as the client's tests know them.
    c.add("service_replies", "login.txt", std::string("ok$Tver Russia 1-001 Woman a@b.c 01.02.2020 r1 r2 r3 150 7 -2"));
    c.add("service_replies", "statistics.txt", std::string("$21 300 12.5 1 1 -40 0 z"));
    c.add("service_replies", "place.txt", std::string("$3 $12"));
    c.add("service_replies", "directory.txt", std::string("AccPath=http://n/a#WTGamesPatt=http://n/t#StatPath=http://n/s#"));
    c.add("service_replies", "paused.txt", std::string("WTGamesPause#CTGamesPause#WTGamesPatt=http://n/t#"));
}

void ServiceRequests(Corpus &c)
{
    // Requests as the game's client frames them: a text body and a field-list body.
    c.add("service_requests", "login.txt",
          std::string("POST /vyx/acc.php HTTP/1.1\r\nHost: 127.0.0.1\r\nUser-Agent: VyxSpecAccess\r\n"
                      "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: 29\r\n\r\n"
                      "code=2&nick=Anna&pw=secret%26"));
    // A POST with a 26-byte body (8 + 5 + 12 + 1) followed directly by a GET, so the parser must
    // split two requests from one input.
    c.add("service_requests", "fields-and-get.txt",
          std::string("POST /vyx/wt.php HTTP/1.1\r\nContent-Length: 26\r\n\r\ngid=57&&name=%C0%ED%ED%E0&"
                      "GET /get_ip.php HTTP/1.0\r\n\r\n"));
}

void RadioFiles(Corpus &c)
{
    TRadio radio;
    SetRadioDefaults(radio);
    c.add("radio_files", "state-default.ini", WriteRadioState(radio));
    radio.Enabled = true;
    radio.Volume = 70;
    radio.KakStations = 27;
    c.add("radio_files", "state-on.ini", WriteRadioState(radio));
    // The station list seed is added only when the built-in list file opens. If it is missing, the
    // seed is skipped without marking the corpus as failed.
    QFile list(QStringLiteral(HALVANE_STATION_LIST));
    if (list.open(QIODevice::ReadOnly))
        c.add("radio_files", "stations.rad", list.readAll());
}

void Adverts(Corpus &c)
{
    // The page starts with the count "005" and then gives each ad's image, name and link keys, all
    // separated by "##".
    std::string page = "SecAdv0000=005##";
    for (int k = 1; k <= 5; ++k) {
        // Prefixing "00" gives three-digit numbers only while k is below 10, which holds for 1..5
        // here.
        const std::string n = "00" + std::to_string(k);
        page += "SecAdv" + n + "I=http://127.0.0.1/a" + n + ".png##SecAdv" + n + "N=Game " + n + "##SecAdv" + n
              + "L=https://127.0.0.1/g" + n + "##";
    }
    c.add("adverts", "five.txt", page);
}

void UserFiles(Corpus &c)
{
    // The same user file with CRLF line ends and with bare LF, the LF one without a final line
    // end.
    c.add("user_file", "crlf.vyx", std::string("Vyx User File\r\nBob\r\n0A1B2C3D\r\n"));
    c.add("user_file", "lf.vyx", std::string("Vyx User File\nEve\nFF00"));
}

void ChatNewsState(Corpus &c)
{
    // The first file uses default chat state; the second has a number and both flags set.
    c.add("chat_news_state", "chat-first.ini", WriteChatStateFile(ChatFileState{}));
    c.add("chat_news_state", "chat-both.ini", WriteChatStateFile(ChatFileState{48213, true, true}));
    c.add("chat_news_state", "news.ini", WriteNewsStateFile(317));
    // A hand-made news file with a negative value and an LF ending, unlike the writer's output.
    c.add("chat_news_state", "news-lf.ini", std::string("-12\n"));
}

// Pages as the service writes them: "artist~title.mp3" a line, CR LF, UTF-8.
void Playlists(Corpus &c)
{
    c.add("playlist", "two.html", std::string("Some_Band~First_Song.mp3\r\nOther~Second.mp3\r\n"));
    c.add("playlist", "cyrillic.html",
          std::string("\xd0\x93\xd1\x80\xd1\x83\xd0\xbf\xd0\xbf\xd0\xb0~\xd0\x9f\xd0\xb5\xd1\x81\xd0\xbd\xd1\x8f.mp3\r\n"));
    // A page that is not a playlist at all, as a server error would return.
    c.add("playlist", "error-page.html", std::string("<html><body>404 Not Found</body></html>\n"));
}

} // namespace

int main(int argc, char **argv)
{
    // Created before the argument check, so Qt options are removed from argc first. It must also
    // exist before the cursor seeds use QPainter and QImageWriter.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: halvane_fuzz_seeds <corpus folder>\n");
        return 2;
    }
    Corpus corpus(QString::fromLocal8Bit(argv[1]));
    Settings_(corpus);
    Club(corpus);
    History(corpus);
    Numbers(corpus);
    Cp1251(corpus);
    CommandLine(corpus);
    Packs(corpus);
    Waves(corpus);
    ServiceRequests(corpus);
    RadioFiles(corpus);
    Adverts(corpus);
    UserFiles(corpus);
    ChatNewsState(corpus);
    Playlists(corpus);
    Cursors(corpus);
    Lan(corpus);
    ServiceReplies(corpus);
    // The exit code is 1 if any seed failed to write. A missing station list does not count as a
    // failure.
    return corpus.failed() ? 1 : 0;
}
