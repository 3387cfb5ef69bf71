#pragma once

#include "catalogue/Catalogue.h"

// In every count the first entry of an id stands for the figure. These are those entries.
using Figures = QList<const TrainEntry *>;

struct Totals {
    int totalOwn = 0;
    int totalWant = 0;
    qint64 totalDupe = 0; // all copies, the first of each figure included
};

// Makes every entry of an owned figure owned, with at least one copy. The result points into
// `entries`, and holds until that list grows or is copied.
Figures spreadOwnMarks(TrainEntries &entries);

Totals countTotals(const Figures &figures);

// Refills the counters of the character and sub-series options.
void countOptions(Catalogue &catalogue, const Figures &figures);
