import QtQuick
import QtQuick.Shapes
import Brumdex

// Five stars, filled by halves. Without a rating it says so instead.
Item {
    id: badge

    required property int halfStars
    property real starSize: 24
    property bool centred: false

    function stars(halves: int): string {
        const leftHalf = "l-3.2 6.6l-7.3 1.1l5.3 5.1l-1.3 7.3l6.5 -3.4"
        const rightHalf = "l6.5 3.4l-1.3 -7.3l5.3 -5.1l-7.3 -1.1"
        let path = ""
        for (let half = 0; half < halves; half += 2)
            path += `M${12 + 12 * half} 2` + leftHalf + (halves - half > 1 ? rightHalf : "") + "z"
        return path
    }

    objectName: "rarityRating"
    width: 5 * starSize
    height: starSize

    component Stars: ShapePath {
        id: stars

        property string outline

        strokeWidth: -1

        PathSvg { path: stars.outline }
    }

    Shape {
        objectName: badge.halfStars > 0 ? "rating" + String(5 * badge.halfStars).padStart(2, "0") : ""
        anchors.fill: parent
        visible: badge.halfStars > 0

        Stars {
            scale: Qt.size(badge.starSize / 24, badge.starSize / 24)
            fillColor: Theme.outline
            outline: badge.stars(10)
        }

        Stars {
            scale: Qt.size(badge.starSize / 24, badge.starSize / 24)
            fillColor: Theme.gold
            outline: badge.stars(badge.halfStars)
        }
    }

    StageText {
        objectName: "ratingNo"
        anchors.fill: parent
        visible: badge.halfStars === 0
        text: "Not rated"
        color: Theme.mutedInk
        font.pixelSize: Math.max(Theme.smallText, 0.7 * badge.starSize)
        strong: false
        horizontalAlignment: badge.centred ? Text.AlignHCenter : Text.AlignLeft
    }
}
