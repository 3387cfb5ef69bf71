/*
 * Hands links to the desktop's browser and asks its screen saver service over D-Bus to hold off.
 */
#include "platform/desktop/DesktopDevice.h"

#include "platform/Trace.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QGuiApplication>

void DesktopDevice::openInBrowser(const QUrl &url)
{
    if (!QDesktopServices::openUrl(url))
        qCInfo(trace) << "No browser could be opened";
}

void DesktopDevice::keepScreenAwake()
{
    // The service drops the request by itself when the app leaves the bus.
    const QString service = "org.freedesktop.ScreenSaver";
    QDBusMessage call =
        QDBusMessage::createMethodCall(service, "/org/freedesktop/ScreenSaver", service, "Inhibit");
    call << QGuiApplication::applicationDisplayName() << QString("Showing the checklist");
    // send() does not wait for the answer, so the cookie that Inhibit returns is not kept to end
    // the request early.
    QDBusConnection::sessionBus().send(call);
}
