#pragma once

#include <QString>

struct AnalyticsEvent {
    QString category;
    QString action;
    QString label;
    int value = 1;
};

// Usage statistics. Where the service is not supported, the calls that report do nothing.
class Analytics
{
public:
    virtual ~Analytics() = default;

    virtual bool isSupported() const = 0;
    virtual void setUp(const QString &property) = 0;

    void screenView(const QString &name);
    void event(const AnalyticsEvent &event);
    void collectAdvertisingId();

private:
    virtual void sendScreenView(const QString &name) = 0;
    virtual void sendEvent(const AnalyticsEvent &event) = 0;
    virtual void enableAdvertisingId() = 0;
};
