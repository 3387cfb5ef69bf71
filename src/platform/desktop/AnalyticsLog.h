#pragma once

#include "platform/Analytics.h"

#include <QFile>
#include <QJsonObject>

// Appends each hit to a file as one line of JSON. Nothing leaves the machine.
class AnalyticsLog : public Analytics
{
public:
    AnalyticsLog(const QString &path, bool supported);

    bool isSupported() const override { return supported; }
    void setUp(const QString &property) override;

private:
    void sendScreenView(const QString &name) override;
    void sendEvent(const AnalyticsEvent &event) override;
    void enableAdvertisingId() override;
    void append(QJsonObject hit);

    QFile file;
    bool supported;
    QString propertyId;
    bool advertisingId = false;
};
