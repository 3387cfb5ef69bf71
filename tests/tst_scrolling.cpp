/*
 * Sends wheel, mouse and finger input to a running app and checks how far the list scrolls,
 * whether a press that moved still counts as a tap, and where the list stands after its view or
 * length changes. One test steers a bare KineticScroller instead, without an app. The app tests
 * follow one order: fill the store if needed, start, choose a view, then send input and compare
 * the scroll position or what is on screen.
 */
#include "support/RunningApp.h"

namespace {

constexpr QPointF onFirstRow(400, 160);
constexpr QPointF onFifthRow(400, 630);

// A positive distance moves down the list, so the wheel gets it negated. Waiting for rest matters
// because callers read the scroll position straight afterwards.
void scrollBy(RunningApp &app, int distance)
{
    app.wheel(onFirstRow, -distance);
    app.waitForListToRest();
}

} // namespace

class ScrollingTest : public QObject
{
    Q_OBJECT

private slots:
    void tapOrDrag_data()
    {
        QTest::addColumn<QList<int>>("moves"); // to the right of the press
        QTest::addColumn<bool>("opens");
        // The distance runs from the first move to the release, not from the press: 25 - 1 = 24
        // still opens the photo, 26 - 1 = 25 does not. A first move of 60 followed by 70 counts as
        // 10, and going out to 80 but ending at 5 counts as 4.
        QTest::newRow("24 from the first move") << QList<int>{1, 25} << true;
        QTest::newRow("25 from the first move") << QList<int>{1, 26} << false;
        QTest::newRow("a far first move") << QList<int>{60, 70} << true;
        QTest::newRow("away and back") << QList<int>{1, 80, 5} << true;
    }

    void tapOrDrag()
    {
        QFETCH(QList<int>, moves);
        RunningApp app;
        app.start();
        app.choose("showNotOwned");
        app.press(onFifthRow); // an earlier drag must leave nothing behind
        app.moveTo(onFifthRow + QPointF(1, 0));
        app.moveTo(onFifthRow + QPointF(99, 0));
        app.release(onFifthRow + QPointF(99, 0));
        // Drops what the earlier drag reported, so that the comparison below sees the second press
        // alone.
        app.takeHits();
        app.press(onFirstRow);
        for (const int move : moves)
            app.moveTo(onFirstRow + QPointF(move, 0));
        app.release(onFirstRow + QPointF(moves.last(), 0));
        // The same report is expected in every row, even in the one where the photo stays shut.
        QCOMPARE(app.takeHits(), QStringList{"Show Photo"});
        QTEST(app.shows("largePhoto"), "opens");
    }

    void theListFollowsTheFingerAndSpringsBack()
    {
        RunningApp app;
        app.start();
        app.choose("showNotOwned");
        app.byFinger = true;
        const auto scrolledAfter = [&](int travel) {
            app.moveTo(onFifthRow - QPointF(0, travel));
            return app.scrolled();
        };
        app.press(onFifthRow);
        // Nine pixels are held back, but the tenth releases the whole 10, so the list does not lag
        // behind the finger.
        QCOMPARE(scrolledAfter(9), 0);
        QCOMPARE(scrolledAfter(10), 10);
        QCOMPARE(scrolledAfter(600), 600); // the finger has left the window
        // Pulling 300 below the press drags the list past its top and makes the position negative.
        // It must give way, but by less than 200.
        const qreal stretch = -scrolledAfter(-300);
        QVERIFY(stretch > 0 && stretch < 200);
        app.release(onFifthRow + QPointF(0, 300));
        QTRY_COMPARE(app.scrolled(), 0);
        QVERIFY(!app.shows("largePhoto"));
    }

