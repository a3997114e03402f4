/*
 * Lays a temporary frame over a control as its sibling; a null control or one without a parent
 * gets none.
 */
#include "Highlight.h"

#include <QFrame>
#include <QTimer>

namespace brackwell::gui {

void highlightFor(QWidget* control, int milliseconds)
{
    QWidget* parent = control ? control->parentWidget() : nullptr;
    if (!parent)
        return;
    auto* frame = new QFrame(parent);
    frame->setObjectName(QStringLiteral("Highlight"));
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    frame->setStyleSheet(QStringLiteral("QFrame#Highlight { border: 3px solid #ff8c00; border-radius: 4px; }"));
    // Sits 4 pixels outside the control, so the 3 pixel border does not cover it.
    frame->setGeometry(control->geometry().adjusted(-4, -4, 4, 4));
    frame->raise();
    frame->show();
    // With the frame as context, the timer is dropped if the parent destroys the frame first.
    QTimer::singleShot(milliseconds, frame, &QObject::deleteLater);
}

} // namespace brackwell::gui
