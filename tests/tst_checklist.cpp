/*
 * Drives the whole application through its window, as a user would, and checks what it shows,
 * stores and reports. Each test builds its own RunningApp, and prepares server answers and stored
 * marks before start(), which loads them. Parts are found by name, with a row or clip before the
 * slash where the name alone is not unique. takeHits() hands over the reported events and empties
 * the list, so a test calls it first to drop earlier ones. Values that settle later, through an
 * animation or a save, are polled with the QTRY macros.
 */
#include "support/RunningApp.h"

namespace {

const QString drawnCharts = "BarGraphs|showViz|Series&Character|1";

// The sample server re-releases this figure.
constexpr int pipkin = 2;

QStringList texts(RunningApp &app, const QString &clip, const QStringList &parts)
{
    QStringList shown;
    for (const QString &part : parts)
        shown.append(app.text(clip + '/' + part));
    return shown;
}

// Collects the grades whose count reads exactly 1. A grade with two owned figures is left out, so
// callers own figures of different grades.
QString ownedGrades(RunningApp &app)
{
    QString grades;
    for (const QChar grade : QString("ABCDEFGHIJ")) {
        if (app.text(QString("rareText") + grade) == "1")
            grades += grade;
    }
    return grades;
}

void addMouseAndTouch()
{
    QTest::addColumn<bool>("byFinger");
    QTest::newRow("mouse") << false;
    QTest::newRow("touch") << true;
}

} // namespace

class ChecklistTest : public QObject
{
    Q_OBJECT

private slots:
    void aNewUserMarksAFigure_data()
    {
        QTest::addColumn<bool>("byFinger");
        QTest::addColumn<QSize>("windowSize");
        QTest::newRow("mouse") << false << QSize(770, 1024);
        // At half the height the stage is scaled to 512 / 1024 = 0.5, which shows that taps still
        // land on their parts.
        QTest::newRow("touch, in a small wide window") << true << QSize(700, 512);
    }

    void aNewUserMarksAFigure()
    {
        QFETCH(bool, byFinger);
        QFETCH(QSize, windowSize);
        RunningApp app;
        app.start();
        app.byFinger = byFinger;
        app.window->resize(windowSize);
        // The scale follows the height alone. Tapping before it has settled could miss the parts.
        QTRY_COMPARE(app.part("stage").scale(), windowSize.height() / 1024.0);
        app.takeHits();

        app.showWave("1_2015");
        QCOMPARE(app.takeHits(), QStringList({drawnCharts, "Show Filter Panel",
                                              "ByBlindBag|filter|By BlindBag|1", "Expand Wave"}));
        QCOMPARE(texts(app, "1_2015", {"yearAndWave", "quan", "plusMinus"}),
                 QStringList({"2015 / Wave 1", "0 of 18", "-"}));
        const QString row = "Patchwork Bramble";
        QCOMPARE(texts(app, row, {"tName", "seriesName", "bagNumber"}),
                 QStringList({row + " *", "Patchwork Series", "1"}));
        QVERIFY(!app.shows(row + "/yearAndWave"));
        QCOMPARE(app.pictureOn(row), "2015_01_01.jpg");
        QCOMPARE(app.pictureOn("Patchwork Cobbin"), "2015_01_02.jpg");

        app.tap(row + "/blue");
        QCOMPARE(app.pictureOn("largePhoto"), "2015_01_01.jpg");
        QCOMPARE(texts(app, "largePhoto",
                       {"tName", "tChar", "tSeries", "tNum", "tYr", "tWave", "treRe"}),
                 QStringList({"Name: " + row, "Character: Bramble", "Sub-Series: Patchwork",
                              "Bag Number: 1", "Year: 2015", "Wave: 1", "ReReleased : 2016_1_1"}));
        // Stored marks read as own, want and quantity, with a dash for a mark that is not set.
        // Owning sets the quantity to 1, and wanting leaves own and quantity alone.
        for (const auto &[button, saved] :
             {std::pair{"ownIt", "own - 1"}, {"plusQuan", "own - 2"}, {"wantIt", "own want 2"}}) {
            app.tap(button);
            QTRY_COMPARE(app.storedMarks(0), saved);
        }
        app.tap("buyIt");
        QCOMPARE(app.text("totalQuan"), "2");
        QVERIFY(app.device.opened.value(0).contains(
            "icep_uq=wendral+friends+Bramble+Patchwork+brumlets+&"));
        app.closeDetail();

        // A tap changes all entries with the figure's id, that is, all its releases, and sends one
        // event for each of them. The "Hit" line and the Buy event come once.
        const qsizetype entries = std::ranges::count(builtInEntries(), 0, &TrainEntry::id);
        const auto perEntry = [&](const QString &event) {
            return QStringList(entries, event + '|' + row + "|1");
        };
        QCOMPARE(app.takeHits(), QStringList({"Show Photo", "Hit Own"})
                                     << perEntry("Own|AddList") << "Hit plusQuan"
                                     << perEntry("AddQuan|2") << "Hit Want"
                                     << perEntry("Want|AddList") << "Hit Buy"
                                     << "Buy|EbayLink|" + row + "|1"
                                     << "Hide Photo");
        QCOMPARE(app.part(row + "/circleIcon").property("color"), QColor(0x009900));
        QCOMPARE(app.text(row + "/quanNum"), "2");
        // The wave counts figures and not copies: two copies of one figure still make 1 of 18.
        QCOMPARE(app.text("1_2015/quan"), "1 of 18");
        app.tap("1_2015/expand");
        QVERIFY(!app.shows(row));

        // The second start has no server set and must take the marks from storage. Two copies of a
        // figure with several releases count as one owned, one wanted and one duplicate.
        app.settings.server.clear();
        app.start();
        QCOMPARE(texts(app, "stage", {"tOwnTxt", "tWantTxt", "tDupeTxt", "tCharTxt", "TSeriesTxt"}),
                 QStringList({"Total Owned: 1", "Total Wanted: 1", "Total Duplicates: 1",
                              "Favorite Character: Bramble", "Favorite Series: Patchwork"}));
    }