    void everyQuickFlickCatchesTheListAndMovesIt()
    {
        RunningApp app;
        app.start();
        app.choose("showNotOwned");
        app.byFinger = true;
        const QuickTaps quick;
        for (int flick = 0; flick < 4; ++flick) {
            app.wheel(onFirstRow, -500); // a slow machine makes no fling of the flick before
            app.press(onFifthRow);
            QVERIFY(!app.checklist().list()->scrolling()->isMoving());
            const qreal caughtAt = app.scrolled();
            app.moveTo(onFifthRow - QPointF(0, 20));
            app.moveTo(onFifthRow - QPointF(0, 100));
            // The movement counts from where the press caught the list, and the whole 100 must
            // arrive.
            QCOMPARE(app.scrolled(), caughtAt + 100);
            app.release(onFifthRow - QPointF(0, 100));
        }
    }

    void aFlingCoastsAndSettlesInsideTheRange()
    {
        KineticScroller scroller({.windowHeight = 640, .holdArea = 10, .durationMs = 500});
        const FastAnimations animations;
        for (const int range : {100'000, 220}) {
            // The content is the window height plus the range, so the furthest offset equals the
            // range.
            scroller.reset(640 + range, 0);
            scroller.drag(400);
            scroller.drag(200);
            scroller.fling();
            QTRY_VERIFY(!scroller.isMoving());
            // The two drags lie 200 apart, so reaching 220 takes some coasting after the finger
            // lets go. With the range of 220 both bounds meet and the fling must stop exactly at
            // the end.
            QCOMPARE_GE(scroller.offset(), 220);
            QCOMPARE_LE(scroller.offset(), range);
        }
    }

    void theSignAnswersTheClickThatEndsADrag_data()
    {
        QTest::addColumn<int>("travel");
        QTest::addColumn<int>("rowsOpened");
        QTest::newRow("in view") << 200 << 23;
        QTest::newRow("but not under the header") << 460 << 0;
    }

    void theSignAnswersTheClickThatEndsADrag()
    {
        QFETCH(int, travel);
        QFETCH(int, rowsOpened);
        RunningApp app;
        app.start();
        app.choose("showAll");
        const QPointF sign = app.centre("4_2015/expand");
        app.press(sign);
        app.moveTo(sign - QPointF(0, 20));
        // The list travels as far as the pointer does, so the release falls on the same sign
        // again.
        app.moveTo(sign - QPointF(0, travel));
        app.release(sign - QPointF(0, travel));
        // The list starts with 24 rows: 24 + 23 = 47 if the click opens the sign, 24 if it does
        // not.
        QCOMPARE(app.listedNames().size(), 24 + rowsOpened);
        QCOMPARE(app.scrolled(), travel);
    }

    void theWaveViewKeepsItsPlaceUntilItIsChosenAgain()
    {
        RunningApp app;
        app.start();
        app.showWave("1_2015");
        const auto placeAfterADetailScreen = [&] {
            scrollBy(app, 250);
            app.tapAt(onFifthRow);
            app.closeDetail();
            return app.scrolled();
        };
        QCOMPARE(placeAfterADetailScreen(), 250);
        app.choose("showAll");
        QCOMPARE(app.scrolled(), 0);
        QCOMPARE(placeAfterADetailScreen(), 0);

        // Far more than the list can scroll, so it must stop at its end: 42 rows of 118 less the
        // window of 640 gives 4316.
        scrollBy(app, 100'000);
        QCOMPARE(app.scrolled(), (24 + 18) * 118 - 640);
        QCOMPARE(app.part("4_2020").opacity(), 0);
    }

    void aShorterListComesBackIntoRange()
    {
        RunningApp app;
        app.store(owning({{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}}));
        app.start();
        app.choose("showOwned");
        scrollBy(app, 1000);
        QCOMPARE(app.scrolled(), 8 * 118 - 640);
        app.tap("Patchwork Inkle/blue");
        // Takes the mark away again, which removes the figure from the list of owned ones and
        // shortens the range from 304 to 186.
        app.tap("ownIt");
        app.closeDetail();
        QVERIFY(!app.shows("Patchwork Inkle"));
        QCOMPARE(app.scrolled(), 7 * 118 - 640);
    }
};

QTEST_MAIN(ScrollingTest)
#include "tst_scrolling.moc"
