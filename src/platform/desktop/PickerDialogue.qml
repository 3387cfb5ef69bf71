pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Brumdex

StageDialogue {
    id: dialogue

    required property StageDialogues service

    title: service.title
    onAccepted: service.acceptItem(items.currentIndex)
    onCancelled: service.close()
    onOpened: {
        items.currentIndex = service.startIndex
        items.positionViewAtIndex(service.startIndex, ListView.Center)
        items.forceActiveFocus()
    }

    ListView {
        id: items

        objectName: "pickerList"
        width: dialogue.availableWidth
        // The half line shows that there is more.
        height: 8.5 * Theme.tapSize
        clip: true
        activeFocusOnTab: true
        highlightMoveDuration: 0
        model: dialogue.service.items

        delegate: T.ItemDelegate {
            id: line

            required property int index
            required property string modelData

            objectName: "pickerItem " + modelData
            width: items.width - Theme.margin
            height: Theme.tapSize
            leftPadding: 24
            rightPadding: 24
            focusPolicy: Qt.NoFocus
            highlighted: index === items.currentIndex
            onClicked: items.currentIndex = index

            background: Rectangle {
                radius: Theme.radius
                color: Theme.sky
                visible: line.highlighted
            }

            contentItem: FittedText {
                text: line.modelData
                font.pixelSize: Theme.largeText
            }
        }

        ScrollMark {
            parent: items
            shareInView: items.visibleArea.heightRatio
            position: shareInView < 1 ? items.visibleArea.yPosition / (1 - shareInView) : 0
        }
    }

    AnswerButtons {
        width: dialogue.availableWidth
        service: dialogue.service
        onAccepted: dialogue.accepted()
    }
}