    void theChartsGrowAndShrink()
    {
        RunningApp app;
        app.store(owning({{0, 1}}));
        app.start();
        QVERIFY(!app.shows("noTrains"));
        QCOMPARE(texts(app, "topTrainsGraph", {"tname1", "tquan1", "sname1"}),
                 QStringList({"Patchwork", "1", "Bramble"}));
        // The bars grow in an animation, so their final sizes have to be waited for.
        QTRY_COMPARE(app.part("tplace1").width(), 420);
        QTRY_COMPARE(app.part("splace5").width(), 100);
        const QString grade = ownedGrades(app);
        QTRY_COMPARE(app.part("rareBox" + grade).height(), 273);
        // The number sits on top of its bar, whose foot is at 880: 880 - 273 = 607. With the bar
        // gone it is back at 880.
        QCOMPARE(app.part("rareText" + grade).y(), 607);

        app.showWave("1_2015");
        app.tap("Patchwork Bramble/blue");
        // The figure is owned already, so this tap takes the mark away and empties the charts.
        app.tap("ownIt");
        app.closeDetail();
        app.choose("viewStats");
        QVERIFY(app.shows("noTrains"));
        QCOMPARE(app.part("tplace1").width(), 50);
        QTRY_COMPARE(app.part("rareBox" + grade).height(), 0);
        QCOMPARE(app.part("rareText" + grade).y(), 880);
    }

    void theLowerHalfOfThePanelCountsRight()
    {
        RunningApp app;
        app.server.answer(cataloguePath, "", 404);
        // Three different counts put the three figures into three grades, so each grade reads 1
        // and ownedGrades sees them all.
        app.server.answer(rarityPath,
                          "Patchwork Bramble,9\rPatchwork Cobbin,5\rHarlequin Pipkin,1");
        app.store(owning({{0, 1}, {1, 1}, {pipkin, 1}}));
        app.start();
        // The totals are the numbers of sub-series and characters in the built-in tables. Three
        // figures complete none of them.
        QCOMPARE(texts(app, "topTrainsGraph", {"percComp", "seriesComp", "charComp"}),
                 QStringList({"1", "0 OF 31", "0 OF 44"}));
        QCOMPARE(ownedGrades(app), "DGJ");
        QCOMPARE_LT(app.centre("rareTextJ").x(), app.centre("rareTextA").x());
    }

    void entriesThatDisagreeAreMarkedAsOne_data()
    {
        // The row's tag is also the name of the button that the test taps.
        QTest::addColumn<bool>("reopened"); // by then all entries are owned, with unlike quantities
        QTest::addColumn<QString>("marks");
        QTest::newRow("plusQuan") << true << "own - 4";
        QTest::newRow("minQuan") << true << "own - 2";
        QTest::newRow("ownIt") << false << "- - 0";
    }

