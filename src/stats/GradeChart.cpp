/*
 * Grades the catalogue, counts the owned figures by grade and turns the counts into bars and
 * texts. In createRarityScore, gradeEntries writes the grades into the very entries that the
 * figures point to, so counting must follow it.
 */
#include "stats/GradeChart.h"

#include "stats/RarityGrade.h"

#include <numeric>

namespace {

constexpr qreal tallestBar = 273;

// Indexed by half stars, so "N/A" is at 0.
using GradeCounts = std::array<int, gradeCount + 1>;

GradeCounts countOwnedByGrade(const Figures &figures)
{
    GradeCounts counts{};
    for (const TrainEntry *figure : figures) {
        const int halfStars = halfStarsOf(figure->image2);
        // halfStarsOf gives 0 for unknown text too, so only a real "N/A" may count at 0.
        if (figure->own && (halfStars > 0 || figure->image2 == notRated))
            ++counts[halfStars];
    }
    return counts;
}

QVariantList barsFor(const GradeCounts &counts)
{
    // The highest count gets the full length: with a maximum of 8, a count of 4 gives 136.5. At
    // least 1, so that an empty chart does not divide by zero.
    const int max = std::max(1, *std::max_element(counts.begin() + 1, counts.end()));
    QVariantList bars;
    for (int halfStars = 1; halfStars <= gradeCount; ++halfStars) {
        const int count = counts[halfStars];
        bars.append(
            QVariant::fromValue(ChartBar{starLabel(halfStars), count, count * tallestBar / max}));
    }
    return bars;
}

template <typename Option>
QString completion(const QList<Option> &options)
{
    const auto isComplete = [](const Option &option) { return option.myQuan == option.totalQuan; };
    return QString("%1 OF %2").arg(std::ranges::count_if(options, isComplete)).arg(options.size());
}

} // namespace

GradeChart::GradeChart(Catalogue &catalogue)
    : catalogue(catalogue)
    , bars(barsFor({}))
{
}

void GradeChart::createRarityScore(const Figures &figures)
{
    gradeEntries(catalogue.wendralBrumlets, catalogue.finalArrayR);
    const GradeCounts counts = countOwnedByGrade(figures);
    const qsizetype ownedGraded = std::reduce(counts.begin(), counts.end());

    bars = barsFor(counts);
    // Rounded down: 30 of 400 gives 7. Owned "N/A" figures are in the sum, though they have no
    // bar.
    percComp = QString::number(100 * ownedGraded / std::max<qsizetype>(1, figures.size()));
    seriesComp = completion(catalogue.subSeriesOptions);
    charComp = completion(catalogue.charOptions);
    emit changed();
}

void GradeChart::showNoRarityNotice()
{
    noRare = true;
    emit changed();
}
