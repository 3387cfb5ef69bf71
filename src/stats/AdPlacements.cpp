/*
 * Keeps an interstitial loaded ahead of time, shows it at a milestone, and loads the next one when
 * it is dismissed.
 */
#include "stats/AdPlacements.h"

#include "platform/Ads.h"
#include "platform/Analytics.h"

bool reachedMilestone(int totalOwn, int previousOwn, int openAppOwn)
{
    // The multiples of 25 from 25 to 300. Going from 49 to 50 counts, but from 49 to 51 does not,
    // and neither does regaining 50 when the app started at 50.
    const bool isMilestone = totalOwn % 25 == 0 && totalOwn >= 25 && totalOwn <= 300;
    return isMilestone && totalOwn > previousOwn && totalOwn > openAppOwn;
}

AdPlacements::AdPlacements(Ads &ads, Analytics &analytics, AdUnits units)
    : ads(ads)
    , analytics(analytics)
    , units(std::move(units))
{
}

void AdPlacements::setUp()
{
    ads.showBanner(units.banner);
    connect(&ads, &Ads::adReceived, this, &AdPlacements::onReceiveAd);
    preloadInterstitial();
}

void AdPlacements::onMilestone()
{
    if (!ads.isSupported())
        return;
    if (ads.isInterstitialReady()) {
        ads.showInterstitial();
        // Single-shot, since each interstitial connects anew; otherwise the second dismissal would
        // load two.
        connect(&ads, &Ads::screenDismissed, this, &AdPlacements::onScreenDismissed,
                Qt::SingleShotConnection);
    }
    analytics.event({"AdServed", "AdMob-Inter", "Android"});
}

void AdPlacements::onReceiveAd()
{
    analytics.event({"AdServed", "AdMob", "Android"});
}

void AdPlacements::onScreenDismissed()
{
    preloadInterstitial();
}

void AdPlacements::preloadInterstitial()
{
    ads.loadInterstitial(units.interstitial, false);
}