    void entriesThatDisagreeAreMarkedAsOne()
    {
        QFETCH(bool, reopened);
        QFETCH(QString, marks);
        RunningApp app;
        TrainEntries entries = builtInEntries();
        entries[83].own = true; // the second release of the first figure
        entries[83].quanity = 3;
        app.store(entries);
        app.start();
        // The figure is listed here although one release is owned, because its other entries are
        // not.
        app.choose("showNotOwned");
        app.tap("Patchwork Bramble/blue");
        if (reopened) {
            app.closeDetail();
            // The second time the figure is looked up among the duplicates, where the release with
            // three copies puts it.
            app.choose("showDuplicates");
            app.tap("Patchwork Bramble/blue");
        }
        // The screen shows one quantity for all entries, here the 3 of the second release. The
        // button starts from it, so plus gives 4 and minus gives 2 everywhere.
        QCOMPARE(app.text("totalQuan"), "3");
        app.tap(QTest::currentDataTag());
        // storedMarks joins differing marks with a bar, so a single group proves that the entries
        // now agree.
        QTRY_COMPARE(app.storedMarks(0), marks);
    }

    void aNewReReleaseCostsNoMarks()
    {
        RunningApp app;
        TrainEntries entries = owning({{pipkin, 3}});
        for (TrainEntry &entry : entries)
            entry.want = entry.own;
        app.store(entries);
        app.start();
        app.tap("quickSearch");
        // The result is not used: the field has to be there before keys are typed.
        app.part("dialogueField");
        app.type("143"); // the new release
        app.key(Qt::Key_Return);
        // Suspending writes the marks, so the next line compares them without polling.
        app.suspend();
        // The new release takes over own and the quantity from the older one, but not want.
        QCOMPARE(app.storedMarks(pipkin), "own want 3|own - 3");

        app.tap("Harlequin Pipkin/blue");
        app.tap("plusQuan");
        app.tap("wantIt");
        app.closeDetail();
        // One tap on each button brings the entries together again: the quantity goes from 3 to 4
        // and want is cleared on both.
        QTRY_COMPARE(app.storedMarks(pipkin), "own - 4");
    }

    void buttonsShowTheRealMarks()
    {
        RunningApp app;
        app.store(owning({{0, 1}}));
        app.start();
        app.showWave("1_2015");
        QVERIFY(!app.shows("trainQuan")); // neither for no copy nor for one
        app.tap("Patchwork Bramble/blue");
        // Frame 1 is a button that is off, 2 one that is on and 3 one that is held down.
        const auto frame = [&](const char *button) {
            return app.part(button).property("frame").toInt();
        };

        app.press(app.centre("wantIt"));
        QCOMPARE(frame("wantIt"), 3);
        // Letting go outside the button must not count as a tap, so the frame returns to 1 and no
        // mark is set.
        app.moveTo({5, 5});
        app.release({5, 5});
        QCOMPARE(frame("wantIt"), 1);
        app.tap("wantIt");
        QCOMPARE(frame("wantIt"), 2);

        QCOMPARE(frame("ownIt"), 2);
        // Taken while the button still shows, because the quantity controls vanish once the last
        // copy is gone.
        const QPointF plus = app.centre("plusQuan");
        app.tap("minQuan");
        QCOMPARE(frame("ownIt"), 1);
        QCOMPARE(app.takeHits().last(), "MinQuan|0|Patchwork Bramble|1");
        // Tapping the place of the hidden button must neither add a copy nor bring the controls
        // back.
        app.tapAt(plus);
        QVERIFY(!app.shows("quanTrains"));
        QTRY_COMPARE(app.storedMarks(0), "- want 0");
        app.closeDetail();
        QCOMPARE(app.part("Patchwork Bramble/circleIcon").property("color"), QColor(0xFF0000));
    }

    void everyQuickTapCounts_data() { addMouseAndTouch(); }

    void everyQuickTapCounts()
    {
        QFETCH(bool, byFinger);
        RunningApp app;
        app.store(owning({{0, 1}}));
        app.start();
        app.showWave("1_2015");
        app.tap("Patchwork Bramble/blue");
        app.byFinger = byFinger;
        // Kept alive to the end of the test, so that the taps below follow each other as fast as a
        // double click.
        const QuickTaps quick;
        for (int taps = 0; taps < 6; ++taps)
            app.tap("plusQuan");
        app.tap("wantIt");
        app.tap("wantIt");
        // One copy plus six taps makes 7. If the second tap of each pair were swallowed as a
        // double click, it would be 4. The two taps on wantIt cancel out.
        QTRY_COMPARE(app.storedMarks(0), "own - 7");
    }

    void aDoubleClickOnARowMarksNothing_data() { addMouseAndTouch(); }

