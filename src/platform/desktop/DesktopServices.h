/*
 * Owns one object of each desktop service as a plain member. services() gives the app pointers to
 * all of them, while the four constant properties give QML the concrete objects that have
 * something to draw.
 */
#pragma once

#include "platform/Services.h"
#include "platform/desktop/AnalyticsLog.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopNotifications.h"
#include "platform/desktop/PlaceholderAds.h"
#include "platform/desktop/StageDialogues.h"
#include "platform/desktop/StageRatePrompt.h"
#include "platform/desktop/StageShareSheet.h"

// The outside services as a desktop has them. DesktopLayer.qml draws those that show something.
class DesktopServices : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Handed to the stage")
    Q_PROPERTY(PlaceholderAds *ads READ adsState CONSTANT)
    Q_PROPERTY(StageDialogues *dialogues READ dialoguesState CONSTANT)
    Q_PROPERTY(StageRatePrompt *ratePrompt READ ratePromptState CONSTANT)
    Q_PROPERTY(StageShareSheet *shareSheet READ shareSheetState CONSTANT)

public:
    struct Setup {
        QString storageFolder;
        QString picturesFolder; // where shared pictures are saved
        QUrl storeAddress;
        // Neither flag has a default, so whoever fills a Setup must set both.
        bool hasAnalytics;
        bool hasAds;
    };

    explicit DesktopServices(const Setup &setup);

    Services services();

private:
    PlaceholderAds *adsState() { return &ads; }
    StageDialogues *dialoguesState() { return &dialogues; }
    StageRatePrompt *ratePromptState() { return &ratePrompt; }
    StageShareSheet *shareSheetState() { return &shareSheet; }

    PlaceholderAds ads;
    AnalyticsLog analytics;
    // Must stay above ratePrompt, which is built with a reference to it: members are built in the
    // order of declaration and destroyed in reverse.
    DesktopDevice device;
    StageDialogues dialogues;
    DesktopNotifications notifications;
    StageRatePrompt ratePrompt;
    StageShareSheet shareSheet;
};
