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

    // Its standard icons, read only when first drawn, are the same pictures,
    // and say so once the style they were read from is gone.
    void standardIconsAreTheStylesOwn()
    {
        QStyle* plain = QStyleFactory::create(QStringLiteral("Fusion"));
        auto* ours = new PanelFrameStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        for (QStyle::StandardPixmap icon : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_MessageBoxWarning,
                                            QStyle::SP_ArrowBack}) {
            const QIcon theirs = plain->standardIcon(icon);
            const QIcon mine = ours->standardIcon(icon);
            QCOMPARE(mine.isNull(), theirs.isNull());
            QCOMPARE(mine.availableSizes(), theirs.availableSizes());
            QCOMPARE(mine.pixmap(32, QIcon::Disabled).toImage(), theirs.pixmap(32, QIcon::Disabled).toImage());
        }
        const QIcon late = ours->standardIcon(QStyle::SP_MessageBoxWarning);
        delete ours;
        QVERIFY(late.isNull());
        delete plain;
    }
};

QTEST_MAIN(PanelFrameStyleTest)
#include "PanelFrameStyleTest.moc"
