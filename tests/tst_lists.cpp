/*
 * Checks what the list shows after a choice from the panel, a search or a picker, and how it
 * behaves on the way there and back. The tests choose an entry, read the listed names and compare
 * the last reported event, whose parts are the kind of filter, the chosen value and its position.
 * Further tests cover rows that show several figures as a pack, and a platform without dialogues,
 * where repeated taps step through the values.
 */
#include "support/RunningApp.h"

class ListsTest : public QObject
{
    Q_OBJECT

private slots:
    void listsWithoutAValue_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("event");
        // The counts follow from the marks stored in the test: figures 0, 1 and 2 are owned with
        // 1, 2 and 5 copies, so two are duplicates, and only figure 0 is wanted. The tag is the
        // panel entry to choose.
        QTest::newRow("showOwned") << 3 << "ByOwn|filter|Owned|1";
        QTest::newRow("showNotOwned") << 263 << "ByNotOwn|filter|NotOwned|1";
        QTest::newRow("showWanted") << 1 << "ByWant|filter|Wanted|1";
        QTest::newRow("showDuplicates") << 2 << "ByDuplicates|filter|SpecialPacks|1";
        QTest::newRow("filtThree") << 33 << "ByThree|filter|ThreePacks|1";
        QTest::newRow("filtSpecial") << 18 << "BySpecial|filter|SpecialPacks|1";
        QTest::newRow("filtMulti") << 10 << "ByMulti|filter|MultiPacks|1";
    }

    void listsWithoutAValue()
    {
        const QString entry = QTest::currentDataTag();
        RunningApp app;
        TrainEntries entries = owning({{0, 1}, {1, 2}, {2, 5}});
        entries[0].want = true;
        app.store(entries);
        app.settings.server.clear();
        app.start();
        app.choose("showAll");
        // Scrolls the full list first, so that the later check for 0 shows that a new list starts
        // at its top.
        app.wheel({400, 400}, -300);
        app.waitForListToRest();

        app.choose(entry);
        QTEST(int(app.listedNames().size()), "rows");
        QTEST(app.takeHits().last(), "event");
        QCOMPARE(app.scrolled(), 0);

        app.wheel({400, 400}, -30);
        app.waitForListToRest();
        // Opening a figure and closing it again must bring back this place and the same rows.
        const qreal place = app.scrolled();
        app.tapAt({150, 170});
        app.closeDetail();
        QCOMPARE(app.scrolled(), place);
        QTEST(int(app.listedNames().size()), "rows");

        app.choose("viewStats");
        app.openPanel();
        QVERIFY(app.part("viewStats").property("ticked").toBool());
        QVERIFY(!app.part(entry).property("ticked").toBool());
        // Choosing the charts a second time leaves them and returns to the list chosen before,
        // with its tick.
        app.tap("viewStats");
        QVERIFY(app.part(entry).property("ticked").toBool());
        QVERIFY(!app.shows("topTrainsGraph"));
    }

    void searchingByBagNumber()
    {
        RunningApp app;
        // Stored with the other region, in which Patchwork Bramble has bag number 3 and not 1.
        app.store(builtInEntries(), "false");
        app.start();
        // Answers the dialogue with the given key and waits until it has closed, since the list is
        // read right after.
        const auto search = [&](const QString &typed, Qt::Key answer = Qt::Key_Return) {
            app.tap("quickSearch");
            app.part("dialogueField");
            app.type(typed);
            app.key(answer);
            waitFor([&] { return !app.shows("dialogueField"); }, "the dialogue to close");
            return app.listedNames();
        };

        app.takeHits();
        // Escape changes nothing: the list stays as it was, no event is sent and the charts remain
        // in front.
        QCOMPARE(search("3", Qt::Key_Escape).size(), 24);
        QCOMPARE(app.takeHits(), QStringList());
        QVERIFY(app.shows("topTrainsGraph"));
        app.openPanel();
        QVERIFY(!app.shows("topTrainsGraph"));
        app.closePanel();

        // The leading zero and the trailing blank do not matter to the search, but the event
        // carries the text as typed.
        QCOMPARE(search("03 ").first(), "Patchwork Bramble");
        QCOMPARE(app.takeHits().last(), "ByNumber|filter|03 |1");
        QCOMPARE(app.text("Patchwork Bramble/yearAndWave"), "2015/1");
        // Quotes, a place marker and markup are plain text that matches no bag number. An empty
        // search finds nothing either.
        QCOMPARE(search("'; %1 <b>"), QStringList());
        QCOMPARE(search(""), QStringList());
    }

    void pickersOpenAtTheirLastChoice()
    {
        RunningApp app;
        app.settings.server.clear();
        app.start();
        app.choose("showChar");
        // 22 steps down from the first character lead to position 22, the number that ends the
        // event.
        for (int i = 0; i < 22; ++i)
            app.key(Qt::Key_Down);
        app.key(Qt::Key_Enter);
        QCOMPARE(app.takeHits().last(), "ByCharacter|filter|Marlo|22");
        QVERIFY(app.listedNames().contains("Mosaic Marlo"));
        // Filtering by the name leaves the list unchanged, so no other character has slipped in.
        QCOMPARE(app.listedNames().filter("Marlo"), app.listedNames());

        app.byFinger = true;
        app.choose("showSeries");
        app.tap("pickerItem Bakery");
        app.tap("acceptButton");
        QCOMPARE(app.takeHits().last(), "BySeries|filter|Bakery|1");
        const QStringList bakery = app.listedNames();
        QCOMPARE(bakery.filter("Bakery"), bakery);

        // The series picker was used in between, yet this one opens at Marlo, highlighted and near
        // the middle of the list.
        app.choose("showChar");
        QVERIFY(app.part("pickerItem Marlo").property("highlighted").toBool());
        QCOMPARE_LT(std::abs(app.centre("pickerItem Marlo").y() - app.centre("pickerList").y()),
                    64);
        // Cancelling keeps the list of the last accepted choice.
        app.tap("cancelButton");
        QTRY_VERIFY(!app.shows("pickerList"));
        QCOMPARE(app.listedNames(), bakery);
    }

    void pickingARarity()
    {
        RunningApp app;
        // The 99 returns separate 100 rows, of which only the first and the last have a name.
        app.server.answer(rarityPath, "Frost Oswin,0" + QByteArray(99, '\r') + "Moonlit Tansy,1");
        app.start();
        const auto pick = [&](int linesDown) {
            app.choose("showRarity");
            for (int i = 0; i < linesDown; ++i)
                app.key(Qt::Key_Down);
            app.key(Qt::Key_Return);
            return app.listedNames() << app.takeHits().last();
        };
        QCOMPARE(pick(9), QStringList({"Moonlit Tansy", "ByRarity|filter|5.0|9"}));
        // One step is enough, because the picker reopens at position 9 and the next one is 10. A
        // count of 0 is listed as N/A.
        QCOMPARE(pick(1), QStringList({"Frost Oswin", "ByRarity|filter|N/A|10"}));
    }

    void withoutDialoguesEachTapStepsOn()
    {
        Unsupported unsupported;
        RunningApp app;
        // Has to be set before launch, when the services are put to use.
        app.replaceServices = [&](Services &services) { services.dialogues = &unsupported; };
        app.server.answer(cataloguePath, "", 404);
        app.server.hold(rarityPath);
        app.launch();
        QTRY_VERIFY(!app.shows("loadingImage"));
        // With the rarity table held back there is nothing to step through, so the choice must
        // cope with an empty set of values.
        app.choose("showChar"); // there are no characters yet
        QCOMPARE(app.listedNames(), QStringList());
        app.server.release(rarityPath);
        app.waitUntilRestored();

        const auto firstRowAfter = [&](const QString &entry) {
            app.choose(entry);
            return app.listedNames().value(0);
        };
        // The first tap on either entry shows the first value and the second tap the next one. The
        // two entries keep separate places.
        for (const char *name : {"Patchwork Bramble", "Patchwork Cobbin"}) {
            QCOMPARE(firstRowAfter("showBagNum"), name);
            QCOMPARE(firstRowAfter("showChar"), name);
        }
        // There are 31 sub-series, so these calls make one full round and the next tap starts
        // again at the first.
        for (int i = 0; i < 31; ++i)
            app.checklist().choices()->showBySeries();
        QCOMPARE(firstRowAfter("showSeries"), "Patchwork Bramble");
        QVERIFY(app.shows(firstRowAfter("showRarity") + "/rating50"));
        // Stepping sends no filter events, unlike a choice made in a dialogue.
        QCOMPARE(app.takeHits().filter("|filter|"), QStringList());
    }

    void packMembersOpenTheirOwnScreen_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("member"); // a pattern for the names of its parts
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("filtThree") << "Bakery Tansy"
                                   << "%1"
                                      "2"
                                   << QStringList{"2015 / 3 PACK", "Deep Sea Puddleford", "3-Pack"};
        QTest::newRow("filtSpecial")
            << "Clockwork Dovetail"
            << "t5/%1" << QStringList{"2016 / MULTI PACK", "Polka Dot Oswin", "Multi-Pack"};
    }

    void packMembersOpenTheirOwnScreen()
    {
        QFETCH(QString, row);
        QFETCH(QString, member);
        QFETCH(QStringList, texts);
        // Plain replacement and not arg(), which would read "%12" as marker 12. So tName becomes
        // tName2 in one row and t5/tName in the other.
        const auto part = [&](const char *name) {
            return row + '/' + QString(member).replace("%1", name);
        };
        RunningApp app;
        app.start();
        app.showWave("1_2015");
        // An ordinary figure is opened first. It fills the bag number and the re-release line,
        // which must be hidden again for a pack member.
        app.tap("Patchwork Bramble/blue");
        app.closeDetail();

        app.choose(QTest::currentDataTag());
        QCOMPARE(app.text(row + "/yearAndWave"), texts[0]);
        QVERIFY(!app.shows(row + "/t6"));
        QVERIFY(app.text(part("tName")).startsWith(texts[1]));
        app.tap(part("blue"));
        QCOMPARE(app.text("largePhoto/tName"), "Name: " + texts[1]);
        QCOMPARE(app.text("tWave"), texts[2]);
        QVERIFY(!app.shows("tNum") && !app.shows("treRe"));
        app.tap("ownIt");
        app.tap("plusQuan");
        app.closeDetail();
        QCOMPARE(app.part(part("circleIcon")).property("color"), QColor(0x009900));
        QCOMPARE(app.text(part("trainQuan") + "/quanNum"), "2");
        // The stored entry is found by the member's name, as the row itself is named after another
        // figure.
        const TrainEntries entries = builtInEntries();
        QTRY_COMPARE(app.storedMarks(std::ranges::find(entries, texts[1], &TrainEntry::name)->id),
                     "own - 2");
    }
};

QTEST_MAIN(ListsTest)
#include "tst_lists.moc"
