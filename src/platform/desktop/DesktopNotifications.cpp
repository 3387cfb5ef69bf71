/*
 * Turns each scheduled notification into a timer, and the timer's end into a Notify call on the
 * session bus. The id in the service's reply goes into shownIds, which later tells onActionInvoked
 * whether a tap belongs to this app. received is emitted when the timer fires, whether or not the
 * service showed anything.
 */
#include "platform/desktop/DesktopNotifications.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>

namespace {

constexpr auto service = "org.freedesktop.Notifications";
constexpr auto objectPath = "/org/freedesktop/Notifications";

QDBusMessage notifyCall(const LocalNotification &notification)
{
    // These two stay uint and int, since D-Bus takes argument types from the C++ types and Notify
    // expects these.
    constexpr uint replacesNone = 0;
    constexpr int defaultTimeout = -1;
    QDBusMessage call = QDBusMessage::createMethodCall(service, objectPath, service, "Notify");
    call << QGuiApplication::applicationDisplayName() << replacesNone << QString("brumdex")
         << notification.title << notification.message
         << QStringList{"default", notification.actionLabel} << notification.extra
         << defaultTimeout;
    return call;
}

} // namespace

void DesktopNotifications::schedule(const LocalNotification &notification)
{
    // Scheduling a number again drops its earlier timer, so a pending notification is replaced.
    timers.erase(notification.number);
    QTimer &timer = timers[notification.number];
    timer.setSingleShot(true);
    timer.setTimerType(Qt::VeryCoarseTimer);
    timer.callOnTimeout(this, [this, notification] { fire(notification); });
    timer.start(notification.delay);
}

void DesktopNotifications::fire(const LocalNotification &notification)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.connect(service, objectPath, service, "ActionInvoked", this, SLOT(onActionInvoked(uint)));
    auto *call = new QDBusPendingCallWatcher(bus.asyncCall(notifyCall(notification)), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, [this, call] {
        if (const QDBusPendingReply<uint> id = *call; id.isValid())
            shownIds.insert(id.value());
        call->deleteLater();
    });
    emit received();
}

void DesktopNotifications::onActionInvoked(uint id)
{
    // Removing the id also keeps one notification from resuming the app twice.
    if (shownIds.remove(id))
        emit resumed();
}
