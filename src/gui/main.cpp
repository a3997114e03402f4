#include "MainWindow.h"
#include "SplashScreen.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);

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
