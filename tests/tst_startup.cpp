/*
 * Follows the app from launch to the restored collection against a local test server: the
 * catalogue, the rarity table and the picture queue, with good, damaged, slow or missing answers.
 * Answers and holds are set before the launch, because the requests go out during it. A held path
 * freezes the app at a chosen point, which release then ends. Afterwards the tests look at the
 * requests made, the stored rows, the files kept and what the screen shows.
 */
#include "support/RunningApp.h"

#include <QRandomGenerator>

namespace {

const QByteArray goodPicture = contentsOf(SOURCE_DIR "/data/images/157.jpg");

// The built-in catalogue and a new figure for each of these pictures.
QByteArray catalogueWith(const QStringList &files)
{
    // New rows are numbered by the list size, so their ids carry on from the built-in ones.
    TrainEntries rows = builtInEntries();
    for (const QString &file : files)
        rows.append({.id = int(rows.size()), .name = "Figure " + file, .image = "images/" + file});
    return asXml(rows);
}

// An answer that is far smaller on the wire than the limit, yet not packed so tightly that Qt
// itself would refuse it.
QByteArray packedAnswer(qsizetype size)
{
    // Spaces with a random letter at every 40th byte: enough variety to hold the packing ratio
    // down. The generator has its default seed, so the bytes are the same in each run.
    QByteArray body(size, ' ');
    QRandomGenerator dice;
    for (qsizetype i = 0; i < size; i += 40)
        body[i] = char('a' + dice.bounded(26));
    // qCompress puts a four-byte length ahead of the zlib stream. HTTP's deflate coding expects
    // the stream alone, hence the cut.
    return "HTTP/1.1 200 OK\r\nContent-Encoding: deflate\r\n\r\n" + qCompress(body, 1).sliced(4);
}

} // namespace

class StartUpTest : public QObject
{
    Q_OBJECT

private slots:
    void aFirstRunDownloadsAndStores()
    {
        RunningApp app;
        app.start();
        QVERIFY(!app.shows("loadingImage"));
        QVERIFY(app.shows("topTrainsGraph/noTrains"));
        QVERIFY(!app.shows("noRare") && !app.shows("notCounted"));
        QVERIFY(app.device.keptAwake);
        QCOMPARE(app.stored().size(), 509 + 1 + 12);
        QCOMPARE(app.sql("SELECT dataString FROM scores WHERE id > 1"), QStringList{"true"});
        const QStringList returning{"Return User Open", "BarGraphs|showViz|Series&Character|1"};
        // The first twelve reports are skipped; they match the twelve figures that the server adds
        // to the collection.
        QCOMPARE(app.takeHits().sliced(12), QStringList{"New User"} + returning);

        // From here on the list of requests belongs to the second run alone.
        app.server.requests.clear();
        app.start();
        QCOMPARE(app.takeHits(), returning);
        const QString random = R"(\?random\d{1,4}\.\d+)";
        // The pattern is anchored at both ends: the second run asks for the catalogue, then the
        // rarity table, and for no picture again.
        QVERIFY(app.server.requests.join(u' ').contains(
            QRegularExpression('^' + cataloguePath + random + ' ' + rarityPath + random + '$')));
    }

    void theLoadingScreenFollowsTheQueue()
    {
        RunningApp app;
        // The second name holds characters that mean something in a URL. It must be escaped in the
        // request, yet the file is stored under the plain name.
        const QStringList files{"a.jpg", "b #?%41.jpg", "c.jpg", "d.jpg"};
        app.server.answer(cataloguePath, catalogueWith(files));
        for (const QString &file : files) {
            app.server.answer("/appImages/" + file, goodPicture);
            app.server.hold("/appImages/" + file);
        }
        app.launch();
        // The queue is worked from the back, so d.jpg comes first. The bar is 188 divided by the
        // pictures left: 47 wide with four to go, 94 with two, and 188 for the last.
        for (qsizetype left = files.size(); left > 0; --left) {
            const QString &file = files[left - 1];
            QTRY_COMPARE(app.text("fileLoading"), "Figure " + file);
            QCOMPARE(app.part("loadingBar").width(), 188.0 / left);
            app.server.release("/appImages/" + file);
        }
        app.waitUntilRestored();
        QCOMPARE(app.takeHits().first(), "downloadImage|Figure d.jpg|updates|1");
        QCOMPARE(contentsOf(app.inStorage(files[1])), goodPicture);
    }

