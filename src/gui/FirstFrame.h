#pragma once
// Ends a program as soon as its window has painted its first frame, or once
// it has then opened every page of its page controls. The start-up benchmark
// starts each program with one of these options and measures the time and
// memory up to that moment. Header-only, so that the bare Qt window it is
// compared with needs nothing of Brackwell.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <cstring>
#include <set>

namespace brackwell::gui {

inline constexpr const char* kQuitAfterFirstFrame = "--quit-after-first-frame";
inline constexpr const char* kQuitAfterEveryPage = "--quit-after-every-page";

inline bool optionGiven(int argc, char** argv, const char* option)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], option) == 0)
            return true;
    return false;
}

inline bool quitAfterFirstFrameAsked(int argc, char** argv) { return optionGiven(argc, argv, kQuitAfterFirstFrame); }
inline bool quitAfterEveryPageAsked(int argc, char** argv) { return optionGiven(argc, argv, kQuitAfterEveryPage); }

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

// The whole frame is painted within the handling of the window's first paint
// event; the queued exit runs right after it, after every page has been
// opened when asked. Nothing is torn down or saved.
class FirstFrameExit : public QObject {
public:
    FirstFrameExit(QWidget* window, bool everyPage) : QObject(window), window_(window), everyPage_(everyPage)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !queued_) {
            queued_ = true;
            QTimer::singleShot(0, [window = window_, everyPage = everyPage_] {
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
    bool everyPage_;
    bool queued_ = false;
};

inline void quitAfterFirstFrame(QWidget* window) { new FirstFrameExit(window, false); }
inline void quitAfterEveryPage(QWidget* window) { new FirstFrameExit(window, true); }

} // namespace brackwell::gui
