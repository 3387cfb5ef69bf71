/*
 * Test doubles for the platform services. The device and notification ones write down what the app
 * asks of them, for a test to compare afterwards, while Unsupported ends the program as soon as a
 * request reaches it.
 */
#pragma once

#include "platform/Services.h"

class DeviceRecorder : public Device
{
public:
    void openInBrowser(const QUrl &url) override
    {
        // Full encoding keeps the percent escapes, so a test can compare the link character by
        // character.
        opened.append(url.toString(QUrl::FullyEncoded));
    }
    void keepScreenAwake() override { keptAwake = true; }

    QStringList opened;
    bool keptAwake = false;
};

class NotificationRecorder : public Notifications
{
public:
    bool isSupported() const override { return supported; }
    void schedule(const LocalNotification &notification) override
    {
        scheduled.append(notification);
    }

    bool supported = true;
    QList<LocalNotification> scheduled;
};

// Three services that the platform lacks. Any use of them is a fault.
class Unsupported : public Dialogues, public RatePrompt, public ShareSheet
{
public:
    bool isSupported() const override { return false; }
    void askText(const TextQuestion &, OnText) override { used(); }
    void pick(const PickerQuestion &, OnPicked) override { used(); }
    void setUp(const Setup &) override { used(); }
    void appLaunched() override { used(); }
    void showPrompt(const QString &, const QString &) override { used(); }
    void share(const SharedPicture &) override { used(); }

private:
    // qFatal aborts at once, so the fault shows where it happens and not in a later check.
    static void used() { qFatal("An unsupported service was used"); }
};
