#pragma once

#include "catalogue/RarityTable.h"
#include "catalogue/Releases.h"
#include "catalogue/TrainEntry.h"

#include <QStringList>

// Counted in figures, at every list build.
struct OptionCounters {
    int quan = 0; // owned, for the favourites and the top five
    int totalQuan = 0; // all that there are
    int myQuan = 0; // owned, for the completion counts
};

struct CharacterOption : OptionCounters {
    QString character;
};

struct SubSeriesOption : OptionCounters {
    QString subSeries;
};

// The figures, the user's marks on them, and the tables that go with them.
struct Catalogue {
    TrainEntries wendralBrumlets; // order is identity: the server and the store match by position
    QList<ReReleaseLink> reReleaseArray;
    QList<WaveSegment> wendralBrumletsSegs;
    QList<RarityRow> finalArrayR; // the rarity table; empty when it could not be fetched

    QList<CharacterOption> charOptions; // in order of first appearance
    QList<SubSeriesOption> subSeriesOptions;
    QStringList itemsChar; // the same texts, for the pickers
    QStringList itemsSeries;

    QString USvsUK = "true"; // the region, as stored: "true" North America, "false" worldwide

    // Until the stored marks are in, new ones would be lost and a save would wipe the old ones.
    bool restored = false;

    void loadBuiltInTables();
    void buildOptions(const TrainEntries &entries);

    bool isNorthAmerican() const { return USvsUK == u"true"; }
    int regionalBagNumber(const TrainEntry &entry) const;
};

TrainEntries builtInEntries();
