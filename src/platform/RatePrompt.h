#pragma once

#include <QString>

// Asks the user to rate the app: by itself after some launches, or on demand.
class RatePrompt
{
public:
    struct Setup {
        QString storeId; // empty for the app's own
        QString title;
        QString message;
        QString rateButton;
        QString laterButton;
        QString neverButton;
        int launchesUntilPrompt = 0;
        int daysUntilPrompt = 0;
        int daysUntilReminder = 0;
    };

    virtual ~RatePrompt() = default;

    virtual bool isSupported() const = 0;
    virtual void setUp(const Setup &setup) = 0;
    virtual void appLaunched() = 0;
    virtual void showPrompt(const QString &title, const QString &message) = 0;
};
