/*
 * Plays the part of an ad network by flipping flags. adReceived comes through a zero-length timer,
 * so it reaches listeners from the event loop, after the requesting call has returned.
 */
#include "platform/desktop/PlaceholderAds.h"

#include <QTimer>

PlaceholderAds::PlaceholderAds(bool supported)
    : supported(supported)
{
}

void PlaceholderAds::showBanner(const QString &)
{
    bannerShown = true;
    emit changed();
    QTimer::singleShot(0, this, &Ads::adReceived);
}

void PlaceholderAds::loadInterstitial(const QString &, bool showWhenLoaded)
{
    QTimer::singleShot(0, this, [this, showWhenLoaded] {
        interstitialReady = true;
        emit adReceived();
        if (showWhenLoaded)
            showInterstitial();
    });
}

void PlaceholderAds::showInterstitial()
{
    interstitialReady = false;
    interstitialShown = true;
    emit changed();
}

void PlaceholderAds::dismissInterstitial()
{
    interstitialShown = false;
    emit changed();
    // Last, so a listener that loads the next ad finds this one already hidden.
    emit screenDismissed();
}
