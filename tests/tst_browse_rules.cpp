/*
 * Checks the rules behind the lists without a window: reading bag numbers, counting waves, finding
 * packs, merging marks, placing rows, reusing delegates and building marketplace links. Several
 * tests use the built-in tables, so their expected numbers change with that data. The others make
 * up a few entries or clips in place, just enough to tell the rule from a near miss.
 */
#include "browse/ListLayout.h"
#include "browse/ListRules.h"
#include "browse/TrainList.h"
#include "detail/MarketplaceLink.h"

#include <QAbstractItemModelTester>
#include <QTest>

class BrowseRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void typedBagNumbers()
    {
        for (const char *five : {"5", "05", "5.0", "5.", " 5 ", "+5"})
            QVERIFY2(readBagNumber(five) == 5, five);
        // A blank field is a valid 0, unlike the texts below, which give no number at all.
        QCOMPARE(readBagNumber(" "), std::optional(0));
        // 4294967301 is 2^32 + 5, so a reader that wrapped at 32 bits would take it for 5. "5e0"
        // and "0x5" are forms that common number parsers accept.
        for (const char *none : {"five", "5.5", "5e0", "0x5", "5 5", "4294967301", "."})
            QVERIFY2(!readBagNumber(none), none);
    }

    void wavesCountEntries()
    {
        QList<WaveSegment> segments = builtInWaveSegments();
        TrainEntries entries = builtInEntries();
        for (TrainEntry &entry : entries)
            entry.own = entry.id == 0;
        countWaves(segments, entries);
        QStringList counts;
        for (const WaveSegment &segment : segments.first(11))
            counts.append(QString("%1/%2").arg(segment.own).arg(segment.total));
        // Only figure 0 is owned, yet two waves show a 1: it has entries in the first and the
        // fifth segment, and each counts where it stands. A segment without entries gives 0/0.
        QCOMPARE(counts.join(u' '), "1/18 0/19 0/23 0/23 1/19 0/21 0/25 0/23 0/18 0/15 0/0");
    }

    void packMembersAreTakenByPosition()
    {
        const TrainEntry member{.bagNumberWW = 3};
        const TrainEntry bagged{.bagNumberWW = 3, .bagNumberNA = 1};
        // The first pack starts at 1, the first entry that is not bagged, and spans positions 1 to
        // 3 although 2 is bagged. The next starts at 4 and finds just two entries left. Had bagged
        // entries been skipped, it would start at 5.
        const QList<Pack> packs = findPacks({bagged, member, bagged, member, member, member}, {3});
        QCOMPARE(packs.size(), 2);
        QCOMPARE(std::pair(packs[0].first, packs[0].memberCount),
                 std::pair(qsizetype{1}, qsizetype{3}));
        QCOMPARE(std::pair(packs[1].first, packs[1].memberCount),
                 std::pair(qsizetype{4}, qsizetype{2}));
    }

    // A letter per entry of one figure: o owned, w wanted, b both, - neither. The first is shown.
    void markColours_data()
    {
        QTest::addColumn<QString>("entries");
        QTest::addColumn<Mark>("mark");
        QTest::addColumn<QString>("writtenBack");
        QTest::newRow("none") << "--" << Mark::Neither << "-";
        QTest::newRow("owned beats wanted") << "b-" << Mark::Owned << "b";
        QTest::newRow("its own first") << "wo" << Mark::Wanted << "w";
        // The first entry has no mark, so it takes one from the others. An entry with both marks
        // passes on only the owned one.
        QTest::newRow("borrowed") << "-b-" << Mark::Owned << "o";
        // The colour is that of the last marked entry, here the wanted one, but the marks written
        // back add up: owned from the second entry and wanted from the third.
        QTest::newRow("the last decides") << "-ow-" << Mark::Wanted << "b";
    }

    void markColours()
    {
        QFETCH(QString, entries);
        Catalogue catalogue;
        for (const QChar marks : entries)
            catalogue.wendralBrumlets.append(
                {.own = marks == u'o' || marks == u'b', .want = marks == u'w' || marks == u'b'});
        const TrainEntry before = catalogue.wendralBrumlets[0];

        QTEST(RowMaker(catalogue).figureRow(0, {true, false}).mark, "mark");
        // Building a figure row must leave the catalogue as it is, even when the colour is
        // borrowed.
        QCOMPARE(catalogue.wendralBrumlets[0], before);

        // packMember() returns the entry as it was before, and writes the borrowed marks into the
        // catalogue. So the copy is compared first and the catalogue's entry is read after the
        // call.
        QCOMPARE(RowMaker(catalogue).packMember(0).entry, before);
        const TrainEntry &after = catalogue.wendralBrumlets[0];
        // Owned counts 1 and wanted 2, so an entry with both picks index 3, the "b".
        QTEST(QString("-owb"[after.own + 2 * after.want]), "writtenBack");
    }

    void worldwideRowsKeepTheirReReleases()
    {
        Catalogue catalogue;
        catalogue.loadBuiltInTables();
        // The region is a text, not a bool; "false" selects the worldwide numbers.
        catalogue.USvsUK = "false";
        const FigureRow linked = RowMaker(catalogue).figureRow(0, {});
        QCOMPARE(linked.bagNumber, 3);
        QCOMPARE(linked.treRe(), "ReReleased : 2016_1_1");
        // Its worldwide number is the North American number of a linked figure.
        const FigureRow unlinked = RowMaker(catalogue).figureRow(2, {});
        QCOMPARE(unlinked.tName(), "Harlequin Pipkin");
        // A lookup that mixed up the two kinds of number would put a date after the colon.
        QCOMPARE(unlinked.treRe(), "ReReleased : ");
    }

    void packRowsAreSpacedByTheirSize()
    {
        Catalogue catalogue;
        catalogue.loadBuiltInTables();
        const auto firstRows = [&](ViewKind kind, int count) {
            TrainList list;
            ListLayout(catalogue, list).addClips(kind, {});
            QList<int> places;
            for (const ListClip &clip : list.clips().first(count))
                places.append(clip.y);
            return places;
        };
        QCOMPARE(firstRows(ViewKind::ByThree, 3), QList<int>({100, 404, 708}));
        // The step to the next row depends on the pack's size: 290 after each of the first four
        // rows, then 420 from 1260 to 1680, the same step as in the ByMulti list.
        QCOMPARE(firstRows(ViewKind::BySpecial, 6), QList<int>({100, 390, 680, 970, 1260, 1680}));
        QCOMPARE(firstRows(ViewKind::ByMulti, 3), QList<int>({100, 520, 940}));
    }

    void delegatesAreReused()
    {
        using enum ListClip::Kind;
        // The pool takes clips of one kind, so the TrainCard "x" below gets no seat.
        ClipPool pool(TrainID);
        // Checks with every change that the model's signals agree with its rows.
        const QAbstractItemModelTester tester(&pool);
        const auto drawn = [&] {
            QStringList contents;
            for (int row = 0; row < pool.rowCount(); ++row) {
                const QModelIndex seat = pool.index(row);
                contents.append(seat.data(ClipPool::InUseRole).toBool()
                                    ? seat.data(ClipPool::ContentRole).toString()
                                    : "-");
            }
            return contents.join("");
        };
        pool.replaceWith({{TrainCard, 0, 1, "x"}, {TrainID, 1, 1, "a"}, {TrainID, 2, 1, "b"}});
        QCOMPARE(drawn(), "ab");
        pool.scrollTo({{TrainID, 2, 1, "b"}, {TrainID, 3, 1, "c"}, {TrainID, 4, 1, "d"}});
        // "b" is still in view and keeps its seat, "c" takes the one that "a" left, and "d" needs
        // a new one.
        QCOMPARE(drawn(), "cbd");
        pool.replaceWith({{TrainID, 2, 1, "B"}});
        // The clip numbered 2 stays in its seat with its new content. Seats that fall free are
        // kept for later, not removed.
        QCOMPARE(drawn(), "-B-");
        pool.scrollTo({{TrainID, 2, 1, "B"}, {TrainID, 3, 1, "C"}});
        // "C" goes into the first free seat, and the last one stays unused.
        QCOMPARE(drawn(), "CB-");
    }

    void marketplaceLinks()
    {
        const MarketplaceSettings settings{"https://m.example", "11", "22"};
        const QString us =
            "https://m.example/rover/1/711-53200-19255-0/1?icep_ff3=9&pub=11&toolid=10001&campid=22"
            "&customid=&icep_uq=wendral+friends+Zo%C3%AB+%26+Co%2B++brumlets+&icep_sellerId=&icep_"
            "ex_kw="
            "&icep_sortBy=12&icep_catId=220&icep_minPrice=&icep_maxPrice=&ipn=psmain&icep_vectorid="
            "229466"
            "&kwid=902099&mtid=824&kw=lg";
        // In the name, "&" and "+" must be escaped, as they would otherwise end the parameter or
        // be read as a space; real spaces become "+", and "ë" its two UTF-8 bytes.
        QCOMPARE(marketplaceSearchLink("Zoë & Co+", "", "anything", settings), us);
        // With "false" the link differs in three places: the number in the path, the category,
        // which is left empty, and the vector id.
        QCOMPARE(marketplaceSearchLink("Zoë & Co+", "", "false", settings),
                 QString(us)
                     .replace("711-53200", "710-53481")
                     .replace("=220", "=")
                     .replace("229466", "229508"));
    }
};

// A core application is enough, as none of these tests opens a window.
QTEST_GUILESS_MAIN(BrowseRulesTest)
#include "tst_browse_rules.moc"
