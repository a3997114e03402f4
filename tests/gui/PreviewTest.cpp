// The Preview page: the generated script runs on the simulated adapter, the
// screen answers the keyboard and the mouse, problems are listed instead.
#include "WindowFixture.h"

#include "ControllerView.h"
#include "PreviewPage.h"
#include "ScreenView.h"
#include "files/Png.h"

#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QDateTime>
#include <QSpinBox>
#include <QTabWidget>

using namespace brackwell;
using namespace brackwell::gui;
using namespace brackwell::gui::test;

class PreviewTest : public QObject {
    Q_OBJECT

    // The page with a clock the test moves by hand.
    struct Preview {
        PreviewPage* page;
        qint64 now = 0;
        explicit Preview(const TestWindow& t) : page(t.window->findChild<PreviewPage*>(QStringLiteral("PreviewPage")))
        {
            page->setClock([this] { return now; });
        }
        void advance(int ms)
        {
            for (int passed = 0; passed < ms; passed += 10) {
                now += 10;
                page->tick();
            }
        }
    };

private slots:
    void theScreenChangesWhenTheKeysOpenTheMenu()
    {
        TestWindow t;
        t.clickMod(1);
        Preview p(t);
        QVERIFY(p.page);
        p.page->runCurrentSettings();
        p.advance(100);
        const QImage title = p.page->screenView().image().copy();
        QVERIFY(title != QImage());

        // Q holds aim, Return is the menu button.
        QTest::keyPress(p.page, Qt::Key_Q);
        p.advance(50);
        QTest::keyPress(p.page, Qt::Key_Return);
        p.advance(50);
        QTest::keyRelease(p.page, Qt::Key_Return);
        QTest::keyRelease(p.page, Qt::Key_Q);
        p.advance(100);
        QCOMPARE(p.page->adapter()->variable("ModMenu"), 1);
        QVERIFY(p.page->screenView().image() != title);
    }

    void theMouseHoldsButtonsAndRightClickKeepsThemHeld()
    {
        TestWindow t;
        ControllerView& view = *t.window->findChild<PreviewPage*>(QStringLiteral("PreviewPage"))->findChild<ControllerView*>();
        view.resize(view.sizeHint());
        const QPoint cross(340, 124);  // the cross button of the picture at its own size
        constexpr int kCross = 19;
        QTest::mousePress(&view, Qt::LeftButton, {}, cross);
        QCOMPARE(view.value(kCross), 100);
        QTest::mouseRelease(&view, Qt::LeftButton, {}, cross);
        QCOMPARE(view.value(kCross), 0);
        QTest::mouseClick(&view, Qt::RightButton, {}, cross);
        QCOMPARE(view.value(kCross), 100);
        QTest::mouseClick(&view, Qt::RightButton, {}, cross);
        QCOMPARE(view.value(kCross), 0);
    }

    void generatingRunsTheScriptAndProblemsAreListedInstead()
    {
        TestWindow t;
        t.clickMod(1);
        QTest::mouseClick(t.find<QPushButton>("btn_Generate"), Qt::LeftButton);
        auto* page = t.window->findChild<PreviewPage*>(QStringLiteral("PreviewPage"));
        QVERIFY(page->adapter());

        Store& store = t.window->project().store();
        store.setOn("led_ExistingScript", true);
        store.setItems("SyMemoMainBlock", {"nobody_declared_me = 1;"});
        QTest::mouseClick(t.find<QPushButton>("btn_Generate"), Qt::LeftButton);
        QVERIFY(!page->adapter());
        const auto* problems = page->findChild<QPlainTextEdit*>(QStringLiteral("PreviewProblems"));
        QVERIFY(problems->isVisibleTo(page));
        QVERIFY(problems->toPlainText().contains(QStringLiteral("'nobody_declared_me' is not declared")));
    }

