/*
 * Shows two animated menu pictures, each a label with its own movie. The constructor makes both
 * labels hidden, fixed in size and translucent, and ties each to its movie. Load reads both movies
 * from the pack and remembers which ones read. Show places each loaded picture at its scaled spot
 * and either animates it or holds a still frame, following the settings; it hides any picture that
 * did not load. Hide stops both movies and hides both labels.
 */
#include "MenuGifPictures.h"

#include "PackPictures.h"
#include "ScaleState.h"

#include "settings/Settings.h"

namespace halvane {

namespace {
int GifX(int x)
{
    const double sx = CurrentScale().scaleX;
    // Scales x, then adds half of the width that a Width-wide picture gains at this scale, so the
    // picture stays centred on its unscaled place. For example, with sx 1.5 and x 7, 10.5 rounds
    // to even as 10, and a quarter of Width is added to it.
    return RoundHalfEven(x * sx) + RoundHalfEven((sx - 1) * MenuGifPictures::Width / 2.0);
}

int GifY()
{
    const double sy = CurrentScale().scaleY;
    // Both pictures share row 290, which is centred the same way by Height.
    return RoundHalfEven(290 * sy) + RoundHalfEven((sy - 1) * MenuGifPictures::Height / 2.0);
}
} // namespace

QPoint MenuGifPictures::FirstPos()
{
    return QPoint(GifX(7), GifY());
}

QPoint MenuGifPictures::SecondPos()
{
    return QPoint(GifX(592), GifY());
}

MenuGifPictures::MenuGifPictures(QWidget *window) : m_label1(window), m_label2(window)
{
    m_label1.setObjectName(QStringLiteral("RxGIFAn1"));
    m_label2.setObjectName(QStringLiteral("RxGIFAn2"));
    for (QLabel *label : {&m_label1, &m_label2}) {
        label->setFixedSize(Width, Height);
        label->setAttribute(Qt::WA_TranslucentBackground);
        label->hide();
    }
    m_label1.setMovie(&m_movie1);
    m_label2.setMovie(&m_movie2);
}

bool MenuGifPictures::Load()
{
    m_loaded1 = LoadPackGif(QStringLiteral("GifMenu1"), QString(), m_movie1);
    m_loaded2 = LoadPackGif(QStringLiteral("GifMenu2"), QString(), m_movie2);
    return m_loaded1 && m_loaded2;
}

void MenuGifPictures::Show()
{
    const bool animate = CurrentSettings().GifAnimation;
    // With animation off, the label shows frame stillFrame, and frame 0 when the movie has no such
    // frame (jumpToFrame returns false). The first picture holds frame 0 and the second holds
    // frame 1.
    auto show = [animate](QLabel &label, QMovie &movie, bool loaded, QPoint at, int stillFrame) {
        if (!loaded) {
            label.hide();
            return;
        }
        label.move(at);
        // The movie is stopped first, so each Show restarts it from frame 0 or sets the still
        // frame afresh.
        movie.stop();
        if (animate) {
            movie.jumpToFrame(0);
            movie.start();
        } else if (!movie.jumpToFrame(stillFrame)) {
            movie.jumpToFrame(0);
        }
        label.show();
        // Raised so the picture lies over the menu's other widgets.
        label.raise();
    };
    show(m_label1, m_movie1, m_loaded1, FirstPos(), 0);
    show(m_label2, m_movie2, m_loaded2, SecondPos(), 1);
}

void MenuGifPictures::Hide()
{
    m_movie1.stop();
    m_movie2.stop();
    m_label1.hide();
    m_label2.hide();
}

} // namespace halvane