    void aDoubleClickOnARowMarksNothing()
    {
        QFETCH(bool, byFinger);
        RunningApp app;
        app.byFinger = byFinger;
        app.settings.adUnits = {"banner", "interstitial"}; // which lifts the buttons over the list
        app.start();
        app.choose("showNotOwned");
        const QuickTaps quick;
        const QPointF low(250, 735);
        app.tapAt(low);
        // Makes sure that the test can fail: the photo's own button must lie at the height of the
        // tapped row, or the second tap would prove nothing.
        QCOMPARE_LT(std::abs(app.centre("ownIt").y() - low.y()), app.part("ownIt").height() / 2);
        app.tapAt(low);
        // The second tap has reported nothing, so it did not reach the button.
        QCOMPARE(app.takeHits().last(), "Show Photo");
    }

    void anUngradedFigureShowsNoStars()
    {
        RunningApp app;
        // The table starts with a byte order mark. Were it read as part of the first name,
        // Patchwork Bramble would find no grade. Patchwork Cobbin is not in the table at all.
        app.server.answer(rarityPath, "\xEF\xBB\xBFPatchwork Bramble,9\rHarlequin Pipkin,1");
        app.start();
        app.showWave("1_2015");
        for (const auto &[row, badge] :
             {std::pair<QString, QString>{"Patchwork Bramble", "rating05"},
              {"Harlequin Pipkin", "rating25"},
              {"Patchwork Cobbin", "ratingNo"}}) {
            QVERIFY(app.shows(row + '/' + badge));
            app.tap(row + "/blue");
            QVERIFY(app.shows("largePhoto/" + badge));
            app.closeDetail();
        }
    }

    void theRegionSwitchSavesButDoesNotRebuild()
    {
        RunningApp app;
        app.start();
        app.showWave("1_2015");
        app.openPanel();
        QCOMPARE(app.part("eitherOr").property("frame"), 1);
        // An odd number of taps, so the region ends as "false", which the rest of the test relies
        // on.
        for (const auto &[region, frame] : {std::pair{"false", 2}, {"true", 1}, {"false", 2}}) {
            app.tap("bagNumClick");
            QCOMPARE(app.part("eitherOr").property("frame"), frame);
            QTRY_COMPARE(app.sql("SELECT dataString FROM scores WHERE id = 2"),
                         QStringList{region});
        }
        app.closePanel();
        // The list was built before the switch and still shows the old region's number. The photo
        // reads the new one, and closing it brings the row up to date.
        QCOMPARE(app.text("Patchwork Bramble/bagNumber"), "1");

        app.tap("Patchwork Bramble/blue");
        QCOMPARE(app.text("tNum"), "Bag Number: 3");
        app.tap("buyIt");
        QVERIFY(app.device.opened.value(0).contains("/710-53481-19255-0/"));
        app.closeDetail();
        QCOMPARE(app.text("Patchwork Bramble/bagNumber"), "3");
    }

    void helpOpensAndClosesOverThePanel()
    {
        RunningApp app;
        app.start();
        app.openPanel();
        // Each case holds the button, the help clip that it opens and the name that stands twice
        // in the reported event.
        const QStringList cases[] = {{"naQClick", "NAWW", "Location"},
                                     {"bagQClick", "inthebag", "BagNum"},
                                     {"rareQClick", "howRare", "Rarity"}};
        for (const QStringList &help : cases) {
            app.takeHits();
            app.tap(help[0]);
            // The help covers the panel and is closed by a tap on itself.
            app.tap(help[1]);
            QVERIFY(!app.shows(help[1]));
            QCOMPARE(app.takeHits(), QStringList{QString("%1|help|%1|1").arg(help[2])});
        }
    }

    void whatIsCoveredTakesNoTaps()
    {
        RunningApp app;
        // With the catalogue held back, the application stays in its loading state, in which the
        // search button must not open a dialogue.
        app.server.hold(cataloguePath);
        app.launch();
        app.tap("quickSearch");
        QVERIFY(!app.shows("dialogueField"));
        app.server.release(cataloguePath);
        app.waitUntilRestored();

        app.takeHits();
        // The charts are now in front of the list, so neither the tap nor the wheel may reach the
        // rows behind them.
        app.tap("1_2015/expand");
        app.wheel({300, 300}, -120);
        QVERIFY(!app.checklist().list()->scrolling()->isMoving());
        QCOMPARE(app.takeHits(), QStringList());

        app.showWave("1_2015");
        app.tap("blue");
        app.takeHits();
        // An empty spot of the photo must take the tap itself and not pass it on to the row below.
        app.tap("largePhoto/blank_mc");
        QCOMPARE(app.takeHits(), QStringList());
    }
};

QTEST_MAIN(ChecklistTest)
#include "tst_checklist.moc"
