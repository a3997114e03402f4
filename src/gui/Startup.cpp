#include "Startup.h"

#include "SplashScreen.h"

#include <QPointer>
#include <QTimer>

namespace brackwell::gui {

std::unique_ptr<MainWindow> startWindow(WindowServices services, const std::function<void(MainWindow&)>& beforeShow)
{
    auto* splash = new SplashScreen;
    splash->showPainted();

    // The window's shell, placed where the settings keep it, is on the
    // screen first, under the splash; its pages and left strip are built in
    // the next turn of the events, while the splash still takes the input,
    // and the splash closes over the whole window.
    auto window = MainWindow::shell(std::move(services));
    window->loadSettings();
    if (beforeShow)
        beforeShow(*window);
    QObject::connect(window.get(), &QObject::destroyed, splash, &QObject::deleteLater);
    splash->showUnder(window.get());

    QPointer<MainWindow> shown = window.get();
    QTimer::singleShot(0, window.get(), [splash, shown] {
        shown->completeWindow();
        splash->finish(shown, [splash, shown] {
            splash->deleteLater();
            if (shown)
                QTimer::singleShot(0, shown, [shown] { shown->showStartupProblems(); });
        });
    });
    return window;
}

} // namespace brackwell::gui
