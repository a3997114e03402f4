/*
 * A proxy style that paints the frame of group boxes from a picture when its base is Fusion, and
 * that puts off making standard icons until they are used. The constructor loads the picture;
 * without it drawPrimitive() leaves everything to the base style. standardIcon() returns at once
 * with an icon whose engine asks the base style later.
 */
#include "PanelFrameStyle.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QIconEngine>
#include <QPointer>
#include <QImageReader>
#include <QStyleOption>
#include <qdrawutil.h>

#include <functional>
#include <utility>

namespace brackwell::gui {

namespace {

// Fusion's room above a panel's frame, beside the title's height.
constexpr int kFrameTopMargin = 3;

QPixmap fusionPanelFrame()
{
    QImageReader reader(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"), "png");
    reader.setAutoDetectImageFormat(false);  // no plugin is asked
    // A failed read gives a null pixmap, which drawPrimitive() takes as the sign to let the base
    // style draw.
    return QPixmap::fromImage(reader.read());
}

// An icon made when first drawn or measured.
class DeferredIconEngine : public QIconEngine {
public:
    explicit DeferredIconEngine(std::function<QIcon()> make) : make_(std::move(make)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    // Even this question makes the icon, since the answer is not known before.
    bool isNull() override { return icon().isNull(); }
    QString key() const override { return QStringLiteral("DeferredIconEngine"); }
    QIconEngine* clone() const override
    {
        // A copy taken before the icon is made gets the maker and runs it for itself; one taken
        // later gets the finished icon.
        auto* copy = new DeferredIconEngine(make_);
        copy->icon_ = icon_;
        return copy;
    }

private:
    QIcon& icon()
    {
        if (make_) {
            icon_ = make_();
            // Clearing the maker ensures it runs only once, even when it returned a null icon, and
            // releases what it captured.
            make_ = nullptr;
        }
        return icon_;
    }

    std::function<QIcon()> make_;  // empty once made
    QIcon icon_;
};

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
    // A checkable box without a title still counts as titled, because its check box needs the row
    // above the frame.
    const bool untitled = box && !box->isCheckable() && box->title().isEmpty();
    // With an indicator of 13 and a font height of 17 the frame starts 20 pixels down; an untitled
    // box starts at 3.
    const int top = untitled ? kFrameTopMargin
                             : qMax(pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height()) +
                                   kFrameTopMargin;
    // The 6 pixel margins keep the picture's corners unscaled while its edges and middle stretch
    // to the box.
    qDrawBorderPixmap(painter, option->rect.adjusted(0, top, 0, 0), QMargins(6, 6, 6, 6), frame_);
}

} // namespace brackwell::gui

namespace brackwell::gui {

QIcon PanelFrameStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    // Only the direction of the layout is read from `option` and `widget`,
    // which may be gone by the time the icon is made.
    const Qt::LayoutDirection direction =
        option ? option->direction : widget ? widget->layoutDirection() : QGuiApplication::layoutDirection();
    // The base style is held by a QPointer because the icon may outlive it; a null icon is the
    // result then. The proxy itself is not captured, so the icon does not depend on its lifetime.
    return QIcon(new DeferredIconEngine([base = QPointer<QStyle>(baseStyle()), icon, direction] {
        if (!base)
            return QIcon();
        // This option lives just for the call and carries only the saved direction, standing in
        // for the caller's option and widget.
        QStyleOption lasting;
        lasting.direction = direction;
        return base->standardIcon(icon, &lasting, nullptr);
    }));
}

} // namespace brackwell::gui
