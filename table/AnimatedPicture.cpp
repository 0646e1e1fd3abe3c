/*
 * Shows a GIF resource in a centered, scaled label. The GIF is looked up first in the resource
 * registry, then in the decor pack. setGif loads it and must succeed before start has any effect.
 * start either plays the GIF, looping or pausing at a last frame, or shows it standing on one
 * frame. clear drops the movie so that the other methods act as with no picture.
 */
#include "AnimatedPicture.h"

#include "platform/PackNames.h"
#include "platform/ResourcePack.h"
#include "platform/ResourceRegistry.h"

#include <QBuffer>
#include <QMovie>

namespace halvane {

AnimatedPicture::AnimatedPicture(QWidget *parent) : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
    setScaledContents(true);
}

bool AnimatedPicture::setGif(const QString &name)
{
    // Clearing first stops and releases any earlier movie before m_bytes is replaced.
    clear();
    m_bytes = ResourceRegistry::instance().data(ResourceType::Gif, name);
    // The purple look's animations ("GifA" .. "GifG") live in the decor pack.
    if (m_bytes.isEmpty()) {
        const PeResources pack = OpenPack(QString::fromLatin1(PackFile::Decor));
        if (pack.isValid())
            m_bytes = pack.data(ResourceType::Gif, name);
    }
    if (m_bytes.isEmpty())
        return false;
    // The buffer reads the member m_bytes itself, so the GIF bytes live as long as the picture
    // does.
    auto *buffer = new QBuffer(&m_bytes, this);
    m_movie = new QMovie(buffer, QByteArray(), this);
    if (!m_movie->isValid()) {
        clear();
        return false;
    }
    setMovie(m_movie);
    // Without looping, the movie pauses when it reaches lastFrame. A negative lastFrame never
    // pauses it. Worked: lastFrame 5 pauses on frame 5.
    connect(m_movie, &QMovie::frameChanged, this, [this](int frame) {
        if (!m_loop && m_lastFrame >= 0 && frame >= m_lastFrame)
            m_movie->setPaused(true);
    });
    return true;
}

void AnimatedPicture::start(bool animate, bool loop, int lastFrame, int standFrame)
{
    if (!m_movie)
        return;
    m_loop = loop;
    m_lastFrame = lastFrame;
    if (animate) {
        m_movie->start();
    } else {
        // The frame is clamped to the last frame. Worked: with 10 frames, standFrame 12 shows
        // frame 9; with no known frames it shows frame 0.
        m_movie->jumpToFrame(std::min(standFrame, std::max(0, m_movie->frameCount() - 1)));
    }
}

void AnimatedPicture::clear()
{
    if (m_movie) {
        m_movie->stop();
        QLabel::clear();
        m_movie->deleteLater();
        // With m_movie null, start does nothing, currentFrame gives -1 and running gives false.
        m_movie = nullptr;
    }
}

int AnimatedPicture::currentFrame() const
{
    return m_movie ? m_movie->currentFrameNumber() : -1;
}

bool AnimatedPicture::running() const
{
    return m_movie && m_movie->state() == QMovie::Running;
}

} // namespace halvane
