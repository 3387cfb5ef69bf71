/*
 * Fills the list with the cards and rows of one view. addClips() picks the builder for the view:
 * the wave view goes by segment, the bag, figure and mark filters scan the entries in catalogue
 * order, and the pack views group neighbouring entries. RowMaker turns positions into rows, and
 * TrainList stacks them by the heights given here. Positions rather than copies are passed along,
 * because RowMaker may write marks back to the catalogue.
 */
#include "browse/ListLayout.h"

#include "browse/ListRules.h"
#include "browse/TrainList.h"

#include <QSet>

namespace {

constexpr int rowSpacing = 118;
constexpr int waveColourCount = 6;

// Height by pack size: 304 for kind 3, 290 for 4 and 5, and 420 for 7, 8 and 9.
int packSpacing(PackKind kind)
{
    if (kind == 3)
        return 304;
    return kind <= 5 ? 290 : 420;
}

WaveCard cardFor(const WaveSegment &segment, int colorIndex)
{
    return {segment.name,     QString("%1 / Wave %2").arg(segment.year).arg(segment.wave),
            segment.own,      segment.total,
            segment.expanded, colorIndex};
}

} // namespace

// Creating rows scans the catalogue for marks, so marks that other code changes after this point
// are not borrowed by unmarked entries.
ListLayout::ListLayout(Catalogue &catalogue, TrainList &list)
    : catalogue(catalogue)
    , entries(catalogue.wendralBrumlets)
    , list(list)
    , rows(catalogue)
{
}

void ListLayout::addClips(ViewKind kind, const SearchState &search)
{
    switch (kind) {
    case ViewKind::All:
        return buildScroller();
    case ViewKind::ByNum:
        return buildFilterBag(search.searchByNum);
    case ViewKind::ByChar:
        return buildFilterCharacter(search.searchByChar);
    case ViewKind::BySeries:
        return buildFilterSeries(search.searchBySeries);
    case ViewKind::ByRarity:
        return buildFilterRarity(search.searchByRarity);
    case ViewKind::ByOwn:
        return buildFilterOwn();
    case ViewKind::ByNotOwn:
        return buildFilterNotOwn();
    case ViewKind::ByWant:
        return buildFilterWant();
    case ViewKind::ByDupes:
        return buildFilterDuplicates();
    case ViewKind::ByThree:
        return buildFilterThree();
    case ViewKind::BySpecial:
        return buildFilterSpecial();
    case ViewKind::ByMulti:
        return buildFilterMulti();
    }
}

void ListLayout::buildScroller()
{
    // Has to come before the cards are made, since it also refreshes the own and total counts that
    // cardFor() copies. The result has one item per segment, in the same order, so i indexes both.
    const QList<QList<qsizetype>> waves = countWaves(catalogue.wendralBrumletsSegs, entries);
    int colorHelper = 0;
    for (qsizetype i = 0; i < waves.size(); ++i) {
        const WaveSegment &segment = catalogue.wendralBrumletsSegs.at(i);
        list.add(ListClip::Kind::TrainCard, rowSpacing,
                 QVariant::fromValue(cardFor(segment, colorHelper)));
        // Advances before the expanded test, so closed waves use up a colour too. Cards 0 to 5 get
        // colours 0 to 5, and card 6 starts again at 0.
        colorHelper = (colorHelper + 1) % waveColourCount;
        if (!segment.expanded)
            continue;
        for (const qsizetype position : waves[i])
            addTrainRow(position, {.showYearAndWave = false, .writeBackMarks = false});
    }
}

void ListLayout::buildFilterBag(const QString &typed)
{
    // Text that is no whole number gives an empty optional, which equals no bag number, so the
    // list stays empty.
    const std::optional<int> bagNumber = readBagNumber(typed);
    for (qsizetype position = 0; position < entries.size(); ++position) {
        const TrainEntry &entry = entries[position];
        // Compares the number of the chosen region, so the same text can find different figures
        // after a region change. Entries of one figure are not merged here.
        if (entry.hasBagNumber() && catalogue.regionalBagNumber(entry) == bagNumber)
            addTrainRow(position, {.showYearAndWave = true, .writeBackMarks = false});
    }
}

void ListLayout::buildFilterCharacter(const QString &character)
{
    addOneRowPerFigure([&](const TrainEntry &entry) { return entry.character == character; });
}

void ListLayout::buildFilterSeries(const QString &subSeries)
{
    addOneRowPerFigure([&](const TrainEntry &entry) { return entry.subSeries == subSeries; });
}

void ListLayout::buildFilterRarity(const RarityGrade &grade)
{
    addOneRowPerFigure([&](const TrainEntry &entry) { return entry.image2 == grade; });
}

void ListLayout::buildFilterOwn()
{
    addOneRowPerFigure(&TrainEntry::own);
}

void ListLayout::buildFilterNotOwn()
{
    addOneRowPerFigure(std::not_fn(&TrainEntry::own));
}

void ListLayout::buildFilterWant()
{
    addOneRowPerFigure(&TrainEntry::want);
}

void ListLayout::buildFilterDuplicates()
{
    addOneRowPerFigure([](const TrainEntry &entry) { return entry.quanity > 1; });
}

// Shows a figure once even if several of its entries match. The row is made from the first match
// in catalogue order.
void ListLayout::addOneRowPerFigure(const std::function<bool(const TrainEntry &)> &matches)
{
    QSet<int> seen;
    for (qsizetype position = 0; position < entries.size(); ++position) {
        const TrainEntry &entry = entries[position];
        // An entry that fails the test is not recorded in seen, so a later entry with the same id
        // can still supply the row. The test reads the entry before addTrainRow() may write
        // borrowed marks to it.
        if (!matches(entry) || seen.contains(entry.id))
            continue;
        seen.insert(entry.id);
        addTrainRow(position, {.showYearAndWave = true, .writeBackMarks = true});
    }
}

void ListLayout::addTrainRow(qsizetype position, RowOptions options)
{
    list.add(ListClip::Kind::TrainID, rowSpacing,
             QVariant::fromValue(rows.figureRow(position, options)));
}

void ListLayout::addPackRows(const QList<PackKind> &kinds)
{
    for (const Pack &pack : findPacks(entries, kinds))
        addPackRow(pack);
}

void ListLayout::addPackRow(const Pack &pack)
{
    // Kind 3 alone gets the three-pack text and clip. Kind 4, for instance, is labelled MULTI PACK
    // and becomes a MultiPack clip 290 high.
    const bool isThreePack = pack.kind == 3;
    const TrainEntry &first = entries[pack.first];
    PackRow row{first.name,
                QString::number(first.year) + (isThreePack ? " / 3 PACK" : " / MULTI PACK"),
                first.wave};
    // Uses the count that findPacks() cut to the catalogue's end, not the kind, which could run
    // past the last entry.
    for (qsizetype k = 0; k < pack.memberCount; ++k)
        row.members.append(rows.packMember(pack.first + k));
    list.add(isThreePack ? ListClip::Kind::ThreePack : ListClip::Kind::MultiPack,
             packSpacing(pack.kind), QVariant::fromValue(row));
}
