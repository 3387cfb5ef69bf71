import QtQuick
import Brumdex

// Facts that a pack member does not have take no room.
Column {
    id: facts

    required property DetailScreen detail

    component Fact: FittedText {
        height: 36
        visible: text !== ""
        strong: false
    }

    FittedText {
        objectName: "tName"
        width: facts.width
        height: 54
        text: facts.detail.tName
        font.pixelSize: Theme.titleText
    }

    Fact { objectName: "tChar"; width: facts.width; text: facts.detail.tChar }
    Fact { objectName: "tSeries"; width: facts.width; text: facts.detail.tSeries }

    Row {
        Fact { objectName: "tYr"; width: 0.27 * facts.width; text: facts.detail.tYr }
        Fact { objectName: "tWave"; width: 0.25 * facts.width; text: facts.detail.tWave }
        Fact { objectName: "tNum"; width: 0.48 * facts.width; text: facts.detail.tNum }
    }

    Fact { objectName: "treRe"; width: facts.width; text: facts.detail.treRe }
}
