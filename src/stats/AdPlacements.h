#pragma once

#include <QObject>

class Ads;
class Analytics;

struct AdUnits {
    QString banner;
    QString interstitial;
};

// Whether the owned count has just risen to a milestone that it was below when the app started.
bool reachedMilestone(int totalOwn, int previousOwn, int openAppOwn);

// When the app shows ads: the banner always, an interstitial at each milestone.
class AdPlacements : public QObject
{
    Q_OBJECT

public:
    AdPlacements(Ads &ads, Analytics &analytics, AdUnits units);

    // The service must be supported.
    void setUp();

    void onMilestone();

private:
    void onReceiveAd();
    void onScreenDismissed();
    void preloadInterstitial();

    Ads &ads;
    Analytics &analytics;
    AdUnits units;
};
