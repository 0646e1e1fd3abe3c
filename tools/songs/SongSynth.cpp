// Writes the short songs our service serves to the song player, and its
// radio test stream: little pieces of our own for a plucked melody over a
// soft bass, synthesised here as 16-bit mono WAV files (the build turns them
// into MP3).
// Usage: halvane_song_synth <folder>
// Writes <folder>/<n>.wav for the five songs and <folder>/radio.wav.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int Rate = 22050;
constexpr double Pi = 3.14159265358979323846;

struct Note {
    int key;      // MIDI key, 0 for a rest
    double beats; // length
};

struct Song {
    double tempo;              // beats a minute
    std::vector<Note> melody;
    std::vector<Note> bass;
    double brightness;         // how much of the upper partials sounds
};

double Frequency(int key) { return 440.0 * std::pow(2.0, (key - 69) / 12.0); }

// A plucked tone: a few partials under a quick attack and an exponential fall.
void AddVoice(std::vector<double> &out, const std::vector<Note> &notes, double tempo, double gain, double brightness,
              double decay)
{
    const double beat = 60.0 / tempo;
    double at = 0;
    for (const Note &n : notes) {
        const double length = n.beats * beat;
        if (n.key > 0) {
            const double f = Frequency(n.key);
            const std::size_t start = std::size_t(at * Rate);
            const std::size_t samples = std::size_t((length + 0.25) * Rate);
            for (std::size_t i = 0; i < samples && start + i < out.size(); ++i) {
                const double t = double(i) / Rate;
                const double envelope = std::min(1.0, t / 0.01) * std::exp(-t * decay);
                const double tone = std::sin(2 * Pi * f * t) + brightness * 0.5 * std::sin(4 * Pi * f * t)
                                    + brightness * 0.25 * std::sin(6 * Pi * f * t);
                out[start + i] += gain * envelope * tone;
            }
        }
        at += length;
    }
}

double Beats(const std::vector<Note> &notes)
{
    double sum = 0;
    for (const Note &n : notes)
        sum += n.beats;
    return sum;
}

std::vector<double> Render(const Song &song)
{
    const double seconds = std::max(Beats(song.melody), Beats(song.bass)) * 60.0 / song.tempo + 1.0;
    std::vector<double> out(std::size_t(seconds * Rate), 0.0);
    AddVoice(out, song.melody, song.tempo, 0.32, song.brightness, 3.0);
    AddVoice(out, song.bass, song.tempo, 0.28, 0.2, 1.6);
    // A short fade at the end.
    const std::size_t fade = Rate / 2;
    for (std::size_t i = 0; i < fade && i < out.size(); ++i)
        out[out.size() - 1 - i] *= double(i) / fade;
    return out;
}

bool WriteWav(const std::string &path, const std::vector<double> &samples)
{
    std::ofstream file(path, std::ios::binary);
    auto u32 = [&file](std::uint32_t v) { file.write(reinterpret_cast<const char *>(&v), 4); };
    auto u16 = [&file](std::uint16_t v) { file.write(reinterpret_cast<const char *>(&v), 2); };
    const std::uint32_t bytes = std::uint32_t(samples.size() * 2);
    file.write("RIFF", 4);
    u32(36 + bytes);
    file.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(Rate);
    u32(Rate * 2);
    u16(2);
    u16(16);
    file.write("data", 4);
    u32(bytes);
    for (double s : samples)
        u16(std::uint16_t(std::int16_t(std::lround(std::clamp(s, -1.0, 1.0) * 32000))));
    return bool(file);
}

// C major and friends; each piece is eight bars or so.
std::vector<Song> Songs()
{
    return {
        // Morning Waltz
        {132, {{76, 2}, {79, 1}, {81, 2}, {79, 1}, {76, 2}, {74, 1}, {72, 3},
               {74, 2}, {76, 1}, {77, 2}, {76, 1}, {74, 2}, {71, 1}, {72, 3}},
         {{48, 3}, {45, 3}, {41, 3}, {43, 3}, {48, 3}, {45, 3}, {43, 3}, {48, 3}}, 0.6},
        // Card Table Blues
        {96, {{67, 1}, {70, 0.5}, {67, 0.5}, {65, 1}, {63, 1}, {60, 2}, {0, 1}, {63, 0.5}, {65, 0.5},
              {67, 1}, {70, 1}, {72, 1}, {70, 1}, {67, 3}, {0, 1}},
         {{36, 2}, {40, 2}, {43, 2}, {45, 2}, {41, 2}, {45, 2}, {36, 2}, {43, 2}}, 0.9},
        // Kings and Queens
        {120, {{69, 1}, {72, 1}, {76, 2}, {74, 1}, {72, 1}, {71, 2}, {69, 1}, {71, 1}, {72, 1}, {74, 1},
               {76, 2}, {72, 2}, {69, 4}},
         {{45, 4}, {41, 4}, {43, 4}, {40, 4}, {45, 4}}, 0.5},
        // Last Two Tricks
        {144, {{72, 0.5}, {74, 0.5}, {76, 0.5}, {79, 0.5}, {76, 1}, {72, 1}, {74, 0.5}, {76, 0.5}, {77, 0.5},
               {81, 0.5}, {79, 2}, {77, 0.5}, {76, 0.5}, {74, 0.5}, {72, 0.5}, {71, 1}, {74, 1}, {72, 4}},
         {{48, 2}, {55, 2}, {53, 2}, {50, 2}, {43, 2}, {55, 2}, {48, 4}}, 0.7},
        // Hearts on the Table
        {84, {{64, 1.5}, {65, 0.5}, {67, 1}, {72, 1}, {71, 2}, {67, 2}, {69, 1.5}, {67, 0.5}, {65, 1}, {64, 1},
              {62, 2}, {60, 2}},
         {{48, 4}, {43, 4}, {41, 4}, {48, 4}}, 0.4},
    };
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: halvane_song_synth <folder>\n");
        return 2;
    }
    const std::string folder = argv[1];
    std::vector<double> radio;
    int n = 0;
    for (const Song &song : Songs()) {
        const std::vector<double> samples = Render(song);
        if (!WriteWav(folder + "/" + std::to_string(++n) + ".wav", samples))
            return 1;
        radio.insert(radio.end(), samples.begin(), samples.end());
    }
    // The radio test stream: every piece once, about forty seconds.
    return WriteWav(folder + "/radio.wav", radio) ? 0 : 1;
}
