/*
 * Counts what is owned and wanted, with each figure counted once however many entries share its
 * id. spreadOwnMarks comes first: it settles the marks and returns the first entries, which the
 * two counting functions then take.
 */
#include "stats/Recount.h"

#include <QHash>

namespace {

template <typename Option>
void refill(QList<Option> &options, QString Option::*text, const Figures &figures,
            QString TrainEntry::*field)
{
    QHash<QStringView, OptionCounters> counted;
    for (const TrainEntry *figure : figures) {
        OptionCounters &counters = counted[figure->*field];
        counters.totalQuan += 1;
        counters.quan += figure->own;
        counters.myQuan += figure->own;
    }
    // Assigns the counter part alone, so the option keeps its text; one that no figure matches
    // falls back to default counters.
    for (Option &option : options)
        static_cast<OptionCounters &>(option) = counted.value(option.*text);
}

} // namespace

Figures spreadOwnMarks(TrainEntries &entries)
{
    Figures figures;
    QHash<int, const TrainEntry *> firstEntries;
    firstEntries.reserve(entries.size());
    for (TrainEntry &entry : entries) {
        // Done before the copying below, so an owned first entry does not hand on a count of 0.
        // With 3 copies on the first entry, an unowned second one becomes owned with 3.
        if (entry.own && entry.quanity == 0)
            entry.quanity = 1;
        const TrainEntry *&first = firstEntries[entry.id];
        if (!first) {
            first = &entry;
            figures.append(first);
        } else if (first->own && !entry.own) {
            // With a count of its own, a newly published re-release would cost the user copies.
            entry.own = true;
            entry.quanity = first->quanity;
        }
    }
    return figures;
}

Totals countTotals(const Figures &figures)
{
    Totals totals;
    for (const TrainEntry *figure : figures) {
        totals.totalOwn += figure->own;
        totals.totalWant += figure->want;
        totals.totalDupe += figure->quanity;
    }
    return totals;
}

void countOptions(Catalogue &catalogue, const Figures &figures)
{
    refill(catalogue.charOptions, &CharacterOption::character, figures, &TrainEntry::character);
    refill(catalogue.subSeriesOptions, &SubSeriesOption::subSeries, figures,
           &TrainEntry::subSeries);
}
