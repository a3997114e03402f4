#include "FirstFrame.h"
#include "Startup.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    brackwell::gui::WindowServices services;
    services.settings = brackwell::programSettings(brackwell::runningExecutable(argv[0]));
    const bool measured = brackwell::gui::quitAfterFirstFrameAsked(argc, argv);
    auto window = brackwell::gui::startWindow(services, [measured](brackwell::gui::MainWindow& w) {
        if (measured)
            brackwell::gui::quitAfterFirstFrame(&w);
    });
    return app.exec();
}
