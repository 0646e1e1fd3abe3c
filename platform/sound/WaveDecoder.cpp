/*
 * Decodes an in-memory RIFF WAVE image into interleaved signed 16-bit samples, for 8- and 16-bit
 * PCM and 4-bit Microsoft ADPCM, in mono or stereo. DecodeWave walks the chunks, taking the format
 * from "fmt ", an optional frame count from "fact" and the payload from "data". Supported then
 * refuses any format the decoders cannot handle before one of them is chosen. Reads are bounded by
 * the image size, and a chunk or block cut short decodes what it holds instead of failing.
 */
#include "WaveDecoder.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

namespace halvane::sound {

namespace {

constexpr std::uint16_t FormatPcm = 1;
constexpr std::uint16_t FormatMsAdpcm = 2;

// Little-endian readers; the callers check first that the bytes are there.
std::uint16_t U16(const std::uint8_t *p) { return std::uint16_t(p[0] | (p[1] << 8)); }
std::int16_t S16(const std::uint8_t *p) { return std::int16_t(U16(p)); }
std::uint32_t U32(const std::uint8_t *p)
{
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
           (std::uint32_t(p[3]) << 24);
}

struct Format {
    std::uint16_t tag = 0;
    int channels = 0;
    int sampleRate = 0;
    int blockAlign = 0;
    int bitsPerSample = 0;
    int samplesPerBlock = 0;
    std::vector<std::array<int, 2>> coefficients;
};

std::optional<DecodedWave> Fail(std::string *error, const char *reason)
{
    if (error)
        *error = reason;
    return std::nullopt;
}

bool ReadFormat(const std::uint8_t *p, std::size_t size, Format &format)
{
    // 16 bytes is the part every format chunk shares; the bytes-per-second field at offset 8 is
    // not needed and is skipped.
    if (size < 16)
        return false;
    format.tag = U16(p);
    format.channels = U16(p + 2);
    format.sampleRate = int(U32(p + 4));
    format.blockAlign = U16(p + 12);
    format.bitsPerSample = U16(p + 14);
    if (format.tag != FormatMsAdpcm)
        return true;
    if (size < 22)
        return false;
    const std::size_t extra = U16(p + 16);
    // extra counts the bytes after the 18-byte base; the ADPCM part needs at least 4 of them, for
    // samplesPerBlock and the coefficient count.
    if (extra < 4 || 18 + extra > size)
        return false;
    format.samplesPerBlock = U16(p + 18);
    const std::size_t count = U16(p + 20);
    // E.g. 7 coefficient pairs need 22 + 28 = 50 bytes; count is at most 65535, so the product
    // cannot overflow.
    if (22 + count * 4 > size)
        return false;
    for (std::size_t i = 0; i < count; ++i)
        format.coefficients.push_back({S16(p + 22 + 4 * i), S16(p + 24 + 4 * i)});
    return true;
}

void DecodePcm(const Format &format, const std::uint8_t *p, std::size_t size, DecodedWave &wave)
{
    if (format.bitsPerSample == 8) {
        wave.samples.reserve(size);
        for (std::size_t i = 0; i < size; ++i)
            wave.samples.push_back(std::int16_t((int(p[i]) - 128) << 8));
    } else {
        wave.samples.reserve(size / 2);
        // An odd trailing byte is dropped.
        for (std::size_t i = 0; i + 1 < size; i += 2)
            wave.samples.push_back(S16(p + i));
    }
    // A trailing partial frame cannot be played.
    wave.samples.resize(wave.samples.size() - wave.samples.size() % std::size_t(format.channels));
}

// One channel's state in a Microsoft ADPCM block.
struct AdpcmState {
    int coefficient1 = 0;
    int coefficient2 = 0;
    // Overwritten from the block header by DecodeAdpcmBlock before any use.
    int delta = 16;
    int sample1 = 0;
    int sample2 = 0;

