/*
 * Holds the state of the two ads and tells QML of it through changed. An interstitial moves in one
 * direction: loadInterstitial makes it ready, showInterstitial trades ready for shown, and
 * dismissInterstitial clears shown.
 */
#pragma once

#include "platform/Ads.h"

#include <QtQml/qqmlregistration.h>

// Stands in for an ad network, with a plain banner and a plain interstitial.
class PlaceholderAds : public Ads
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by DesktopServices")
    Q_PROPERTY(bool bannerShown MEMBER bannerShown NOTIFY changed)
    Q_PROPERTY(bool interstitialShown MEMBER interstitialShown NOTIFY changed)

public:
    explicit PlaceholderAds(bool supported);

    bool isSupported() const override { return supported; }
    void showBanner(const QString &adUnit) override;
    void loadInterstitial(const QString &adUnit, bool showWhenLoaded) override;
    bool isInterstitialReady() const override { return interstitialReady; }
    void showInterstitial() override;

public slots:
    void dismissInterstitial();

signals:
    void changed();

private:
    bool supported;
    // Stays true once set: no method here hides the banner.
    bool bannerShown = false;
    bool interstitialReady = false;
    bool interstitialShown = false;
};
