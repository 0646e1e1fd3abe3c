#pragma once
// An animated GIF written frame by frame into a file with giflib, so a long
// recording never holds more than one frame in memory. Each frame gets its
// own palette; the file loops for ever. Every write is checked: a full disk
// or a lost file fails the next call instead of leaving a broken file behind
// unnoticed.

#include <QFile>
#include <QImage>
#include <QSize>
#include <QString>

struct GifFileType;

namespace halvane {

class GifStreamWriter
{
public:
    GifStreamWriter() = default;
    ~GifStreamWriter();
    GifStreamWriter(const GifStreamWriter &) = delete;
    GifStreamWriter &operator=(const GifStreamWriter &) = delete;

    // Creates the file with the screen size of every frame.
    bool open(const QString &path, const QSize &size);
    bool isOpen() const { return m_gif != nullptr; }
    // One frame, shown for delayMs milliseconds (rounded to hundredths).
    bool addFrame(const QImage &frame, int delayMs);
    // Ends the file; false when anything failed on the way.
    bool close();
    // Closes and deletes an unfinished file.
    void abandon();
    QString errorString() const { return m_error; }
    QString path() const { return m_file.fileName(); }

private:
    static int WriteBytes(GifFileType *gif, const unsigned char *bytes, int length);
    bool fail(const QString &why);

    QFile m_file;
    GifFileType *m_gif = nullptr;
    QSize m_size;
    QString m_error;
};

} // namespace halvane
