#pragma once
// Ends a program as soon as its window has painted its first frame. The
// start-up benchmark starts each program with this option and measures the
// time and memory up to that moment. Header-only, so that the bare Qt window
// it is compared with needs nothing of Brackwell.
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <cstring>

namespace brackwell::gui {

inline constexpr const char* kQuitAfterFirstFrame = "--quit-after-first-frame";

inline bool quitAfterFirstFrameAsked(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], kQuitAfterFirstFrame) == 0)
            return true;
    return false;
}

// The whole frame is painted within the handling of the window's first paint
// event; the queued exit runs right after it. Nothing is torn down or saved.
class FirstFrameExit : public QObject {
public:
    explicit FirstFrameExit(QWidget* window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !queued_) {
            queued_ = true;
            QTimer::singleShot(0, [] { std::_Exit(0); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool queued_ = false;
};

inline void quitAfterFirstFrame(QWidget* window) { new FirstFrameExit(window); }

} // namespace brackwell::gui
