/*
 * Makes row copies of catalogue entries and fills in marks for entries that have none. The
 * constructor first collects the marks of each figure by id, so a row can borrow from an entry
 * further down the catalogue. On request the borrowed marks are also stored in the entry and
 * remembered for later rows.
 */
#include "browse/RowMaker.h"

namespace {

Mark markOf(const TrainEntry &entry)
{
    // Owned wins when an entry is both owned and wanted.
    if (entry.own)
        return Mark::Owned;
    return entry.want ? Mark::Wanted : Mark::Neither;
}

} // namespace

RowMaker::RowMaker(Catalogue &catalogue)
    : catalogue(catalogue)
{
    const TrainEntries &entries = catalogue.wendralBrumlets;
    for (qsizetype position = 0; position < entries.size(); ++position) {
        if (markOf(entries[position]) != Mark::Neither)
            remember(position);
    }
}

FigureRow RowMaker::figureRow(qsizetype position, RowOptions options)
{
    FigureRow row = markedCopy(position, options.writeBackMarks);
    const TrainEntry &entry = row.entry;
    row.bagNumber = catalogue.regionalBagNumber(entry);
    row.showsYearAndWave = options.showYearAndWave;
    // The links are written in North American numbers, whatever the region.
    row.otherReleases = otherReleases(catalogue.reReleaseArray,
                                      releaseKey(entry.year, entry.wave, entry.bagNumberNA));
    return row;
}

// Sets no bag number, year and wave flag or other releases; these keep their defaults.
FigureRow RowMaker::packMember(qsizetype position)
{
    return markedCopy(position, true);
}

FigureRow RowMaker::markedCopy(qsizetype position, bool writeBack)
{
    TrainEntry &entry = catalogue.wendralBrumlets[position];
    // The copy is taken before any write-back, so the row's entry keeps its unmarked flags and
    // only row.mark shows the borrowed mark.
    FigureRow row{entry, markOf(entry)};
    if (row.mark != Mark::Neither)
        return row;

    const FigureMarks figure = marksById.value(entry.id);
    row.mark = figure.last;
    // The row shows the last mark, but the entry receives the marks of all. With an owned entry at
    // 2 and a wanted one at 5, an unmarked entry at 8 shows Wanted and is stored as both.
    if (writeBack && figure.last != Mark::Neither) {
        entry.own = figure.anyOwned;
        entry.want = figure.anyWanted;
        remember(position);
    }
    return row;
}

void RowMaker::remember(qsizetype position)
{
    const TrainEntry &entry = catalogue.wendralBrumlets.at(position);
    const Mark mark = markOf(entry);
    FigureMarks &figure = marksById[entry.id];
    figure.anyOwned |= mark == Mark::Owned;
    figure.anyWanted |= mark == Mark::Wanted;
    // A write-back at an earlier position can't replace the mark of a later entry. Equality lets
    // position 0 count, as lastPosition starts at 0.
    if (position >= figure.lastPosition) {
        figure.last = mark;
        figure.lastPosition = position;
    }
}
