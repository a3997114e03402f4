// Saves a picture of every tab and nested page of the window, for checking
// the arrangement by eye: brackwell-screenshots <folder>
#include "LeftPanel.h"
#include "MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QThread>

#include <cstdio>

namespace {

void settle()
{
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QThread::msleep(20);
    }
}

QString fileName(int tab, int page)
{
    return page < 0 ? QStringLiteral("tab%1.png").arg(tab + 1, 2, 10, QLatin1Char('0'))
                    : QStringLiteral("tab%1-page%2.png").arg(tab + 1, 2, 10, QLatin1Char('0')).arg(page + 1, 2, 10, QLatin1Char('0'));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <folder> [mods] [picture] [script]\n", argv[0]);
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(argv[1]));
    dir.mkpath(QStringLiteral("."));
    brackwell::gui::MainWindow window;
    window.show();
    // Further arguments set the window up first: "mods" shows the MODS panel
    // with three mods chosen, "picture" shows the title picture, "script"
    // puts a sample into the existing-script editor.
    for (int i = 2; i < argc; ++i) {
        const QString what = QString::fromLocal8Bit(argv[i]);
        if (what == QLatin1String("mods")) {
            window.leftPanel().toggleModsPanel();
            for (const char* name : {"ledRCode_1", "ledRCode_8", "ledRCode_11"})
                window.project().store().click(name);
        } else if (what == QLatin1String("script")) {
            window.project().store().setItems(
                "SyMemoCustomScript",
                {"define FIRE = PS4_R2; // the trigger", "int hold_time = 0x1F;", "/* a block", "   comment */",
                 "main {", "    if(get_val(FIRE) && hold_time > 1.5) combo_run(RF_cmb);", "    print(2, 3, \"text\", 'c');",
                 "}", "#pragma test"});
        } else if (what == QLatin1String("picture")) {
            window.project().store().click("led_UsePicTitle");
        }
    }
    settle();
    QTabWidget* tabs = window.tabs();
    for (int t = 0; t < tabs->count(); ++t) {
        tabs->setCurrentIndex(t);
        settle();
        auto* nested = tabs->widget(t)->findChild<QTabWidget*>();
        if (!nested) {
            window.grab().save(dir.filePath(fileName(t, -1)));
            continue;
        }
        for (int p = 0; p < nested->count(); ++p) {
            nested->setCurrentIndex(p);
            settle();
            window.grab().save(dir.filePath(fileName(t, p)));
        }
    }
    return 0;
}
