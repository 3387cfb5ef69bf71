import QtQuick
import Brumdex

// What the desktop's services show over the stage. Each clip exists only while it is shown.
Item {
    id: services

    required property DesktopServices desktop

    component OnDemand: Loader {
        required property string file
        required property QtObject service

        active: false
        Component.onCompleted: setSource(Qt.resolvedUrl(file), {service})
    }

    AdBanner {
        anchors.bottom: parent.bottom
        visible: services.desktop.ads.bannerShown
    }

    OnDemand {
        file: "TextDialogue.qml"
        service: services.desktop.dialogues
        active: services.desktop.dialogues.askingText
    }

    OnDemand {
        file: "PickerDialogue.qml"
        service: services.desktop.dialogues
        active: services.desktop.dialogues.picking
    }

    OnDemand {
        file: "RateDialogue.qml"
        service: services.desktop.ratePrompt
        active: services.desktop.ratePrompt.shown
    }

    OnDemand {
        file: "ShareDialogue.qml"
        service: services.desktop.shareSheet
        active: services.desktop.shareSheet.shown
    }

    OnDemand {
        file: "Interstitial.qml"
        service: services.desktop.ads
        active: services.desktop.ads.interstitialShown
    }
}
