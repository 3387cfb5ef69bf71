import QtQuick
import Brumdex

// What the desktop's services show over the stage. Each clip exists only while it is shown.
Item {
    id: services

    required property DesktopServices desktop

    AdBanner {
        anchors.bottom: parent.bottom
        visible: services.desktop.ads.bannerShown
    }

    OnDemand {
        file: "platform/desktop/TextDialogue.qml"
        given: ({service: services.desktop.dialogues})
        active: services.desktop.dialogues.askingText
    }

    OnDemand {
        file: "platform/desktop/PickerDialogue.qml"
        given: ({service: services.desktop.dialogues})
        active: services.desktop.dialogues.picking
    }

    OnDemand {
        file: "platform/desktop/RateDialogue.qml"
        given: ({service: services.desktop.ratePrompt})
        active: services.desktop.ratePrompt.shown
    }

    OnDemand {
        file: "platform/desktop/ShareDialogue.qml"
        given: ({service: services.desktop.shareSheet})
        active: services.desktop.shareSheet.shown
    }

    OnDemand {
        file: "platform/desktop/Interstitial.qml"
        given: ({service: services.desktop.ads})
        active: services.desktop.ads.interstitialShown
    }
}
