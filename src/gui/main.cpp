#include "FirstFrame.h"
#include "Startup.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The desktop matches the window to its entry and icon by these names.
    QGuiApplication::setDesktopFileName(QStringLiteral("brackwell"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("brackwell")));

    brackwell::gui::WindowServices services;
    services.settings = brackwell::programSettings(brackwell::runningExecutable(argv[0]));
    const bool measured = brackwell::gui::quitAfterFirstFrameAsked(argc, argv);
    auto window = brackwell::gui::startWindow(services, [measured](brackwell::gui::MainWindow& w) {
        if (measured)
            brackwell::gui::quitAfterFirstFrame(&w);
    });
    return app.exec();
}
