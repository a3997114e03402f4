// The flow of panels keeps the sizes it measured only until a panel changes:
// a panel that grows, or one hidden or shown again, moves the panels below it.
#include "PanelFlowLayout.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

using namespace brackwell::gui;

namespace {

QGroupBox* panel(const QString& title, QWidget* content)
{
    auto* box = new QGroupBox(title);
    (new QVBoxLayout(box))->addWidget(content);
    return box;
}

void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

} // namespace

class PanelFlowLayoutTest : public QObject {
    Q_OBJECT

private slots:
    // One column: each panel sits right under the one before it.
    void panelsBelowFollowAPanelThatChanges()
    {
        QWidget page;
        auto* flow = new PanelFlowLayout(&page);
        auto* growing = new QLabel(QStringLiteral("one line"));
        auto* hidden = new QLabel(QStringLiteral("shown later"));
        QGroupBox* top = panel(QStringLiteral("Top"), growing);
        QGroupBox* middle = panel(QStringLiteral("Middle"), hidden);
        QGroupBox* bottom = panel(QStringLiteral("Bottom"), new QLabel(QStringLiteral("last")));
        for (QGroupBox* box : {top, middle, bottom})
            flow->addPanel(box, false);
        page.resize(300, 600);
        page.show();
        settle();
        const int gap = bottom->y() - middle->geometry().bottom();
        const int topHeight = top->height();
        const int middleHeight = middle->height();

        growing->setText(QStringLiteral("one line\nand\nthree more\nlines"));
        settle();
        QVERIFY(top->height() > topHeight);
        QCOMPARE(middle->y(), top->geometry().bottom() + gap);

        middle->hide();
        settle();
        QCOMPARE(bottom->y(), top->geometry().bottom() + gap);

        // grown while hidden
        hidden->setText(QStringLiteral("shown later,\nnow taller"));
        middle->show();
        settle();
        QVERIFY(middle->height() > middleHeight);
        QCOMPARE(bottom->y(), middle->geometry().bottom() + gap);
    }
};

QTEST_MAIN(PanelFlowLayoutTest)
#include "PanelFlowLayoutTest.moc"
