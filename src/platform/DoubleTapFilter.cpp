#include "platform/DoubleTapFilter.h"

#include <QCoreApplication>
#include <QInputEvent>

DoubleTapFilter::DoubleTapFilter()
{
    // The double click is sent straight to the control, so a filter on the window would miss it.
    QCoreApplication::instance()->installEventFilter(this);
}

bool DoubleTapFilter::eventFilter(QObject *, QEvent *event)
{
    const bool isDoubleTap =
        event->type() == QEvent::MouseButtonDblClick
        && static_cast<QInputEvent *>(event)->deviceType() == QInputDevice::DeviceType::TouchScreen;
    if (isDoubleTap)
        event->accept();
    return isDoubleTap;
}
