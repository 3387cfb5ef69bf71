/*
 * Passes each report on to its private virtual function only where the service is supported, so
 * callers need no check.
 */
#include "platform/Analytics.h"

void Analytics::screenView(const QString &name)
{
    if (isSupported())
        sendScreenView(name);
}

void Analytics::event(const AnalyticsEvent &event)
{
    if (isSupported())
        sendEvent(event);
}

void Analytics::collectAdvertisingId()
{
    if (isSupported())
        enableAdvertisingId();
}
