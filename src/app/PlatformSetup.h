#pragma once

#include "platform/Services.h"

class AdPlacements;

// Sets up the outside services at start-up, and answers their events. A service that is not
// supported gets one line in the trace and is skipped for the whole run.
class PlatformSetup : public QObject
{
    Q_OBJECT

public:
    PlatformSetup(const Services &services, AdPlacements &ads, QString analyticsProperty);

    void run();
    void onInvoke();

private:
    void setUpRatePrompt();
    void scheduleReminder();
    void onNotificationReceived();
    void onNotificationResume();

    Services services;
    AdPlacements &ads;
    QString analyticsProperty;
};
