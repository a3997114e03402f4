#include "MainWindow.h"
#include "SplashScreen.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The desktop matches the window to its entry and icon by these names.
    QGuiApplication::setDesktopFileName(QStringLiteral("brackwell"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("brackwell")));

    // The splash screen shows while the window is made and its settings read,
    // and is gone before the window takes any input.
    auto* splash = new brackwell::gui::SplashScreen;
    splash->show();
    splash->repaint();
    QApplication::processEvents();

    brackwell::gui::WindowServices services;
    services.settings = brackwell::programSettings(brackwell::runningExecutable(argv[0]));
    brackwell::gui::MainWindow window(services);
    window.loadSettings();

    splash->hide();
    delete splash;
    window.show();
    return app.exec();
}
