/*
 * Asks the services whether they work here and sets up those that do, ads by way of AdPlacements.
 * Scheduling the reminder also connects the notification signals, which are passed on as analytics
 * events. Later launches arrive through onInvoke, apart from run.
 */
#include "app/PlatformSetup.h"

#include "platform/Trace.h"
#include "stats/AdPlacements.h"

namespace {

// A template, so that services of different types can be asked without a common base.
bool works(const auto *service, const char *name)
{
    const bool supported = service->isSupported();
    if (!supported)
        qCInfo(trace, "The %s service does not work on this platform", name);
    return supported;
}

} // namespace

PlatformSetup::PlatformSetup(const Services &services, AdPlacements &ads, QString analyticsProperty)
    : services(services)
    , ads(ads)
    , analyticsProperty(std::move(analyticsProperty))
{
}

void PlatformSetup::run()
{
    services.device->keepScreenAwake();
    // Nothing is set up for dialogues or sharing; they are asked just for the line in the trace.
    works(services.dialogues, "dialogue");
    if (works(services.ads, "ads"))
        ads.setUp();
    if (works(services.analytics, "analytics"))
        services.analytics->setUp(analyticsProperty);
    if (works(services.ratePrompt, "rate-prompt"))
        setUpRatePrompt();
    works(services.shareSheet, "share");
    if (works(services.notifications, "notification"))
        scheduleReminder();
}

void PlatformSetup::onInvoke()
{
    // Asks the service itself instead of works(), which would write the trace line again at every
    // launch.
    if (services.ratePrompt->isSupported())
        services.ratePrompt->appLaunched();
}

void PlatformSetup::setUpRatePrompt()
{
    services.ratePrompt->setUp({"", "Rate This App", "If you like this app, please rate it!",
                                "Rate Now", "Ask Me Later", "Don't ask again", 3, 0, 5});
}

void PlatformSetup::scheduleReminder()
{
    services.notifications->schedule({
        .number = 300,
        .delay = std::chrono::days(7),
        .title = "Did you get any new Brumlets?",
        .message = "Add your new Brumlets to your collection now.",
        .actionLabel = "Open Brumdex Now",
        .extra = {{"name", "New"}, {"type", "ONE_DAY"}},
    });
    // Connections add up, so a second call would report every notification twice. StageWindow
    // starts the app a single time.
    connect(services.notifications, &Notifications::received, this,
            &PlatformSetup::onNotificationReceived);
    connect(services.notifications, &Notifications::resumed, this,
            &PlatformSetup::onNotificationResume);
}

void PlatformSetup::onNotificationReceived()
{
    services.analytics->event({"Notification", "Received", "Received"});
}

void PlatformSetup::onNotificationResume()
{
    services.analytics->event({"Notification", "appResume", "appResume"});
}
