/*
 * Turns Qt's application events into two signals; leaving() may come repeatedly, at each
 * suspension and at the end.
 */
#include "platform/Lifecycle.h"

#include <QGuiApplication>

void Lifecycle::watch()
{
    // Queued, so the launch is reported from the event loop, after watch() has returned.
    QMetaObject::invokeMethod(this, &Lifecycle::invoked, Qt::QueuedConnection);
    connect(qGuiApp, &QGuiApplication::aboutToQuit, this, &Lifecycle::leaving);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state == Qt::ApplicationSuspended)
                    emit leaving();
            });
}
