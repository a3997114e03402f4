#pragma once
// Ends a program as soon as its window has painted its first frame, or its
// first frame as a whole window, or once it has then opened every page of its
// page controls. The start-up benchmark starts each program with one of these
// options and measures the time and memory up to that moment. Header-only, so
// that the bare Qt window it is compared with needs nothing of Brackwell.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <set>
#include <utility>

namespace brackwell::gui {

inline constexpr const char* kQuitAfterFirstFrame = "--quit-after-first-frame";
inline constexpr const char* kQuitAfterCompleteWindow = "--quit-after-complete-window";
inline constexpr const char* kQuitAfterEveryPage = "--quit-after-every-page";

inline bool optionGiven(int argc, char** argv, const char* option)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], option) == 0)
            return true;
    return false;
}

// Turns to every page of the page controls shown in `area`, and to the pages
// of the page controls on those pages, as a user clicking through them
// would; each page is painted once.
inline void openEveryPage(QWidget* area, std::set<QTabWidget*>& opened)
{
    for (QTabWidget* tabs : area->findChildren<QTabWidget*>()) {
        if (!tabs->isVisible() || !opened.insert(tabs).second)
            continue;
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            tabs->window()->repaint();
            openEveryPage(tabs->widget(i), opened);
        }
    }
}

// The whole frame is painted within the handling of the window's paint
// events; the queued exit runs right after it. Until `complete` holds, the
// window is not whole yet: the first frame is the first one painted at all,
// the whole window's the first one painted after it is complete, and every
// page is opened from that one. Nothing is torn down or saved.
class FirstFrameExit : public QObject {
public:
    enum class Until { FirstFrame, CompleteWindow, EveryPage };

    FirstFrameExit(QWidget* window, Until until, std::function<bool()> complete)
        : QObject(window), window_(window), until_(until), complete_(std::move(complete))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !queued_ && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == window_ &&
            (until_ == Until::FirstFrame || complete_())) {
            queued_ = true;
            QTimer::singleShot(0, [window = window_, everyPage = until_ == Until::EveryPage] {
                if (everyPage) {
                    std::set<QTabWidget*> opened;
                    openEveryPage(window, opened);
                }
                std::_Exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* window_;
    Until until_;
    std::function<bool()> complete_;
    bool queued_ = false;
};

// Ends the program at the moment the options ask for, if any. `complete`
// tells whether `window` is whole; a window built in one go always is.
inline void quitWhenAsked(int argc, char** argv, QWidget* window,
                          std::function<bool()> complete = [] { return true; })
{
    using Until = FirstFrameExit::Until;
    if (optionGiven(argc, argv, kQuitAfterEveryPage))
        new FirstFrameExit(window, Until::EveryPage, std::move(complete));
    else if (optionGiven(argc, argv, kQuitAfterCompleteWindow))
        new FirstFrameExit(window, Until::CompleteWindow, std::move(complete));
    else if (optionGiven(argc, argv, kQuitAfterFirstFrame))
        new FirstFrameExit(window, Until::FirstFrame, std::move(complete));
}

} // namespace brackwell::gui
