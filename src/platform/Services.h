#pragma once

#include "platform/Ads.h"
#include "platform/Analytics.h"
#include "platform/Device.h"
#include "platform/Dialogues.h"
#include "platform/Notifications.h"
#include "platform/RatePrompt.h"
#include "platform/ShareSheet.h"

// The outside services that the app is given. None is null, and all outlive the app.
struct Services {
    Ads *ads;
    Analytics *analytics;
    Device *device;
    Dialogues *dialogues;
    Notifications *notifications;
    RatePrompt *ratePrompt;
    ShareSheet *shareSheet;
};
