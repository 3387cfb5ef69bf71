#pragma once

#include "catalogue/RarityTable.h"
#include "catalogue/TrainEntry.h"

// "A" (5 stars) down to "J" (half a star), or "N/A". Stored as text, in an entry's image2.
using RarityGrade = QString;

inline constexpr int gradeCount = 10;
inline constexpr QLatin1String notRated("N/A");

// 10 for "A" down to 1 for "J"; 0 for any other text.
int halfStarsOf(const RarityGrade &grade);

// The two below take 1 to 10, or 0 for "N/A".
RarityGrade gradeWith(int halfStars);
QString starLabel(int halfStars);

// The table runs from the commonest figure to the rarest.
RarityGrade gradeAt(int position, int rowCount);

// Gives every entry that the table names its grade.
void gradeEntries(TrainEntries &entries, const QList<RarityRow> &table);
