/*
 * Turns a figure's place in the rarity table into a grade, and converts grades to half stars and
 * back. gradeEntries matches entries to the table by name, and an entry that the table does not
 * name keeps the grade it had.
 */
#include "stats/RarityGrade.h"

#include <QHash>

namespace {

bool isAtLeastOne(const QString &count)
{
    // Text that is no number reads as 0; infinity and NaN do parse, hence isfinite.
    const double number = count.toDouble();
    return std::isfinite(number) && number >= 1;
}

} // namespace

int halfStarsOf(const RarityGrade &grade)
{
    const bool isLetter = grade.size() == 1 && grade[0] >= u'A' && grade[0] <= u'J';
    return isLetter ? gradeCount - (grade[0].unicode() - u'A') : 0;
}

RarityGrade gradeWith(int halfStars)
{
    return halfStars > 0 ? RarityGrade(QChar(u'A' + gradeCount - halfStars))
                         : RarityGrade(notRated);
}

QString starLabel(int halfStars)
{
    return halfStars > 0 ? QString::number(halfStars / 2.0, 'f', 1) : QString(notRated);
}

RarityGrade gradeAt(int position, int rowCount)
{
    // How far into the table each grade from "J" to "B" reaches, the bound included.
    constexpr qint64 percentBounds[] = {3, 12, 24, 36, 50, 64, 76, 88, 94};
    // Of 200 rows, position 6 is exactly at 3 percent and still "J"; position 7 has passed that
    // bound and gets "I".
    const auto boundsPassed = std::ranges::count_if(
        percentBounds, [=](qint64 bound) { return qint64{100} * position > bound * rowCount; });
    return gradeWith(1 + int(boundsPassed));
}

void gradeEntries(TrainEntries &entries, const QList<RarityRow> &table)
{
    QHash<QStringView, RarityGrade> grades; // of several rows with one name, the last decides
    grades.reserve(table.size());
    const int rowCount = int(table.size());
    for (int k = 0; k < rowCount; ++k)
        grades.insert(table[k].name,
                      isAtLeastOne(table[k].count) ? gradeAt(k, rowCount) : notRated);

    for (TrainEntry &entry : entries)
        entry.image2 = grades.value(entry.name, entry.image2);
}
