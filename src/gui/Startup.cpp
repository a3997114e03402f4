#include "Startup.h"

#include "SplashScreen.h"

#include <QPointer>
#include <QTimer>

namespace brackwell::gui {

std::unique_ptr<MainWindow> startWindow(WindowServices services, const std::function<void(MainWindow&)>& beforeShow)
{
    auto* splash = new SplashScreen;
    splash->showPainted();

    auto window = std::make_unique<MainWindow>(std::move(services));
    window->loadSettings();
    if (beforeShow)
        beforeShow(*window);

    QPointer<MainWindow> shown = window.get();
    splash->finish(window.get(), [splash, shown] {
        splash->deleteLater();
        if (shown)
            QTimer::singleShot(0, shown, [shown] { shown->showStartupProblems(); });
    });
    return window;
}

} // namespace brackwell::gui
