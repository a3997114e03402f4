#include "PanelFrameStyle.h"

#include <QGroupBox>
#include <QImageReader>
#include <QStyleOption>
#include <qdrawutil.h>

namespace brackwell::gui {

namespace {

// Fusion's room above a panel's frame, beside the title's height.
constexpr int kFrameTopMargin = 3;

QPixmap fusionPanelFrame()
{
    QImageReader reader(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"), "png");
    reader.setAutoDetectImageFormat(false);  // no plugin is asked
    return QPixmap::fromImage(reader.read());
}

} // namespace

PanelFrameStyle::PanelFrameStyle(QStyle* base) : QProxyStyle(base)
{
    if (baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0)
        frame_ = fusionPanelFrame();
}

void PanelFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                    const QWidget* widget) const
{
    if (element != PE_FrameGroupBox || frame_.isNull()) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // As Fusion places it: under the title, or just below the top without one.
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    const bool untitled = box && !box->isCheckable() && box->title().isEmpty();
    const int top = untitled ? kFrameTopMargin
                             : qMax(pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height()) +
                                   kFrameTopMargin;
    qDrawBorderPixmap(painter, option->rect.adjusted(0, top, 0, 0), QMargins(6, 6, 6, 6), frame_);
}

} // namespace brackwell::gui