    void badPicturesAreNotKept()
    {
        RunningApp app;
        // Names that would leave the storage folder, overwrite the database or need a subfolder.
        const QStringList unsafe{"../escaped.jpg", "brumlets4.db", "sub/x.jpg"};
        app.server.answer(
            cataloguePath,
            catalogueWith(unsafe
                          + QStringList{"good.jpg", "good.jpg", "tail.jpg", "thumb.jpg",
                                        "error.jpg", "page.jpg", "cut.jpg", "half.jpg"}));
        app.server.answer("/appImages/good.jpg", goodPicture);
        // Extra bytes after the end of a complete picture do not spoil it.
        app.server.answer("/appImages/tail.jpg", goodPicture + "\xFF\xDA");
        // Cut short, behind a segment that holds an end mark as a thumbnail does.
        app.server.answer("/appImages/thumb.jpg",
                          goodPicture.first(9000).insert(2, QByteArray::fromHex("FFFE0004FFD9")));
        // The body is a good picture, but the status alone must be enough to refuse it.
        app.server.answer("/appImages/error.jpg", goodPicture, 500);
        app.server.answer("/appImages/half.jpg", goodPicture.first(9000));
        app.server.answer("/appImages/page.jpg", "<html>Please sign in</html>");
        // Promises 999999 bytes and sends 9000, so the transfer itself breaks off.
        app.server.answerRaw("/appImages/cut.jpg",
                             "HTTP/1.1 200 OK\r\nContent-Length: 999999\r\n\r\n"
                                 + goodPicture.first(9000));
        app.start();

        // The pattern ends in a star so that a leftover part file with a longer name would show up
        // too.
        QCOMPARE(QDir(app.inStorage("")).entryList({"*.jpg*"}),
                 QStringList({"good.jpg", "tail.jpg"}));
        // Three reports for two files, because good.jpg is listed twice in the catalogue.
        QCOMPARE(app.takeHits().filter("downloadImage").size(), 3);
        QCOMPARE(app.server.requests.filter(QRegularExpression("escaped|db|sub")), QStringList());
        // The name is refused for downloading only; the row itself keeps it unchanged.
        QCOMPARE(app.stored().at(510).image, "images/../escaped.jpg");
    }

    void aTimeOutEndsTheDownloads_data()
    {
        QTest::addColumn<bool>("drips");
        QTest::newRow("silent") << false;
        QTest::newRow("dripping") << true;
    }

    void aTimeOutEndsTheDownloads()
    {
        QFETCH(bool, drips);
        RunningApp app;
        // The last picture is fetched first, so slow.jpg blocks the queue while next.jpg still
        // waits behind it.
        app.server.answer(cataloguePath, catalogueWith({"next.jpg", "slow.jpg"}));
        if (drips)
            app.server.drip("/appImages/slow.jpg");
        else
            app.server.hold("/appImages/slow.jpg");
        app.start();
        // After the time-out the remaining pictures are given up, so next.jpg must not have been
        // requested. Start-up still finishes and stores the rows.
        QCOMPARE(app.server.requests.filter(".jpg"), QStringList{"/appImages/slow.jpg"});
        QCOMPARE(app.stored().last().name, "Figure slow.jpg");
    }

