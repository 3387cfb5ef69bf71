/*
 * Builds the desktop services from one Setup and hands out pointers to them, which hold only while
 * the DesktopServices object lives.
 */
#include "platform/desktop/DesktopServices.h"

DesktopServices::DesktopServices(const Setup &setup)
    : ads(setup.hasAds)
    , analytics(QDir(setup.storageFolder).filePath("analytics.jsonl"), setup.hasAnalytics)
    , ratePrompt(QDir(setup.storageFolder).filePath("rate-prompt.ini"), setup.storeAddress, device)
    , shareSheet(setup.picturesFolder)
{
}

Services DesktopServices::services()
{
    return {&ads, &analytics, &device, &dialogues, &notifications, &ratePrompt, &shareSheet};
}
