// The yardstick of the start-up benchmark: a bare Qt 6 main window holding a
// tab widget, started and measured the same way as Brackwell's window.
#include "FirstFrame.h"

#include <QApplication>
#include <QMainWindow>
#include <QTabWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    auto* tabs = new QTabWidget;
    tabs->addTab(new QWidget, QStringLiteral("Tab"));
    window.setCentralWidget(tabs);
    window.resize(1384, 713);
    brackwell::gui::quitWhenAsked(argc, argv, &window);
    window.show();
    return app.exec();
}
