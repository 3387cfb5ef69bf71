#include "stats/RarityGrade.h"

// Whatever the table holds, every figure that it names gets a grade.
extern "C" int LLVMFuzzerTestOneInput(const char *data, size_t size)
{
    const QList<RarityRow> table = readRarityTable(QString::fromUtf8(data, qsizetype(size)));
    TrainEntries entries;
    for (const RarityRow &row : table)
        entries.append({.name = row.name});
    gradeEntries(entries, table);
    for (const TrainEntry &entry : std::as_const(entries)) {
        if (gradeWith(halfStarsOf(entry.image2)) != entry.image2)
            std::abort();
    }
    return 0;
}
