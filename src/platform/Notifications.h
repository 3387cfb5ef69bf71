#pragma once

#include <QObject>
#include <QVariantMap>

#include <chrono>

struct LocalNotification {
    int number;
    std::chrono::seconds delay;
    QString title;
    QString message;
    QString actionLabel;
    QVariantMap extra;
};

class Notifications : public QObject
{
    Q_OBJECT

public:
    virtual bool isSupported() const = 0;

    // Replaces an earlier notification of the same number.
    virtual void schedule(const LocalNotification &notification) = 0;

signals:
    void received();

    // The user came back to the app by way of a notification.
    void resumed();
};
