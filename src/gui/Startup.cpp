#include "Startup.h"

#include "SplashScreen.h"

#include <QTimer>

namespace brackwell::gui {

std::unique_ptr<MainWindow> startWindow(WindowServices services, const std::function<void(MainWindow&)>& beforeShow)
{
    SplashScreen splash;
    splash.showPainted();

    auto window = std::make_unique<MainWindow>(std::move(services));
    window->loadSettings();
    if (beforeShow)
        beforeShow(*window);

    splash.finish(window.get());

    MainWindow* shown = window.get();
    QTimer::singleShot(0, shown, [shown] { shown->showStartupProblems(); });
    return window;
}

} // namespace brackwell::gui
