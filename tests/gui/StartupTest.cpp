// The start as the user sees it: the splash screen first, then the window,
// then one message with every problem of the start, over the window.
#include "SettingFinder.h"
#include "SplashScreen.h"
#include "Startup.h"
#include "WindowFixture.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

using namespace brackwell;
using namespace brackwell::gui;
using namespace brackwell::gui::test;

namespace {

// Records, with each message, whether the window was on the screen and the
// splash screen gone.
struct WatchedMessages : RecordedMessages {
    bool windowShown = false;
    bool splashGone = false;
    void warning(const QString& text) override
    {
        windowShown = false;
        splashGone = true;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (qobject_cast<MainWindow*>(w) && w->isVisible())
                windowShown = true;
            if (qobject_cast<SplashScreen*>(w) && w->isVisible())
                splashGone = false;
        }
        RecordedMessages::warning(text);
    }
};

SplashScreen* shownSplash()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* splash = qobject_cast<SplashScreen*>(w); splash && splash->isVisible())
            return splash;
    return nullptr;
}

} // namespace

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void missingCompanionFilesAreToldInOneMessageOverTheWindow()
    {
        // A settings file that counts the companion files, none of which is
        // there, and keeps a selected-mods file that is not there either.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile ini(dir.filePath(QStringLiteral("brackwell.ini")));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[BTN_SAVE_MODS]\r\nval_1=1\r\n[MEMO_SAVE_COUNT]\r\ncount=18\r\n");
        ini.close();

        auto messages = std::make_shared<WatchedMessages>();
        WindowServices services;
        services.messages = messages;
        services.files = std::make_shared<PreparedFiles>();
        services.settings = settingsAt(ini.fileName().toStdString());
        bool splashWhileMade = false;
        auto window = startWindow(services, [&](MainWindow&) {
            SplashScreen* splash = shownSplash();
            splashWhileMade = splash && splash->painted();
            QVERIFY(messages->warnings.isEmpty() && messages->errors.isEmpty());  // nothing told yet
        });
        QVERIFY(splashWhileMade);
        QVERIFY(window->isVisible());
        QTRY_VERIFY(!shownSplash());

        QTRY_COMPARE(messages->warnings.size(), 1);
        QVERIFY(messages->windowShown && messages->splashGone);
        QVERIFY(messages->errors.isEmpty());
        const QString text = messages->warnings.first();
        QVERIFY(text.startsWith(QStringLiteral("Brackwell started, but 31 things went wrong:")));
        QCOMPARE(text.count(QStringLiteral("brackwell_MOD1_main.txt")), 1);
        QCOMPARE(text.count(QStringLiteral("Cannot open file")), 31);
        QVERIFY(text.contains(QStringLiteral("No MOD is selected.")));
        QVERIFY(text.contains(QStringLiteral("MAIN BLOCK CODE, User MOD 56 starts empty.")));

        // They are told once.
        window->showStartupProblems();
        QCOMPARE(messages->warnings.size(), 1);
    }

    // The window shows only once made, and the splash goes only once the
    // window has painted: no unpainted window shows behind it or after it.
    // After a quick start the splash stays a moment over the window, which
    // takes no input until the splash is gone.
    void theSplashGoesOnceTheWindowHasPaintedAndDoesNotFlash()
    {
        SplashScreen splash;
        splash.showPainted();
        MainWindow window;
        QVERIFY(!window.isVisible() && splash.isVisible());
        bool closed = false;
        splash.finish(&window, [&] { closed = !splash.isVisible(); });
        QVERIFY(window.isVisible());
        QVERIFY(splash.windowPainted());
        QVERIFY(splash.isVisible());

        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QLineEdit* field = window.finder();
        field->setFocus();
        QTest::keyClicks(field, QStringLiteral("early"));
        QVERIFY(field->text().isEmpty());  // the splash still holds the keys

        QTRY_VERIFY(!splash.isVisible());
        QVERIFY(closed);
        QTest::keyClicks(field, QStringLiteral("late"));
        QCOMPARE(field->text(), QStringLiteral("late"));
    }

    // The program's start shows the window's shell under the splash and
    // builds the rest right after; the window is whole before the splash
    // goes, and what the user types meanwhile reaches no half-built window.
    void theWindowIsWholeBeforeTheSplashGoes()
    {
        WindowServices services;
        services.messages = std::make_shared<RecordedMessages>();
        auto window = startWindow(services);
        QVERIFY(window->isVisible());
        QVERIFY(shownSplash());
        QTRY_VERIFY(window->isComplete() || !shownSplash());
        QVERIFY(window->isComplete());

        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QLineEdit* field = window->finder();
        field->setFocus();
        if (shownSplash()) {  // a slow machine may have ended the splash's least time already
            QTest::keyClicks(field, QStringLiteral("early"));
            QVERIFY(field->text().isEmpty());
        }

        QTRY_VERIFY(!shownSplash());
        QTest::keyClicks(field, QStringLiteral("late"));
        QCOMPARE(field->text(), QStringLiteral("late"));
    }

    // A settings path that leads round in a loop of links is told, not
    // read as a first start.
    void aSettingsPathThatLoopsIsTold()
    {
        QTemporaryDir dir;
        QVERIFY(QFile::link(QStringLiteral("b.ini"), dir.filePath(QStringLiteral("a.ini"))));
        QVERIFY(QFile::link(QStringLiteral("a.ini"), dir.filePath(QStringLiteral("b.ini"))));
        auto messages = std::make_shared<RecordedMessages>();
        WindowServices services;
        services.messages = messages;
        services.settings = settingsAt(dir.filePath(QStringLiteral("a.ini")).toStdString());
        auto window = startWindow(services);
        QTRY_COMPARE(messages->warnings.size(), 1);
        QVERIFY(messages->warnings.first().contains(QStringLiteral("is a loop of symbolic links")));
    }

    void aCleanStartTellsNothing()
    {
        QTemporaryDir dir;
        auto messages = std::make_shared<RecordedMessages>();
        WindowServices services;
        services.messages = messages;
        services.settings = settingsAt(dir.filePath(QStringLiteral("brackwell.ini")).toStdString());
        auto window = startWindow(services);
        QTest::qWait(20);
        QVERIFY(messages->warnings.isEmpty() && messages->errors.isEmpty());
    }
};

QTEST_MAIN(StartupTest)
#include "StartupTest.moc"
