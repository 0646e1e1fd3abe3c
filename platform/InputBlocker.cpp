/*
 * Blocks user input while a wait runs. A live-blocker count and one held window are kept in
 * function statics shared by all blockers. Each blocker filters every application event: it drops
 * input and swallows a Close of the held window, noting the request. When the last blocker dies, a
 * noted close is made again.
 */
#include "InputBlocker.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace halvane {

namespace {
int &BlockerCount()
{
    static int count = 0;
    return count;
}

// The held window, and whether it was asked to close during a wait.
struct HeldWindow {
    QPointer<QWidget> window;
    bool closeAsked = false;
};

HeldWindow &Held()
{
    static HeldWindow held;
    return held;
}
} // namespace

InputBlocker::InputBlocker()
{
    // The count rises even without an application instance, so Active is true although nothing is
    // filtered.
    ++BlockerCount();
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);
}

InputBlocker::~InputBlocker()
{
    // Nested blockers: only the one taking the count to 0 acts.
    if (--BlockerCount() > 0)
        return;
    // The last wait is over: a close asked for meanwhile is asked again now.
    HeldWindow &held = Held();
    // exchange clears the flag so the close is repeated once. The QPointer is null if the window
    // was destroyed. The zero timer delivers the close after this blocker stops filtering.
    if (std::exchange(held.closeAsked, false) && held.window)
        QTimer::singleShot(0, held.window.data(), &QWidget::close);
}

void InputBlocker::HoldClosesOf(QWidget *window)
{
    Held().window = window;
}

QWidget *InputBlocker::ClosesHeldFor()
{
    return Held().window.data();
}

bool InputBlocker::Active()
{
    return BlockerCount() > 0;
}

bool InputBlocker::IsUserInput(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ContextMenu:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    default:
        return false;
    }
}

bool InputBlocker::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true stops delivery, so the input is lost, not queued.
    if (IsUserInput(event))
        return true;
    HeldWindow &held = Held();
    if (event->type() == QEvent::Close && held.window && watched == held.window) {
        // The ignored event keeps the window open. The close is remembered for the destructor.
        event->ignore();
        held.closeAsked = true;
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void PauseBlocking(int ms)
{
    InputBlocker blocker;
    QEventLoop loop;
    // A negative wait is treated as 0. The blocker lives until the loop quits.
    QTimer::singleShot(std::max(0, ms), &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace halvane
