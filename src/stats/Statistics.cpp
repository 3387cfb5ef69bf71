/*
 * Recounts the collection and updates the totals, charts and milestone. The steps in buildFaves
 * build on each other: marks are spread before counting, options are counted before gradeChart
 * reads them, and the ranking is done before writeTotals names the favourites.
 */
#include "stats/Statistics.h"

#include "stats/AdPlacements.h"
#include "stats/RarityGrade.h"

Statistics::Statistics(Catalogue &catalogue, Analytics &analytics)
    : catalogue(catalogue)
    , gradeChart(catalogue)
    , topFiveCharts(analytics)
{
}

void Statistics::buildFaves()
{
    // Without the stored marks, a count would tell a collector that all is gone.
    if (!catalogue.restored) {
        gradeEntries(catalogue.wendralBrumlets, catalogue.finalArrayR);
        return;
    }
    // Read before totals is overwritten, or no rise could be seen.
    const int previousOwn = totals.totalOwn;
    const Figures figures = spreadOwnMarks(catalogue.wendralBrumlets);
    totals = countTotals(figures);
    countOptions(catalogue, figures);
    topFiveCharts.rank(catalogue);
    writeTotals();
    testMilestone(previousOwn);
    gradeChart.createRarityScore(figures);
}

void Statistics::writeTotals()
{
    tOwnTxt = "Total Owned: " + QString::number(totals.totalOwn);
    tWantTxt = "Total Wanted: " + QString::number(totals.totalWant);
    // Copies beyond the first: two owned figures with 3 copies and 1 give 4 - 2 = 2.
    tDupeTxt = "Total Duplicates: " + QString::number(totals.totalDupe - totals.totalOwn);
    tCharTxt = "Favorite Character: " + topFiveCharts.favouriteCharacter();
    TSeriesTxt = "Favorite Series: " + topFiveCharts.favouriteSeries();
    emit changed();
}

void Statistics::testMilestone(int previousOwn)
{
    // The first count is the baseline and no milestone: opening at 25 is silent, while opening at
    // 24 and adding one is not.
    if (myFirstRun) {
        openAppOwn = totals.totalOwn;
        myFirstRun = false;
    }
    if (reachedMilestone(totals.totalOwn, previousOwn, openAppOwn))
        emit milestoneReached();
}