    // The console's rumble, as a game would send it: the script reads it.
    void theConsoleRumbleReachesTheScript()
    {
        TestWindow t;
        Preview p(t);
        p.page->load({"int a; int rt;", "main {", "    a = get_rumble(RUMBLE_A);", "    rt = get_rumble(RUMBLE_RT);", "}"});
        auto* motorA = p.page->findChild<QSpinBox*>(QStringLiteral("PreviewConsoleRumbleA"));
        auto* motorRT = p.page->findChild<QSpinBox*>(QStringLiteral("PreviewConsoleRumbleRT"));
        QVERIFY(motorA && motorRT);
        QCOMPARE(motorA->accessibleName(), QStringLiteral("Console rumble A"));
        motorA->setValue(70);
        motorRT->setValue(25);
        p.advance(30);
        QCOMPARE(p.page->adapter()->variable("a"), 70);
        QCOMPARE(p.page->adapter()->variable("rt"), 25);
        motorA->setValue(0);
        p.advance(30);
        QCOMPARE(p.page->adapter()->variable("a"), 0);
    }

    // Nothing runs while nobody can see it: a hidden page, a paused
    // preview, a script that stopped.
    void thePreviewRunsOnlyWhenItCanBeSeenAndIsNotPaused()
    {
        TestWindow t;
        auto* page = t.window->findChild<PreviewPage*>(QStringLiteral("PreviewPage"));
        t.window->tabs()->setCurrentIndex(t.window->tabs()->count() - 1);
        QTRY_VERIFY(page->isVisible());
        QVERIFY(!page->adapter() && !page->running());  // no mod selected: nothing to run
        page->load({"int n;", "main {", "    n = n + 1;", "}"});
        QVERIFY(page->running());
        auto* pause = page->findChild<QPushButton*>(QStringLiteral("btnPreviewPause"));
        QTest::mouseClick(pause, Qt::LeftButton);
        QVERIFY(page->paused() && !page->running());
        QTest::mouseClick(pause, Qt::LeftButton);
        QVERIFY(page->running());
        t.window->tabs()->setCurrentIndex(0);
        QVERIFY(!page->running());
        t.window->tabs()->setCurrentIndex(t.window->tabs()->count() - 1);
        QVERIFY(page->running());
        page->load({"main {", "    while (1) { }", "}"});  // stops in its first cycle
        const qint64 start = QDateTime::currentMSecsSinceEpoch();
        QTRY_VERIFY(!page->running());
        QVERIFY(QDateTime::currentMSecsSinceEpoch() - start < 5000);
    }

    // The core's own PNG writer, read back by Qt's reader.
    void theScreenPictureReadsAsAPng()
    {
        sim::Screen screen;
        screen.pixel(3, 2, 1);
        const std::string png = encodePng(sim::picture(screen, 4));
        const QImage image = QImage::fromData(QByteArray(png.data(), static_cast<qsizetype>(png.size())), "PNG");
        QCOMPARE(image.size(), QSize(512, 256));
        QCOMPARE(qGray(image.pixel(13, 9)), 255);
        QCOMPARE(qGray(image.pixel(16, 9)), 0);
    }

    // The preview keeps its slots as the device does: the same mods generated
    // again keep the values saved, with no word of the layout; other mods
    // start from the window's values, and the confirmation says so.
    void anotherSlotLayoutStartsFromTheWindowsValuesAndIsTold()
    {
        TestWindow t;
        Store& store = t.window->project().store();
        Preview p(t);
        const QString told = QStringLiteral("the device will start it from the values set here");
        const auto generate = [&] {
            QTest::mouseClick(t.find<QPushButton>("btn_Generate"), Qt::LeftButton);
            p.advance(20);
            return t.messages->confirmations.last().contains(told);
        };
        t.clickMod(1);
        QVERIFY(generate());
        QCOMPARE(p.page->adapter()->variable("RF_hold"), 30);

        store.setText("edt_hold", "45");
        QVERIFY(!generate());
        QCOMPARE(p.page->adapter()->variable("RF_hold"), 30);  // saved before

        t.clickMod(2);
        QVERIFY(generate());
        QCOMPARE(p.page->adapter()->variable("RF_hold"), 45);
        QVERIFY(p.page->adapter()->storage().get(64).has_value());
    }
};

QTEST_MAIN(PreviewTest)
#include "PreviewTest.moc"
