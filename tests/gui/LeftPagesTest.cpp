// A page the player leaves gives its settings' controls back and makes them
// again when it shows; a code editor stands as a light view until it is
// first used. Nothing the player did on a page may be lost on the way.
// The pages of this window are made when first shown, as at a real start.
#include "CodeEditor.h"
#include "CodeEditorView.h"
#include "WindowFixture.h"

#include <QAccessible>
#include <QAction>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

using namespace brackwell;
using namespace brackwell::gui;
using namespace brackwell::gui::test;

namespace {

// Turns to the last tab (the window's own preview), which leaves every
// settings page.
void leaveEveryPage(TestWindow& t)
{
    t.window->tabs()->setCurrentIndex(t.window->tabs()->count() - 1);
    QCoreApplication::processEvents();
}

// Each caption of a panel with the control it names.
QStringList captionsOf(QWidget* panel)
{
    QStringList out;
    for (auto* label : panel->findChildren<QLabel*>())
        if (label->buddy())
            out << label->text() + QStringLiteral(" names ") + label->buddy()->objectName();
    out.sort();
    return out;
}

// Turns the page controls to the page that holds `w`, as clicking their tabs
// would.
void showPageOf(QWidget* w)
{
    QList<std::pair<QTabWidget*, QWidget*>> turns;
    for (QWidget* p = w; p && p->parentWidget(); p = p->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(p->parentWidget()->parentWidget()); tabs && tabs->indexOf(p) >= 0)
            turns.prepend({tabs, p});
    for (const auto& [tabs, page] : turns)
        tabs->setCurrentWidget(page);
    QCoreApplication::processEvents();
}

QWidget* pageHolderOf(TestWindow& t, const char* setting)
{
    const Place& place = t.window->project().store().find(setting)->def().place;
    return t.window->findChild<QWidget*>(QString::fromStdString(place.page.empty() ? place.tab : place.page));
}

QWheelEvent wheelDown(QWidget* over)
{
    const QPointF at(over->width() / 2.0, over->height() / 2.0);
    return QWheelEvent(at, over->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
}

} // namespace

class LeftPagesTest : public QObject {
    Q_OBJECT

private slots:
    // The field and its caption, the scroll position, what the store learned
    // meanwhile: all as the player left it.
    void aPageShownAgainIsAsItWasLeft()
    {
        TestWindow t({}, false);
        MainWindow& w = *t.window;
        Store& store = w.project().store();
        auto* field = qobject_cast<QLineEdit*>(w.goToSetting("edtMax_var2"));
        QVERIFY(field);
        QTest::keyClicks(field, QStringLiteral("77"));
        const QStringList captions = captionsOf(field->parentWidget());
        QVERIFY(captions.size() > 1);
        QScrollArea* area = scrollAreaAround(field);
        QTRY_VERIFY(area->verticalScrollBar()->maximum() > 0);
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum() / 2);
        const int scrolled = area->verticalScrollBar()->value();
        leaveEveryPage(t);
        showPageOf(area);
        QCOMPARE(area->verticalScrollBar()->value(), scrolled);

        leaveEveryPage(t);
        QVERIFY(!w.controls().control("edtMax_var2"));
        QVERIFY(!t.find<QLineEdit>("edtMax_var2"));
        const std::string typed = store.text("edtMax_var2");
        QVERIFY(typed.find("77") != std::string::npos);
        store.setText("edtMax_var2", "12");

        field = qobject_cast<QLineEdit*>(w.goToSetting("edtMax_var2"));
        QVERIFY(field && field->isVisible());
        QCOMPARE(field->text(), QStringLiteral("12"));
        QCOMPARE(captionsOf(field->parentWidget()), captions);

        // back to where the page was scrolled, when turned to by its tab
        QCoreApplication::processEvents();  // the page laid out
        area->verticalScrollBar()->setValue(scrolled);
        leaveEveryPage(t);
        showPageOf(area);
        QVERIFY(w.controls().control("edtMax_var2"));
        QCOMPARE(area->verticalScrollBar()->value(), scrolled);
    }

    // Settings shown or hidden while their page was away show so when it
    // comes back, as do those hidden before it was left; the window's own
    // widgets on the page stay, and follow too.
    void showingASettingOfALeftPageHoldsWhenItComesBack()
    {
        TestWindow t({}, false);
        MainWindow& w = *t.window;
        QVERIFY(w.goToSetting("led_OptM56"));
        QVERIFY(t.find<QLineEdit>("edtOptM56")->isHidden());
        const QPointer<QWidget> optionEditor = t.find<QWidget>("panOptionsM56");
        QVERIFY(optionEditor && optionEditor->isHidden());
        leaveEveryPage(t);
        QVERIFY(w.goToSetting("led_OptM56"));
        QVERIFY(t.find<QLineEdit>("edtOptM56")->isHidden());

        leaveEveryPage(t);
        QVERIFY(!t.find<QLineEdit>("edtOptM56"));
        w.project().store().click("led_OptM56");
        QVERIFY(w.goToSetting("led_OptM56"));
        QVERIFY(!t.find<QLineEdit>("edtOptM56")->isHidden());
        QVERIFY(optionEditor && !optionEditor->isHidden());
        QCOMPARE(t.find<QWidget>("panOptionsM56"), optionEditor.data());
    }

