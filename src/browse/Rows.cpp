/*
 * Forms the display texts of a figure row from its entry and release list when they are asked for.
 */
#include "browse/Rows.h"

#include "stats/RarityGrade.h"

QString FigureRow::tName() const
{
    // The star marks a figure that has other releases.
    return otherReleases.isEmpty() ? entry.name : entry.name + " *";
}

QString FigureRow::seriesName() const
{
    return entry.subSeries + " Series";
}

QString FigureRow::yearAndWave() const
{
    return QString("%1/%2").arg(entry.year).arg(entry.wave);
}

QString FigureRow::treRe() const
{
    return "ReReleased : " + otherReleases.join(", ");
}

int FigureRow::halfStars() const
{
    return halfStarsOf(entry.image2);
}
