#pragma once

#include "platform/Notifications.h"

#include <QSet>
#include <QTimer>

#include <map>

// Fires while the app runs, through the freedesktop notification service where there is one.
class DesktopNotifications : public Notifications
{
    Q_OBJECT

public:
    bool isSupported() const override { return true; }
    void schedule(const LocalNotification &notification) override;

private slots:
    void onActionInvoked(uint id);

private:
    void fire(const LocalNotification &notification);

    std::map<int, QTimer> timers; // by notification number
    QSet<uint> shownIds; // the service tells every app about the taps on every notification
};
