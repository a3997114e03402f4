// The window on screens of any size and scale: never larger than the free
// area, its place kept between starts and brought back onto the screen, and
// a Preview page that shows its key map on a small screen.
#include "LeftPanel.h"
#include "PreviewPage.h"
#include "WindowFixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace brackwell;
using namespace brackwell::gui;
using namespace brackwell::gui::test;

namespace {

QRect freeArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

QString describe(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4 in %5x%6")
        .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).arg(freeArea().width()).arg(freeArea().height());
}

void settle()
{
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QTest::qWait(10);
    }
}

} // namespace

class ScreenTest : public QObject {
    Q_OBJECT

private slots:
    void theWindowsOwnSizeDoesNotFit()
    {
        QVERIFY(freeArea().width() < 1384);
        QVERIFY(freeArea().height() < 713 + 30);
    }

    void theWindowOpensWithinTheScreen()
    {
        TestWindow t;
        settle();
        QVERIFY2(freeArea().contains(t.window->frameGeometry()), qPrintable(describe(t.window->frameGeometry())));
        // too tall for the free area, it stands at its top, frame and all
        QCOMPARE(t.window->frameGeometry().top(), freeArea().top());
        t.window->leftPanel().toggleModsPanel();  // the selected mods' panel does not push it out either
        settle();
        QVERIFY2(freeArea().contains(t.window->frameGeometry()), qPrintable(describe(t.window->frameGeometry())));
    }

    // A place kept from a larger screen, or a screen no longer there, is
    // brought back within this one.
    void aKeptPlaceComesBackOntoTheScreen()
    {
        QTemporaryDir dir;
        QFile choices(dir.filePath(QStringLiteral("brackwell_Choices.txt")));
        QVERIFY(choices.open(QIODevice::WriteOnly));
        choices.write("[Values]\r\nWindowPlace=3000 2000 1900 1300\r\n");
        choices.close();
        TestWindow t(settingsAt(dir.filePath(QStringLiteral("brackwell.ini")).toStdString()));
        t.window->loadSettings();
        settle();
        QVERIFY(freeArea().contains(t.window->frameGeometry()));
    }

    // A place kept as low on the screen as the window was, frame and all: it
    // comes back as it was, not lower by the frame's height.
    void aKeptPlaceAtTheFootOfTheScreenComesBackWhole()
    {
        QTemporaryDir dir;
        const SettingsLocation where = settingsAt(dir.filePath(QStringLiteral("brackwell.ini")).toStdString());
        QRect kept;
        {
            TestWindow t(where);
            t.window->loadSettings();
            settle();
            t.window->move(t.window->x(), freeArea().bottom() - t.window->frameGeometry().height() + 1);
            settle();
            QVERIFY(freeArea().contains(t.window->frameGeometry()));
            kept = t.window->frameGeometry();
            QVERIFY(t.window->close());
        }
        TestWindow again(where);
        again.window->loadSettings();
        settle();
        QVERIFY2(freeArea().contains(again.window->frameGeometry()), qPrintable(describe(again.window->frameGeometry())));
        QCOMPARE(again.window->frameGeometry(), kept);
    }

    // The role symbols of the button layout show whole, however narrow the
    // window: the longest is "SWITCHWEAPON_BTN".
    void theButtonNamesShowWhole()
    {
        TestWindow t;
        settle();
        for (int n = 1; n <= 18; ++n) {
            auto* edit = t.window->findChild<QLineEdit*>(QStringLiteral("CurvyEdit%1").arg(n));
            QStyleOptionFrame option;
            option.initFrom(edit);
            option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
            const QRect room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
            const int textRoom = room.width() - 2 * 2;  // the field keeps two pixels either side
            QVERIFY2(edit->fontMetrics().horizontalAdvance(edit->text()) <= textRoom, qPrintable(edit->text()));
        }
    }

    void thePreviewShowsItsKeyMapOnASmallScreen()
    {
        TestWindow t({}, false);
        t.window->resize(1024, 700);
        t.window->tabs()->setCurrentIndex(t.window->tabs()->count() - 1);
        settle();
        auto* page = t.window->findChild<PreviewPage*>(QStringLiteral("PreviewPage"));
        auto* keys = page->findChild<QLabel*>(QStringLiteral("PreviewKeyMap"));
        QVERIFY(keys && keys->isVisible());
        auto* scroll = page->findChild<QScrollArea*>();
        const QRect seen(QPoint(0, 0), scroll->viewport()->size());
        const QRect map(keys->mapTo(scroll->viewport(), QPoint(0, 0)), keys->size());
        QVERIFY(seen.contains(map));
    }
};

// The free area of a laptop's screen at 150 %: 1600 by 900 pixels less a
// 40 pixel panel, 1067 by 573 for the window. With BRACKWELL_SMALL_SCREEN
// set, a 1024 by 700 screen less its 40 pixel panel, at 100 %.
int main(int argc, char** argv)
{
    const bool small = qEnvironmentVariableIsSet("BRACKWELL_SMALL_SCREEN");
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(QStringLiteral(R"({"windowFrameMargins": true, "screens": [{"name": "screen", "x": 0, "y": 0, "width": %1, "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                   .arg(small ? 1024 : 1600).arg(small ? 660 : 860).toLatin1());
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    qputenv("QT_SCALE_FACTOR", small ? "1" : "1.5");
    QApplication app(argc, argv);
    ScreenTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ScreenTest.moc"
