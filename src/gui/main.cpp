#include "FirstFrame.h"
#include "PanelFrameStyle.h"
#include "Startup.h"
#include "files/FileSizeLimit.h"

#include <QApplication>
#include <QIcon>
#include <QThreadPool>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // A save past the user's file-size limit is told as a failed save; the
    // window is not ended by the system's signal.
    brackwell::reportFileSizeLimitAsError();
    // Qt fills the tall areas of a frame in slices on the global thread pool;
    // for a window of this size, waking a thread per slice costs more than
    // the fill, most of all on a busy machine, and the first frame waits for
    // them. One helper thread does all the slices.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    QApplication::setStyle(new brackwell::gui::PanelFrameStyle);
    // The desktop matches the window to its entry and icon by these names.
    QGuiApplication::setDesktopFileName(QStringLiteral("brackwell"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("brackwell")));

    brackwell::gui::WindowServices services;
    services.settings = brackwell::programSettings(brackwell::runningExecutable(argv[0]));
    auto window = brackwell::gui::startWindow(services, [argc, argv](brackwell::gui::MainWindow& w) {
        brackwell::gui::quitWhenAsked(argc, argv, &w, [&w] { return w.isComplete(); });
    });
    return app.exec();
}