    // What is typed in an editor is in the store at once, and leaving the
    // page ends its step: the window's undo takes it back whole.
    void anEditorLeftWithItsPageKeepsItsTextAsOneStep()
    {
        TestWindow t({}, false);
        MainWindow& w = *t.window;
        Store& store = w.project().store();
        auto* editor = qobject_cast<CodeEditor*>(w.goToSetting("smUserMOD1_Main"));
        QVERIFY(editor);
        QTest::keyClicks(editor, QStringLiteral("ab"));
        leaveEveryPage(t);
        QVERIFY(!w.controls().control("smUserMOD1_Main"));
        QCOMPARE(store.lines("smUserMOD1_Main").front(), "ab");
        w.findChild<QAction*>(QStringLiteral("actionUndo"))->trigger();
        QVERIFY(store.lines("smUserMOD1_Main").empty());
    }

    // "Go to" of a finding opens the editor on its page, made again, at the
    // finding's line.
    void aFindingGoesToAnEditorOfALeftPage()
    {
        TestWindow t({}, false);
        MainWindow& w = *t.window;
        w.project().store().click("ledRCode_56");
        w.project().store().setItems("smUserMOD1_Main", {"set_val(PS4_R2, 0);", "nobody_declared_me = 1;"});
        QVERIFY(w.goToSetting("smUserMOD1_Main"));
        leaveEveryPage(t);
        t.findings->answer = {FindingsAnswer::GoTo, 0};
        QVERIFY(!w.generate());
        QCOMPARE(t.findings->asked.size(), size_t{1});
        auto* editor = t.find<CodeEditor>("smUserMOD1_Main");
        QVERIFY(editor && editor->isVisible());
        QCOMPARE(w.focusWidget(), static_cast<QWidget*>(editor));
        int line = 0, index = 0;
        editor->getCursorPosition(&line, &index);
        QCOMPARE(line, 1);
    }

    // Until it is used, an editor is a view of the store's lines; focus, a
    // click, its pop-up menu and the wheel over text longer than it shows
    // bring the editor in its place, with the window's pop-up menu. The wheel over text that
    // all shows leaves the view as it is.
    void anEditorComesInWhenFirstUsed_data()
    {
        QTest::addColumn<QString>("use");
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("editor");
        QTest::newRow("focus") << "focus" << 1 << true;
        QTest::newRow("click on the third line") << "click" << 3 << true;
        QTest::newRow("menu") << "menu" << 1 << true;
        QTest::newRow("wheel over long text") << "wheel" << 200 << true;
        QTest::newRow("wheel over short text") << "wheel" << 1 << false;
    }

    void anEditorComesInWhenFirstUsed()
    {
        QFETCH(QString, use);
        QFETCH(int, lines);
        QFETCH(bool, editor);
        TestWindow t({}, false);
        MainWindow& w = *t.window;
        Store& store = w.project().store();
        std::vector<std::string> text(static_cast<size_t>(lines), "define MY_FIRE = PS4_R2;");
        store.setItems("SyMemoCustomScript", text);
        showPageOf(pageHolderOf(t, "SyMemoCustomScript"));
        auto* view = qobject_cast<CodeEditorView*>(w.controls().control("SyMemoCustomScript"));
        QVERIFY(view);
        QVERIFY(!t.find<CodeEditor>("SyMemoCustomScript"));
        QCOMPARE(view->lines().size(), lines);
        QCOMPARE(view->lines().front(), QStringLiteral("define MY_FIRE = PS4_R2;"));
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(view);
        QVERIFY(read && read->role() == QAccessible::EditableText);
        QVERIFY(!read->text(QAccessible::Name).isEmpty());
        const QRect place = view->geometry();

        if (use == "focus") {
            view->setFocus(Qt::TabFocusReason);
        } else if (use == "click") {
            const int lineHeight = view->fontMetrics().height();
            const QPoint third(view->width() - 10, view->contentsRect().top() + lineHeight * 5 / 2);
            QTest::mouseClick(view, Qt::LeftButton, {}, third);
        } else if (use == "menu") {
            const QPoint at(view->width() / 2, 10);
            QContextMenuEvent menu(QContextMenuEvent::Mouse, at, view->mapToGlobal(at));
            QCoreApplication::sendEvent(view, &menu);
        } else {
            QWheelEvent wheel = wheelDown(view);
            QCoreApplication::sendEvent(view, &wheel);
        }
        auto* real = t.find<CodeEditor>("SyMemoCustomScript");
        if (!editor) {
            QVERIFY(!real);
            QCOMPARE(w.controls().control("SyMemoCustomScript"), static_cast<QWidget*>(view));
            return;
        }
        QVERIFY(real);
        QCOMPARE(w.controls().control("SyMemoCustomScript"), static_cast<QWidget*>(real));
        QCOMPARE(real->lines().size(), lines);
        QCOMPARE(real->geometry(), place);
        QVERIFY(real->isVisible());
        if (use == "focus" || use == "click")
            QCOMPARE(w.focusWidget(), static_cast<QWidget*>(real));
        if (use == "click") {
            int line = 0, index = 0;
            real->getCursorPosition(&line, &index);
            QCOMPARE(line, 2);  // where the click was
        }
        auto* menu = real->findChild<QMenu*>(QStringLiteral("pupAddScript"));
        QVERIFY(menu);
        QCOMPARE(menu->isVisible(), use == "menu");  // the menu asked for comes up
        menu->hide();
        QTRY_VERIFY(!t.find<CodeEditorView>("SyMemoCustomScript"));
        real->setText(QStringLiteral("x"));
        QCOMPARE(store.lines("SyMemoCustomScript"), std::vector<std::string>{"x"});
    }
};

QTEST_MAIN(LeftPagesTest)
#include "LeftPagesTest.moc"
