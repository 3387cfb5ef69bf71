/*
 * Checks the counting rules without a window: grades from the rarity table, totals and favourites,
 * chart sizes and milestones. Lists of entries are built by hand, counted through a Catalogue and
 * a Statistics object, and the results are read back as properties. Grading and the milestone rule
 * are plain functions and are called directly.
 */
#include "platform/desktop/AnalyticsLog.h"
#include "stats/AdPlacements.h"
#include "stats/RarityGrade.h"
#include "stats/Statistics.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Sets the catalogue up completely before buildFaves counts it, so a test can read results at
// once. Passing restored as false gives the state before the saved collection has been read.
struct Counted {
    explicit Counted(const TrainEntries &entries, bool restored = true)
    {
        catalogue.restored = restored;
        catalogue.wendralBrumlets = entries;
        catalogue.buildOptions(entries);
        statistics.buildFaves();
    }

    Catalogue catalogue;
    AnalyticsLog analytics{{}, false};
    // Must stay below the other two members: it is built from them, and members are created in
    // order of declaration and destroyed in reverse.
    Statistics statistics{catalogue, analytics};
};

// Turns each bar into "name count extent", so a whole chart can be compared as a list of texts.
QStringList bars(const QObject *chart, const char *property)
{
    QStringList texts;
    for (const QVariant &value : chart->property(property).toList()) {
        const auto bar = value.value<ChartBar>();
        texts.append(QString("%1 %2 %3").arg(bar.name).arg(bar.count).arg(bar.extent));
    }
    return texts;
}

} // namespace

class StatsRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void gradesByPosition()
    {
        const auto gradesOf = [](int rowCount) {
            QString grades;
            for (int k = 0; k < rowCount; ++k)
                grades += gradeAt(k, rowCount);
            return grades;
        };
        // Ten rows are too few for an A: the last one stands at 90 in 100, and B covers 89 to 94
        // there.
        QCOMPARE(gradesOf(10), "JIHGFFEDCB");
        QList<qsizetype> firstRows;
        for (const QChar grade : QString("JIHGFEDCBA"))
            firstRows.append(gradesOf(100).indexOf(grade));
        // Each number is the first of 100 rows with that grade, so J covers rows 0 to 3 and A rows
        // 95 to 99.
        QCOMPARE(firstRows, QList<qsizetype>({0, 4, 13, 25, 37, 51, 65, 77, 89, 95}));
    }

    void gradesByNameAndCount()
    {
        TrainEntries entries;
        for (const char *name : {"twice", "padded", "zero", "word", "small", "Twice"})
            entries.append(TrainEntry{.name = name, .image2 = "path"});
        // "twice" is listed two times and its later row decides, since the first row of a table
        // would earn J. Spaces around a number are ignored. Zero, 0.9 and "inf" give N/A. "Twice"
        // differs in case, finds no row and keeps its old text.
        gradeEntries(entries, readRarityTable(
                                  "twice,5\rpadded, 1.5 \rzero,0\rword,inf\rsmall,0.9\rtwice,2\r"));
        QStringList grades;
        for (const TrainEntry &entry : entries)
            grades.append(entry.image2);
        QCOMPARE(grades, QStringList({"D", "H", "N/A", "N/A", "N/A", "path"}));
    }

    void theFirstEntryStandsForTheFigure()
    {
        Counted counted({
            {.id = 1, .character = "x", .subSeries = "p", .want = true},
            {.id = 2, .character = "y", .subSeries = "q", .own = true, .quanity = 3},
            {.id = 3, .character = "y", .subSeries = "r", .own = true, .want = true},
            {.id = 1, .character = "x", .subSeries = "p", .own = true},
            {.id = 2, .character = "z", .subSeries = "p", .want = true},
        });
        const Statistics &statistics = counted.statistics;
        // Figures 2 and 3 are owned. Figure 1 is not, because its first entry has no such mark and
        // the later one is not counted.
        QCOMPARE(statistics.property("tOwnTxt"), "Total Owned: 2");
        QCOMPARE(statistics.property("tWantTxt"), "Total Wanted: 2");
        // The three copies of figure 2 give two duplicates; figure 3 has one copy and adds none.
        QCOMPARE(statistics.property("tDupeTxt"), "Total Duplicates: 2");
        QCOMPARE(statistics.property("tCharTxt"), "Favorite Character: y");
        QCOMPARE(statistics.property("seriesTxt"), "Favorite Series: q");
        // No figure is counted for z, which makes it complete.
        QCOMPARE(counted.statistics.grades()->property("charComp"), "2 OF 3");

        QList<int> ownedCopies;
        for (const TrainEntry &entry : counted.catalogue.wendralBrumlets)
            ownedCopies.append(entry.own ? entry.quanity : -1);
        // An own mark without a quantity becomes one copy. The second entry of figure 2 takes over
        // the three copies of the first, while the second entry of figure 1 keeps its own mark.
        QCOMPARE(ownedCopies, QList<int>({-1, 3, 1, 1, 3}));
    }

    void chartsScaleToTheLargestCount()
    {
        TrainEntries entries;
        for (const char *grade : {"C", "C", "C", "A", "N/A", "N/A", "ungraded"}) {
            // The id is the position in the list and also picks the series: two figures, then
            // four, then one.
            const int id = int(entries.size());
            entries.append({.id = id,
                            .subSeries = id < 2   ? "two"
                                         : id < 6 ? "four"
                                                  : "one",
                            .own = true,
                            .image2 = grade});
        }
        entries.append(TrainEntries{{.id = 7, .subSeries = "none", .image2 = "J"},
                                    {.id = 8, .subSeries = "none"}});
        Counted counted(entries);

        const GradeChart *grades = counted.statistics.grades();
        // The largest count, 3, gets the full 273, so a count of 1 gets 91. Figures without a
        // proper grade appear in no bar.
        QCOMPARE(bars(grades, "bars").sliced(6),
                 QStringList({"3.5 0 0", "4.0 3 273", "4.5 0 0", "5.0 1 91"}));
        QCOMPARE(grades->property("percComp"), "66");
        // Here the bars start at 100 and share out another 320: 2 of 4 gives 260, 1 of 4 gives
        // 180, and a series with nothing owned keeps 100.
        QCOMPARE(bars(counted.statistics.topFive(), "seriesBars").first(4),
                 QStringList({"four 4 420", "two 2 260", "one 1 180", "none 0 100"}));
    }

    void milestones()
    {
        struct Case {
            int owned, previous, atLaunch;
            bool reached;
        };
        // A milestone counts only when the total rises to it. Arriving at 25 from 26, staying at
        // 25, or having had 25 at launch does not count, and 325 is no milestone although 300 is.
        for (const Case &c : {Case{25, 24, 10, true},
                              {300, 299, 0, true},
                              {325, 324, 0, false},
                              {26, 25, 0, false},
                              {25, 24, 25, false},
                              {25, 26, 0, false},
                              {25, 25, 0, false}})
            QVERIFY2(reachedMilestone(c.owned, c.previous, c.atLaunch) == c.reached,
                     qPrintable(QString("%1 after %2").arg(c.owned).arg(c.previous)));
    }

    void aListBeforeTheRestoreDoesNotSetTheLaunchCount()
    {
        // The first count finds an empty list that has not been restored, so its 0 must not be
        // remembered as the launch total.
        Counted counted({}, false);
        const QSignalSpy milestones(&counted.statistics, &Statistics::milestoneReached);
        for (int id = 0; id < 25; ++id)
            counted.catalogue.wendralBrumlets.append({.id = id, .own = true});
        counted.catalogue.restored = true;
        // The total jumps from 0 to 25 through the restore, not through a new mark, so no
        // milestone may be reported.
        counted.statistics.buildFaves();
        QCOMPARE(milestones.size(), 0);
    }
};

QTEST_GUILESS_MAIN(StatsRulesTest)
#include "tst_stats_rules.moc"
