import QtQuick
import Brumdex

Item {
    id: popups

    required property FilterPanel panel

    HelpPopup {
        objectName: "NAWW"
        anchors.fill: parent
        visible: popups.panel.locationHelpShown
        title: "Two numberings"
        text: "Some waves have other bag numbers in North America than in the rest of the world. Choose where you shop, and the next list shows the numbers that you will find there."
        onClicked: popups.panel.removeQuestionLocation()
    }

    HelpPopup {
        objectName: "inthebag"
        anchors.fill: parent
        visible: popups.panel.bagHelpShown
        title: "What’s in the bag?"
        text: "Every blind bag carries a number. Search for it to see which figure is inside before you buy. Numbers come back in later waves, so check the year and wave too."
        onClicked: popups.panel.removeQuestionBag()
    }

    HelpPopup {
        objectName: "howRare"
        anchors.fill: parent
        visible: popups.panel.rarityHelpShown
        title: "How rare is it?"
        text: "The more stars, the harder a figure is to find: half a star for the commonest, five for the rarest. N/A means that it has no rating yet. Ratings are fetched each time Brumdex starts."
        onClicked: popups.panel.removeQuestionRare()
    }
}
