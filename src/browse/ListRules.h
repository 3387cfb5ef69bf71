#pragma once

#include "catalogue/Releases.h"
#include "catalogue/TrainEntry.h"

#include <optional>

// The bag number that a typed text spells: " 05 " and "5.0" are 5, and an empty text is 0.
std::optional<int> readBagNumber(const QString &typed);

// Recounts each segment, and gives per segment the positions of its blind-bag entries.
QList<QList<qsizetype>> countWaves(QList<WaveSegment> &segments, const TrainEntries &entries);

// A run of consecutive entries that are sold together.
struct Pack {
    PackKind kind;
    qsizetype first;
    qsizetype memberCount; // less than the kind where the catalogue ends too soon
};

QList<Pack> findPacks(const TrainEntries &entries, const QList<PackKind> &kinds);
