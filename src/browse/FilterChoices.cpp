/*
 * Turns a choice in the filter panel into a new list. Plain choices build at once; the others
 * first need a value, which comes from a dialogue or, without dialogues, from the catalogue, a
 * counter or a fixed grade. The value is stored in the builder's search before the build that
 * reads it, and answers from dialogues are reported to analytics.
 */
#include "browse/FilterChoices.h"

#include "browse/FilterPanel.h"
#include "browse/ListBuilder.h"
#include "browse/ListScrolling.h"

FilterChoices::FilterChoices(Catalogue &catalogue, ListBuilder &builder, ListScrolling &scrolling,
                             FilterPanel &panel, const Services &services)
    : catalogue(catalogue)
    , builder(builder)
    , scrolling(scrolling)
    , panel(panel)
    , dialogues(*services.dialogues)
    , analytics(*services.analytics)
{
}

void FilterChoices::showByNum()
{
    begin();
    if (dialogues.isSupported()) {
        dialogues.askText({"Search by Bag Number", "", "OK", "Enter # Here", "Cancel"},
                          [this](const QString &typed) {
                              show(ViewKind::ByNum, builder.search.searchByNum, typed);
                              report(ViewKind::ByNum, typed);
                          });
    } else {
        // Counts up from 1: the first tap searches for "1", the second for "2".
        show(ViewKind::ByNum, builder.search.searchByNum, QString::number(showByNumHelp++));
    }
    panel.hideSettings();
}

void FilterChoices::showByChar()
{
    begin();
    QString &search = builder.search.searchByChar;
    if (dialogues.isSupported()) {
        // Sorts the catalogue's own list. Labels and values are then the same list, so the picked
        // index fits both.
        catalogue.itemsChar.sort();
        pick({ViewKind::ByChar, "Choose a Character", catalogue.itemsChar, catalogue.itemsChar,
              &search, &characterStart});
    } else if (const auto &options = catalogue.charOptions; !options.isEmpty()) {
        // Goes round: three options are taken as 0, 1, 2 and 0 again. With no options the list
        // stays as it is, but the panel still closes.
        show(ViewKind::ByChar, search, options[showByCharHelp++ % options.size()].character);
    }
    panel.hideSettings();
}

void FilterChoices::showBySeries()
{
    begin();
    QString &search = builder.search.searchBySeries;
    if (dialogues.isSupported()) {
        catalogue.itemsSeries.sort();
        pick({ViewKind::BySeries, "Choose a Sub-Series", catalogue.itemsSeries,
              catalogue.itemsSeries, &search, &seriesStart});
    } else if (const auto &options = catalogue.subSeriesOptions; !options.isEmpty()) {
        show(ViewKind::BySeries, search, options[showBySeriesHelp++ % options.size()].subSeries);
    }
    panel.hideSettings();
}

void FilterChoices::showByRarity()
{
    begin();
    QString &search = builder.search.searchByRarity;
    if (dialogues.isSupported()) {
        Picker picker{ViewKind::ByRarity, "Choose a Star Rating", {}, {}, &search, &rarityStart};
        // Labels and values are filled side by side, so that one index serves both. Row 0 stands
        // for 1, row 3 for 4, and the 0 comes last, in row 10.
        for (const int halfStars : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0}) {
            picker.labels.append(starLabel(halfStars));
            picker.values.append(gradeWith(halfStars));
        }
        pick(picker);
    } else {
        show(ViewKind::ByRarity, search, "A");
    }
    panel.hideSettings();
}

// These stay set even when the user then cancels.
void FilterChoices::begin()
{
    scrolling.shiftY = true;
    panel.statView = false;
}

void FilterChoices::choose(ViewKind kind)
{
    begin();
    builder.build(kind);
    panel.hideSettings();
    report(kind, viewInfo(kind).eventLabel);
}

// The picker is copied into the callback, as the caller's own is gone once the caller returns. Its
// search and start pointers lead to the builder and to this object, so both must still exist when
// the answer comes. Until then neither value changes.
void FilterChoices::pick(const Picker &picker)
{
    dialogues.pick({picker.title, picker.labels, *picker.start, "Done", "Cancel"},
                   [this, picker](int index) {
                       *picker.start = index;
                       show(picker.kind, *picker.search, picker.values[index]);
                       report(picker.kind, picker.labels[index], index);
                   });
}

// The search has to be set first, since build takes no value of its own.
void FilterChoices::show(ViewKind kind, QString &search, const QString &value)
{
    search = value;
    builder.build(kind);
}

// For a picked entry the value is its row; otherwise it is 1.
void FilterChoices::report(ViewKind kind, const QString &label, int value)
{
    analytics.event({viewInfo(kind).eventCategory, "filter", label, value});
}
