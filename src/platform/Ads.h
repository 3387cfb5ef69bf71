/*
 * Interface to banner and interstitial advertisements, which a platform implements and which
 * reports back through two signals.
 */
#pragma once

#include <QObject>

class Ads : public QObject
{
    Q_OBJECT

public:
    virtual bool isSupported() const = 0;

    // At the bottom of the screen, centred.
    virtual void showBanner(const QString &adUnit) = 0;

    virtual void loadInterstitial(const QString &adUnit, bool showWhenLoaded) = 0;
    virtual bool isInterstitialReady() const = 0;
    virtual void showInterstitial() = 0;

signals:
    void adReceived();
    void screenDismissed();
};