    void noServerStopsStartUp_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("none") << QByteArray();
        QTest::newRow("refused") << QByteArray();
        QTest::newRow("silent") << QByteArray();
        // The body is a well-formed catalogue, so accepting it despite the error status would
        // change the collection.
        QTest::newRow("error") << QByteArray("HTTP/1.1 503 No\r\n\r\n<a><train id='1'/></a>");
        QTest::newRow("not HTTP") << QByteArray("\x01\xfe garbage");
        // Sends 64 MiB without announcing a length.
        QTest::newRow("endless") << "HTTP/1.1 200 OK\r\n\r\n" + QByteArray(64 << 20, ' ');
        QTest::newRow("too large when unpacked") << packedAnswer(33 << 20);
    }

    void noServerStopsStartUp()
    {
        QFETCH(QByteArray, answer);
        const QString fault = QTest::currentDataTag();
        RunningApp app;
        // Two copies of one figure, which the total below counts as one.
        app.store(owning({{0, 2}}));
        for (const QString &path : {cataloguePath, rarityPath}) {
            app.server.answerRaw(path, answer);
            if (fault == "silent")
                app.server.hold(path);
        }
        // An empty address stands for no server at all, and the other one for a port where the
        // connection is refused.
        if (fault == "none" || fault == "refused")
            app.settings.server = QUrl(fault == "none" ? "" : "http://127.0.0.1:1");

        QTest::ignoreMessage(QtInfoMsg, QByteArray("Error ").repeated(22));
        QTest::ignoreMessage(QtInfoMsg, "Please key in the correct ID");
        app.start();
        QVERIFY(!app.shows("loadingImage"));
        QVERIFY(app.shows("noRare"));
        QCOMPARE(app.text("tOwnTxt"), "Total Owned: 1");
    }

    void garbageDocumentsChangeNothing()
    {
        RunningApp app;
        // Cut off inside the second row. The first row is complete, but it must not be taken over
        // either.
        app.server.answer(cataloguePath, "<trains><train id='1' name='Half'/><tra");
        app.server.answer(rarityPath, goodPicture);
        app.start();
        QCOMPARE(app.stored(), builtInEntries());
    }

    void serverTextsAreShownLiterally()
    {
        RunningApp app;
        // Rendered as rich text, this would fetch the picture from the test server and leave a
        // trace in its requests.
        const QString markup = "<b>x</b><img src='" + app.server.url().toString() + "spy.png'>";
        TrainEntries rows = builtInEntries();
        rows[0].name = rows[0].character = rows[0].subSeries = markup;
        app.server.answer(cataloguePath, asXml(rows));
        app.store(owning({{0, 1}}));
        app.start();
        // Held in a std::function because it calls itself to walk down the tree of items.
        const std::function<void(QQuickItem *)> check = [&](QQuickItem *item) {
            if (item->inherits("QQuickText"))
                QCOMPARE(item->property("textFormat").toInt(), int(Qt::PlainText));
            std::ranges::for_each(item->childItems(), check);
        };

        app.showWave("1_2015");
        app.tap("blue");
        QCOMPARE(app.text("largePhoto/tName"), "Name: " + markup);
        check(app.window->contentItem());
        app.closeDetail();
        // Opens further views that could show the server's names before the whole tree is checked
        // a second time.
        for (const char *entry : {"filtThree", "filtMulti", "showChar"})
            app.choose(entry);
        check(app.window->contentItem());
        QCOMPARE(app.server.requests.filter("spy"), QStringList());
    }

    void nothingIsMarkedOrSavedBeforeTheRestore()
    {
        RunningApp app;
        app.store(owning({{0, 3}}), "false");
        // Keeps the app between the end of the loading screen and the restore, the state in which
        // marks must have no effect.
        app.server.hold(rarityPath);
        app.launch();
        QTRY_VERIFY(!app.shows("loadingImage"));
        app.showWave("1_2015");
        QVERIFY(!app.shows("tOwnTxt"));
        app.tap("Patchwork Bramble/blue");
        app.tap("ownIt");
        app.tap("wantIt");
        QCOMPARE(app.part("ownIt").property("frame"), 1);
        QCOMPARE(app.part("wantIt").property("frame"), 1);
        QVERIFY(!app.shows("storeNotice")); // opening the menu has tried no save
        app.suspend();
        // Suspending normally saves. Here the three stored copies must survive, since the app has
        // not read them yet.
        QCOMPARE(app.stored(), owning({{0, 3}}));

        app.server.release(rarityPath);
        app.waitUntilRestored();
        QCOMPARE(app.listedNames().size(), 24 + 18);
        app.tap("plusQuan");
        app.closeDetail();
        // The count goes on from the restored 3 to 4, which shows that the earlier taps left
        // nothing behind.
        QTRY_COMPARE(app.storedMarks(0), "own - 4");
    }
};

QTEST_MAIN(StartUpTest)
#include "tst_startup.moc"
