// The window's style draws a panel's frame as the desktop's style does,
// pixel for pixel, with or without a title or a check box.
#include "PanelFrameStyle.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QStyleFactory>
#include <QTest>
#include <QVBoxLayout>

using namespace brackwell::gui;

namespace {

QImage drawnPanel(QStyle* style, const QString& title, bool checkable)
{
    QGroupBox box(title);
    box.setCheckable(checkable);
    box.setStyle(style);
    (new QVBoxLayout(&box))->addWidget(new QLabel(QStringLiteral("content")));
    box.resize(300, 200);
    return box.grab().toImage();
}

} // namespace

class PanelFrameStyleTest : public QObject {
    Q_OBJECT

private slots:
    void panelsLookAsUnderTheStyleItStandsFor()
    {
        for (const QString& base : {QStringLiteral("Fusion"), QStringLiteral("Windows")}) {
            QStyle* plain = QStyleFactory::create(base);
            auto* ours = new PanelFrameStyle(QStyleFactory::create(base));
            for (const QString& title : {QStringLiteral("Panel"), QString()})
                for (bool checkable : {false, true})
                    QVERIFY2(drawnPanel(plain, title, checkable) == drawnPanel(ours, title, checkable),
                             qPrintable(base + QStringLiteral(" ") + title));
            delete ours;
            delete plain;
        }
    }
};

QTEST_MAIN(PanelFrameStyleTest)
#include "PanelFrameStyleTest.moc"
