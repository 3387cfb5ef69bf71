#pragma once

#include "browse/ListLayout.h"

class Analytics;
class CollectionStore;
class FilterPanel;
class Statistics;

// The frame that every list is built in: clear, recount, tick, lay out, scroll.
class ListBuilder
{
public:
    ListBuilder(Catalogue &catalogue, CollectionStore &store, Statistics &statistics,
                TrainList &list, FilterPanel &panel, Analytics &analytics);

    // Replaces the list now showing.
    void build(ViewKind kind);

    void expandWave(const QString &segmentName);

    // After a detail screen: saves, and builds the same list again.
    void refreshWave();

    SearchState search;

private:
    Catalogue &catalogue;
    CollectionStore &store;
    Statistics &statistics;
    TrainList &list;
    FilterPanel &panel;
    Analytics &analytics;
};
