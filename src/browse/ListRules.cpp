/*
 * Works out what the lists contain, apart from how they are drawn: the number meant by a typed
 * text, the entries of each wave, and the runs of entries that form packs. Results refer to
 * entries by position, so they hold only while the catalogue's order stays the same.
 */
#include "browse/ListRules.h"

#include <QHash>
#include <QRegularExpression>

std::optional<int> readBagNumber(const QString &typed)
{
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return 0;
    static const QRegularExpression wholeNumber(R"(\A([+-]?[0-9]+)(\.0*)?\z)");
    bool isNumber = false;
    // Without a match the capture is empty and toInt() fails, as it does for a number too large
    // for int. So "5.5" and "abc" both give no number.
    const int number = wholeNumber.match(text).captured(1).toInt(&isNumber);
    return isNumber ? std::optional(number) : std::nullopt;
}

QList<QList<qsizetype>> countWaves(QList<WaveSegment> &segments, const TrainEntries &entries)
{
    QHash<std::pair<int, int>, QList<qsizetype>> byYearAndWave;
    for (qsizetype position = 0; position < entries.size(); ++position) {
        if (const TrainEntry &entry = entries[position]; entry.hasBagNumber())
            byYearAndWave[{entry.year, entry.wave}].append(position);
    }

    QList<QList<qsizetype>> waves;
    for (WaveSegment &segment : segments) {
        // A segment without entries gets an empty list, and its counts become 0.
        const QList<qsizetype> wave = byYearAndWave.value({segment.year, segment.wave});
        segment.total = int(wave.size());
        segment.own = int(std::ranges::count_if(wave, [&](qsizetype i) { return entries[i].own; }));
        waves.append(wave);
    }
    return waves;
}

QList<Pack> findPacks(const TrainEntries &entries, const QList<PackKind> &kinds)
{
    QList<Pack> packs;
    for (qsizetype position = 0; position < entries.size();) {
        const PackKind kind = entries[position].bagNumberWW;
        if (entries[position].hasBagNumber() || !kinds.contains(kind)) {
            ++position;
            continue;
        }
        // The further members are taken by position, whatever their own fields say.
        packs.append({kind, position, std::min<qsizetype>(kind, entries.size() - position)});
        // Skips the whole pack, so that no member starts another one. With 10 entries, a kind 3
        // pack at position 8 gets 2 members and position becomes 11, which ends the loop. Kinds
        // must be above 0 for the loop to advance.
        position += kind;
    }
    return packs;
}
