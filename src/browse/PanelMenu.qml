pragma ComponentBehavior: Bound
import QtQuick
import Brumdex

// The controls of the filter panel, flowing into lines of one or two.
Flow {
    id: menu

    required property FilterPanel panel
    required property FilterChoices choices
    readonly property real half: (width - spacing) / 2

    component Caption: StageText {
        width: menu.width
        height: 28
        leftPadding: 6
        verticalAlignment: Text.AlignBottom
        color: Theme.mutedInk
        font.pixelSize: Theme.smallText
    }

    component Entry: PanelEntry {
        width: menu.half
        tickedEntry: menu.panel.tickedEntry
    }

    // Leaves room for its help button.
    component ShortEntry: Entry {
        width: menu.half - Theme.tapSize
    }

    component HelpButton: IconButton {
        path: Icons.question
        diameter: 48
        color: Theme.page
        iconColor: Theme.accent
    }

    spacing: 8

    Entry { objectName: "showAll"; text: "Blind bags by wave"; onClicked: menu.choices.showByAll() }
    Entry { objectName: "viewStats"; text: "Statistics"; onClicked: menu.panel.showStats() }

    Caption { text: "Find a figure by" }
    Entry { objectName: "showChar"; text: "Character"; onClicked: menu.choices.showByChar() }
    Entry { objectName: "showSeries"; text: "Sub-series"; onClicked: menu.choices.showBySeries() }
    Row {
        ShortEntry { objectName: "showBagNum"; text: "Bag number"; onClicked: menu.choices.showByNum() }
        HelpButton { objectName: "bagQClick"; onClicked: menu.panel.questionBag() }
    }
    Row {
        ShortEntry { objectName: "showRarity"; text: "Rarity"; onClicked: menu.choices.showByRarity() }
        HelpButton { objectName: "rareQClick"; onClicked: menu.panel.questionRare() }
    }

    Caption { text: "My collection" }
    Entry { objectName: "showOwned"; text: "Owned"; onClicked: menu.choices.showByOwn() }
    Entry { objectName: "showNotOwned"; text: "Not owned"; onClicked: menu.choices.showByNotOwn() }
    Entry { objectName: "showWanted"; text: "Wanted"; onClicked: menu.choices.showByWant() }
    Entry { objectName: "showDuplicates"; text: "Duplicates"; onClicked: menu.choices.showByDuplicates() }

    Caption { text: "Packs" }
    Entry { objectName: "filtThree"; text: "3-packs"; onClicked: menu.choices.showByThree() }
    Entry { objectName: "filtSpecial"; text: "Special packs"; onClicked: menu.choices.showBySpecial() }
    Entry { objectName: "filtMulti"; text: "Multi-packs"; onClicked: menu.choices.showByMulti() }

    Caption { text: "Bag numbers as in" }
    Row {
        RegionSwitch {
            width: menu.width - Theme.tapSize
            northAmerican: menu.panel.northAmerican
            onClicked: menu.panel.changeBagNum()
        }
        HelpButton { objectName: "naQClick"; onClicked: menu.panel.questionLocation() }
    }

    Entry { objectName: "rateMe"; text: "Rate this app"; width: menu.width; onClicked: menu.panel.rateMeBox() }
}
