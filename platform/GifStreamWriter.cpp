/*
 * Writes an animated GIF through giflib, which hands every byte to WriteBytes, which writes it
 * into the QFile. open writes the screen header and the looping extension, addFrame gives each
 * frame its own palette, delay and rows, and close finishes the file. abandon frees the giflib
 * state and deletes a partial file. fail keeps only the first error.
 */
#include "GifStreamWriter.h"

#include <gif_lib.h>

#include <vector>

namespace halvane {

namespace {

QString GifError(int code)
{
    const char *text = GifErrorString(code);
    return text ? QString::fromLatin1(text) : QStringLiteral("GIF error %1").arg(code);
}

} // namespace

GifStreamWriter::~GifStreamWriter()
{
    abandon();
}

int GifStreamWriter::WriteBytes(GifFileType *gif, const unsigned char *bytes, int length)
{
    auto *file = static_cast<QFile *>(gif->UserData);
    const qint64 written = file->write(reinterpret_cast<const char *>(bytes), length);
    // A short write returns 0 instead of the partial count, so giflib sees fewer bytes than it
    // asked for.
    return written == length ? length : 0;
}

bool GifStreamWriter::fail(const QString &why)
{
    // Later failures during cleanup keep the first message, and a file error wins over the given
    // text.
    if (m_error.isEmpty())
        m_error = m_file.error() != QFileDevice::NoError ? m_file.errorString() : why;
    return false;
}

bool GifStreamWriter::open(const QString &path, const QSize &size)
{
    // A file still open from an earlier use is closed and deleted before the new one starts.
    abandon();
    m_error.clear();
    m_size = size;
    m_file.setFileName(path);
    if (size.isEmpty())
        return fail(QStringLiteral("empty picture"));
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fail(m_file.errorString());
    int error = 0;
    m_gif = EGifOpen(&m_file, &GifStreamWriter::WriteBytes, &error);
    if (!m_gif) {
        m_file.close();
        // The file that was just truncated is removed, so a failed open leaves no empty file
        // behind.
        m_file.remove();
        return fail(GifError(error));
    }
    EGifSetGifVersion(m_gif, true);
    static const unsigned char netscape[] = "NETSCAPE2.0";
    static const unsigned char loop[] = {1, 0, 0};
    // There is no global colour map, so every frame must bring its own. The flush shows a full
    // disk here and not only at the first frame.
    const bool ok = EGifPutScreenDesc(m_gif, size.width(), size.height(), 8, 0, nullptr) == GIF_OK
        && EGifPutExtensionLeader(m_gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK
        && EGifPutExtensionBlock(m_gif, 11, netscape) == GIF_OK && EGifPutExtensionBlock(m_gif, 3, loop) == GIF_OK
        && EGifPutExtensionTrailer(m_gif) == GIF_OK && m_file.flush();
    if (!ok) {
        // The message is read before abandon, because abandon frees m_gif.
        const QString why = GifError(m_gif->Error);
        abandon();
        return fail(why);
    }
    return true;
}

bool GifStreamWriter::addFrame(const QImage &frame, int delayMs)
{
    if (!m_gif)
        return fail(QStringLiteral("not open"));
    // A frame of another size is stretched to the open size, not rejected.
    const QImage rgb = frame.convertToFormat(QImage::Format_RGB888).scaled(m_size);
    const int w = m_size.width(), h = m_size.height();
    const size_t pixels = size_t(w) * size_t(h);
    std::vector<GifByteType> red(pixels), green(pixels), blue(pixels), indexes(pixels);
    for (int y = 0; y < h; ++y) {
        // Rows are read through constScanLine because RGB888 rows may be padded.
        const uchar *line = rgb.constScanLine(y);
        for (int x = 0; x < w; ++x) {
            const size_t i = size_t(y) * size_t(w) + size_t(x);
            red[i] = line[3 * x];
            green[i] = line[3 * x + 1];
            blue[i] = line[3 * x + 2];
        }
    }
    int colours = 256;
    std::vector<GifColorType> palette(256);
    // colours goes in as the limit and comes back as the count used. The map is built with 256
    // entries either way.
    if (GifQuantizeBuffer(unsigned(w), unsigned(h), &colours, red.data(), green.data(), blue.data(), indexes.data(),
                          palette.data()) != GIF_OK)
        return fail(QStringLiteral("cannot reduce the colours"));
    ColorMapObject *map = GifMakeMapObject(256, palette.data());
    GraphicsControlBlock gcb{};
    gcb.DisposalMode = DISPOSE_DO_NOT;
    // Rounded to hundredths: 40 ms gives 4. 4 ms or a negative delay gives at least 1.
    gcb.DelayTime = std::max(1, (delayMs + 5) / 10);
    gcb.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    EGifGCBToExtension(&gcb, extension);
    bool ok = EGifPutExtension(m_gif, GRAPHICS_EXT_FUNC_CODE, 4, extension) == GIF_OK
        && EGifPutImageDesc(m_gif, 0, 0, w, h, false, map) == GIF_OK;
    for (int y = 0; ok && y < h; ++y)
        ok = EGifPutLine(m_gif, indexes.data() + size_t(y) * size_t(w), w) == GIF_OK;
    GifFreeMapObject(map);
    // Each frame reaches the disk before the next is captured.
    if (ok && !m_file.flush())
        ok = false;
    // A failed frame leaves the writer open; close or abandon then decides the file's fate.
    return ok ? true : fail(GifError(m_gif->Error));
}

bool GifStreamWriter::close()
{
    if (!m_gif)
        return fail(QStringLiteral("not open"));
    int error = 0;
    // The trailer is written by the close, which frees the giflib state.
    const bool ok = EGifCloseFile(m_gif, &error) == GIF_OK;
    m_gif = nullptr;
    // Flushing before closing lets a late write error show in the check below.
    const bool flushed = m_file.flush();
    m_file.close();
    if (!ok || !flushed || m_file.error() != QFileDevice::NoError) {
        m_file.remove();
        // The giflib message is used when its close failed, otherwise the file's.
        return fail(ok ? m_file.errorString() : GifError(error));
    }
    return true;
}

void GifStreamWriter::abandon()
{
    // Does nothing when neither is open. A file already finished by close is closed, so the
    // destructor does not delete it.
    if (m_gif) {
        int error = 0;
        EGifCloseFile(m_gif, &error);
        m_gif = nullptr;
    }
    if (m_file.isOpen()) {
        m_file.close();
        m_file.remove();
    }
}

} // namespace halvane
