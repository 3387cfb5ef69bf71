/*
 * Runs the fixed sequence that replaces the list on screen, and the two ways of repeating it after
 * a wave is opened or a detail screen is left. Both of these clear shiftY where the scroll
 * position should survive, then go through build().
 */
#include "browse/ListBuilder.h"

#include "browse/FilterPanel.h"
#include "browse/TrainList.h"
#include "catalogue/CollectionStore.h"
#include "stats/Statistics.h"

ListBuilder::ListBuilder(Catalogue &catalogue, CollectionStore &store, Statistics &statistics,
                         TrainList &list, FilterPanel &panel, Analytics &analytics)
    : catalogue(catalogue)
    , store(store)
    , statistics(statistics)
    , list(list)
    , panel(panel)
    , analytics(analytics)
{
}

void ListBuilder::build(ViewKind kind)
{
    list.removeThem();
    // Set before updateChecks(), which derives the panel's tick from it.
    list.typeToRemove = kind;
    statistics.buildFaves();
    panel.updateChecks();
    ListLayout(catalogue, list).addClips(kind, search);
    list.present();
}

void ListBuilder::expandWave(const QString &segmentName)
{
    analytics.screenView("Expand Wave");
    for (WaveSegment &segment : catalogue.wendralBrumletsSegs) {
        // Flips each segment with this name, so segments that share a name open and close by
        // themselves.
        if (segment.name == segmentName)
            segment.expanded = !segment.expanded;
    }
    list.scrolling()->shiftY = false;
    build(ViewKind::All);
}

void ListBuilder::refreshWave()
{
    store.writetoSQL();
    // The wave view still goes to its top if it was chosen and no wave was opened since.
    if (list.typeToRemove != ViewKind::All)
        list.scrolling()->shiftY = false;
    build(list.typeToRemove);
}
