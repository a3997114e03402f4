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
};

QTEST_MAIN(PreviewTest)
#include "PreviewTest.moc"