    std::int16_t Next(int nibble)
    {
        static constexpr int Adaptation[16] = {230, 230, 230, 230, 307, 409, 512, 614,
                                               768, 614, 512, 409, 307, 230, 230, 230};
        // A hostile block can push the step up without end; reference
        // decoders hold it here, where Adaptation x delta still fits an int.
        static constexpr int MaxDelta = std::numeric_limits<int>::max() / 768;
        // The nibble is 4-bit two's complement: 0..7 stay as they are and 8..15 become -8..-1,
        // while Adaptation is indexed by the raw nibble.
        const int signedNibble = nibble >= 8 ? nibble - 16 : nibble;
        // In 64 bits: coefficients and samples of -32768 overflow an int.
        // Rounded down (an arithmetic shift), as encoders predict it.
        std::int64_t predicted = (std::int64_t(sample1) * coefficient1 + std::int64_t(sample2) * coefficient2) >> 8;
        // E.g. sample1 100, sample2 50, coefficients 256 and 0: (25600 >> 8) = 100, and nibble 3
        // with delta 16 adds 48, giving 148.
        predicted += std::int64_t(signedNibble) * delta;
        const int sample = int(std::clamp<std::int64_t>(predicted, -32768, 32767));
        sample2 = sample1;
        sample1 = sample;
        // E.g. nibble 7 with delta 16 gives 614 * 16 / 256 = 38. Without the floor of 16, a step
        // that reached zero would stay at zero.
        delta = std::clamp((Adaptation[nibble] * delta) / 256, 16, MaxDelta);
        return std::int16_t(sample);
    }
};

bool DecodeAdpcmBlock(const Format &format, const std::uint8_t *p, std::size_t size, std::size_t framesWanted,
                      DecodedWave &wave)
{
    const int channels = format.channels;
    // Per channel there is a predictor index (1 byte) and delta, sample1 and sample2 (2 bytes
    // each), stored field by field across the channels: 7 bytes in mono, 14 in stereo.
    const std::size_t header = std::size_t(7 * channels);
    if (size < header)
        return false;
    // Two slots are enough because Supported allows at most two channels.
    std::array<AdpcmState, 2> states;
    for (int c = 0; c < channels; ++c) {
        const std::size_t index = p[c];
        // A predictor index outside the format's table fails the block, and DecodeAdpcm stops
        // there.
        if (index >= format.coefficients.size())
            return false;
        states[c].coefficient1 = format.coefficients[index][0];
        states[c].coefficient2 = format.coefficients[index][1];
        states[c].delta = S16(p + channels + 2 * c);
        states[c].sample1 = S16(p + 3 * channels + 2 * c);
        states[c].sample2 = S16(p + 5 * channels + 2 * c);
    }
    // framesWanted caps the output, so with a fact count the last block adds no frames beyond it.
    std::size_t frames = 0;
    // The block header carries the first two frames, older one first.
    for (int c = 0; c < channels && frames < framesWanted; ++c)
        wave.samples.push_back(std::int16_t(states[c].sample2));
    if (framesWanted > 0)
        ++frames;
    for (int c = 0; c < channels && frames < framesWanted; ++c)
        wave.samples.push_back(std::int16_t(states[c].sample1));
    if (framesWanted > 1)
        ++frames;
    // Then nibbles, high one first; in stereo the high nibble is the left channel.
    int channel = 0;
    for (std::size_t i = header; i < size && frames < framesWanted; ++i) {
        // Each byte holds two samples; e.g. 0x3A gives nibble 3 and then nibble 10, which means
        // -6.
        for (const int nibble : {p[i] >> 4, p[i] & 0x0F}) {
            wave.samples.push_back(states[channel].Next(nibble));
            if (++channel == channels) {
                channel = 0;
                // The break leaves only the inner loop; the outer loop ends on its own frames
                // test.
                if (++frames == framesWanted)
                    break;
            }
        }
    }
    // Keep whole frames only.
    wave.samples.resize(wave.samples.size() - wave.samples.size() % std::size_t(channels));
    return true;
}

void DecodeAdpcm(const Format &format, const std::uint8_t *p, std::size_t size, std::optional<std::uint32_t> totalFrames,
                 DecodedWave &wave)
{
    const std::size_t blockAlign = std::size_t(format.blockAlign);
    // Without a fact chunk there is no cap, and every block is decoded in full.
    std::size_t remaining = totalFrames ? *totalFrames : std::size_t(-1);
    for (std::size_t offset = 0; offset < size && remaining > 0; offset += blockAlign) {
        // The last block may be shorter than blockAlign; it is decoded as far as its bytes go.
        const std::size_t length = std::min(blockAlign, size - offset);
        const std::size_t wanted = std::min<std::size_t>(std::size_t(format.samplesPerBlock), remaining);
        const std::size_t before = wave.frames();
        if (!DecodeAdpcmBlock(format, p + offset, length, wanted, wave))
            break;
        // Counts what the block really produced, so a short block does not use up the remaining
        // count as if it were full; the min keeps the unsigned count from wrapping.
        remaining -= std::min(remaining, wave.frames() - before);
    }
}

bool Supported(const Format &format)
{
    // One or two channels keep the ADPCM state array and the frame trimming in bounds; rates
    // outside 1000..192000 Hz are refused.
    if (format.channels < 1 || format.channels > 2 || format.sampleRate < 1000 || format.sampleRate > 192000)
        return false;
    if (format.tag == FormatPcm)
        return format.bitsPerSample == 8 || format.bitsPerSample == 16;
    if (format.tag == FormatMsAdpcm) {
        const int header = 7 * format.channels;
        // blockAlign greater than the header means every full block has nibble bytes after its
        // header.
        return format.bitsPerSample == 4 && format.blockAlign > header && !format.coefficients.empty() &&
               format.samplesPerBlock >= 2 &&
               // The nibbles of a block must hold the frames it promises.
               std::size_t(format.samplesPerBlock - 2) * std::size_t(format.channels) <=
                   std::size_t(format.blockAlign - header) * 2;
    }
    return false;
}

} // namespace

int DecodedWave::durationMs() const
{
    if (sampleRate <= 0)
        return 0;
    // Rounded up: 1 frame at 44100 Hz counts as 1 ms, while 44100 frames give exactly 1000 ms.
    return int((std::uint64_t(frames()) * 1000 + std::uint64_t(sampleRate) - 1) / std::uint64_t(sampleRate));
}

std::optional<DecodedWave> DecodeWave(const std::uint8_t *data, std::size_t size, std::string *error)
{
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
        return Fail(error, "not a RIFF WAVE image");
    Format format;
    bool haveFormat = false;
    const std::uint8_t *payload = nullptr;
    std::size_t payloadSize = 0;
    std::optional<std::uint32_t> factFrames;
    std::size_t offset = 12;
    // A chunk header takes 8 bytes; a trailing fragment shorter than that ends the walk.
    while (offset + 8 <= size) {
        const std::uint8_t *chunk = data + offset;
        const std::size_t length = U32(chunk + 4);
        // A length past the end of the image is cut down to the bytes present; the loop test
        // offset + 8 <= size keeps the subtraction from wrapping.
        const std::size_t available = std::min(length, size - offset - 8);
        // A repeated "fmt " or "data" chunk replaces the earlier one.
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (!ReadFormat(chunk + 8, available, format))
                return Fail(error, "damaged format chunk");
            haveFormat = true;
        } else if (std::memcmp(chunk, "fact", 4) == 0 && available >= 4) {
            // Only the first 4 bytes are read; they are taken as the frame count that caps ADPCM
            // decoding.
            factFrames = U32(chunk + 8);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // A data chunk cut short by the end of the image plays what is there.
            payload = chunk + 8;
            payloadSize = available;
        }
        // A length larger than the whole image cannot be followed to a next chunk, so the walk
        // stops here.
        if (length > size)
            break;
        // Chunks are padded to an even length: a 3-byte chunk at offset 12 moves the walk to 12 +
        // 8 + 3 + 1 = 24.
        offset += 8 + length + (length & 1);
    }
    if (!haveFormat)
        return Fail(error, "no format chunk");
    // Checked before the data test, so an unsupported format is reported as such even when the
    // data chunk is also missing.
    if (!Supported(format))
        return Fail(error, "unsupported wave format");
    if (!payload)
        return Fail(error, "no data chunk");
    DecodedWave wave;
    wave.channels = format.channels;
    wave.sampleRate = format.sampleRate;
    if (format.tag == FormatPcm)
        DecodePcm(format, payload, payloadSize, wave);
    else
        DecodeAdpcm(format, payload, payloadSize, factFrames, wave);
    return wave;
}

std::optional<DecodedWave> DecodeWave(const std::vector<std::uint8_t> &bytes, std::string *error)
{
    return DecodeWave(bytes.data(), bytes.size(), error);
}

} // namespace halvane::sound
