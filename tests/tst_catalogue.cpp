/*
 * Checks the catalogue's data and text formats without a window: the built-in tables, the stored
 * collection string, the master XML, the rarity table and the lookup of pictures. The parsing
 * tests feed small literals to one function and compare whole entries, so a change in a field that
 * a test does not name also fails. Slots ending in _data fill the rows for the slot of the same
 * name. No test depends on what another one left behind.
 */
#include "catalogue/Catalogue.h"
#include "catalogue/CollectionString.h"
#include "catalogue/MasterCatalogue.h"
#include "catalogue/Pictures.h"
#include "support/TestServer.h"

#include <QImageReader>
#include <QTest>

class CatalogueTest : public QObject
{
    Q_OBJECT

private slots:
    void builtInTablesAgree()
    {
        Catalogue catalogue;
        catalogue.loadBuiltInTables();
        catalogue.buildOptions(catalogue.wendralBrumlets);
        QCOMPARE(catalogue.wendralBrumlets.size(), 509);
        QCOMPARE(catalogue.charOptions.size(), 44);
        QCOMPARE(catalogue.subSeriesOptions.size(), 31);
        QCOMPARE(catalogue.reReleaseArray.size(), 36);

        QHash<ReleaseKey, int> figureOf;
        // Later entries with the same key replace earlier ones, so the map holds one figure for
        // each release.
        for (const TrainEntry &entry : catalogue.wendralBrumlets)
            figureOf.insert(releaseKey(entry.year, entry.wave, entry.bagNumberNA), entry.id);
        // The two defaults differ on purpose: a key that is missing on both sides compares -1 with
        // -2 and fails, instead of passing as equal.
        for (const ReReleaseLink &link : catalogue.reReleaseArray) {
            for (const ReleaseKey &other : otherReleases(catalogue.reReleaseArray, link.orig))
                QCOMPARE(figureOf.value(other, -1), figureOf.value(link.orig, -2));
        }
        // Asking from the middle of a chain gives the earlier and the later release, in that order
        // and without the key asked for.
        QCOMPARE(otherReleases(catalogue.reReleaseArray, "2016_2_23"),
                 QStringList({"2015_3_40", "2017_1_19"}));
    }

    void everyEntryHasAPictureOfItsOwn()
    {
        QSet<QByteArray> pictures;
        for (const TrainEntry &entry : builtInEntries()) {
            const QString file = SOURCE_DIR "/data/" + entry.image;
            QCOMPARE(QImageReader(file).size(), QSize(460, 282));
            // The set holds file contents, not names, so a copy of a picture under a second name
            // would not raise the count.
            pictures.insert(contentsOf(file));
        }
        QCOMPARE(pictures.size(), 303);
    }

    void theStoredFormatIsFixed()
    {
        // Fourteen fields joined by commas, with an @ closing each record. Quotes and letters
        // beyond ASCII go through unescaped, and a default entry still writes its zeros and false
        // flags.
        const TrainEntries entries{{7, 2, 2016, 3, 4, "O'Neil \"Zoë\"", "C", "S", "images/7.jpg",
                                    true, false, true, "B", 3},
                                   {}};
        const QString text =
            "7,2,2016,3,4,O'Neil "
            "\"Zoë\",C,S,images/7.jpg,true,false,true,B,3@0,0,0,0,0,,,,,false,false,false,,0@";
        QCOMPARE(writeCollectionString(entries), text);
        QCOMPARE(readCollectionString(text), entries);
        // Without its closing @ the second record is dropped, while the first is still read.
        QCOMPARE(readCollectionString(text.chopped(1)), entries.first(1));
        QVERIFY(readCollectionString(u"").isEmpty());
    }

    void storedQuantities_data()
    {
        QTest::addColumn<QString>("tail");
        QTest::addColumn<int>("quantity");
        // Here the tail ends before the quantity, which is then taken from the own flag: 1 if
        // owned, 0 if not.
        QTest::newRow("old record, owned") << "true,false,false,x" << 1;
        QTest::newRow("old record, not owned") << "false,true,false,x" << 0;
        // For an owned entry this word counts as a missing quantity and gives 1, whereas other
        // text and negative numbers give 0.
        QTest::newRow("undefined") << "true,false,false,x,undefined" << 1;
        QTest::newRow("no number") << "true,false,false,x,many" << 0;
        QTest::newRow("negative") << "true,false,false,x,-2" << 0;
        QTest::newRow("cut short") << "TRUE" << 0;
    }

    void storedQuantities()
    {
        QFETCH(QString, tail);
        QTEST(readRecord(QString("1,1,2015,1,1,n,c,s,i," + tail)).quanity, "quantity");
    }

    void marksFollowThePosition()
    {
        TrainEntries catalogue{{.id = 1, .name = "A"}, {.id = 2, .name = "B", .want = true}};
        // The saved entry has id 2 but stands at index 0, so its marks go to A. B lies past the
        // end of the saved list and keeps its own.
        restoreMarks(catalogue, {{.id = 2, .name = "B", .own = true, .quanity = 2}});
        QCOMPARE(catalogue, TrainEntries({{.id = 1, .name = "A", .own = true, .quanity = 2},
                                          {.id = 2, .name = "B", .want = true}}));

        const TrainEntry beyond{.id = 9, .name = "Z", .own = true, .quanity = 4};
        // Blank saved entries clear the marks at indexes 0 and 1. Index 2 is past the catalogue's
        // end, so that entry is appended whole.
        restoreMarks(catalogue, {{}, {}, beyond});
        QCOMPARE(catalogue, TrainEntries({{.id = 1, .name = "A"}, {.id = 2, .name = "B"}, beyond}));
    }

    void masterRowsAreConverted()
    {
        // The root's name, loose text, comments and nested elements do not matter. Commas and @
        // would split a stored record, so they become spaces. The own mark is not taken over, a
        // wave that is no number becomes 0, and only lower-case "true" sets a flag.
        const auto rows = readMasterCatalogue(R"(<any> text <!-- note -->
            <train id="4" wave="x" name="A,B@C" own="true" reRelease="true" quanity="2"><extra/></train>
            <train id="0" reRelease="TRUE"/></any>)");
        QCOMPARE(rows, std::optional(TrainEntries{
                           {.id = 4, .name = "A B C", .reRelease = true, .quanity = 2}, {}}));
    }

    void brokenDocumentsAreRefused()
    {
        // One bad part refuses the whole document, even after a good row: an unclosed root, a
        // foreign element, a second root, ID for id, or an id that is empty, fractional or too big
        // for 32 bits.
        for (const char *xml :
             {"", "junk", "<a><train id='1'/>", "<a><train id='1'/><bus id='2'/></a>", "<a/><b/>",
              "<a><train id='1'/><train ID='2'/></a>", "<a><train id=''/></a>",
              "<a><train id='1.5'/></a>", "<a><train id='4294967296'/></a>"})
            QVERIFY2(!readMasterCatalogue(xml), xml);
    }

    void theLastEntryIsNeverRefreshed()
    {
        const TrainEntries builtIn{{.name = "a", .own = true, .image2 = "kept", .quanity = 2},
                                   {.name = "b"},
                                   {.name = "c"}};
        const TrainEntries rows{{.name = "A", .image2 = "new", .quanity = 9},
                                {.name = "B"},
                                {.name = "C", .image2 = "new", .quanity = 9}};
        // The name comes from the row, but the own mark, image2 and quantity stay as they were.
        const TrainEntry refreshed{.name = "A", .own = true, .image2 = "kept", .quanity = 2};

        TrainEntries catalogue = builtIn;
        mergeMasterCatalogue(catalogue, rows);
        // Rows are matched by position. The third row meets the last built-in entry, which stays,
        // and is appended after it, so three entries become four.
        QCOMPARE(catalogue, TrainEntries({refreshed, rows[1], builtIn[2], rows[2]}));

        catalogue = builtIn;
        mergeMasterCatalogue(catalogue, rows.first(1));
        QCOMPARE(catalogue, TrainEntries({refreshed, builtIn[1], builtIn[2]}));
    }

    void rarityLines_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("empty") << "" << QStringList{"="};
        // Returns separate rows, so a closing one leaves an empty last row. Blanks around a count
        // are kept and a third field is ignored.
        QTest::newRow("closing return") << "a,1\rb, 2 ,x\r" << QStringList{"a=1", "b= 2 ", "="};
        QTest::newRow("return and feed") << "a,1\r\nb" << QStringList{"a=1", "b="};
        // A feed does not end a row: the count runs on to the next comma and becomes "1\nb".
        QTest::newRow("feed alone") << "a,1\nb,2" << QStringList{"a=1\nb"};
    }

    void rarityLines()
    {
        QFETCH(QString, table);
        QStringList rows;
        for (const RarityRow &row : readRarityTable(table))
            rows.append(row.name + '=' + row.count);
        QTEST(rows, "rows");
    }

    void onlyPlainPictureNamesAreLoaded()
    {
        const Pictures pictures(SOURCE_DIR "/data/images", SOURCE_DIR "/server/appImages");
        QVERIFY(pictures.pictureSource("images/157.jpg").path().endsWith("/data/images/157.jpg"));
        QVERIFY(pictures.pictureSource("images/2017_03_134.jpg")
                    .path()
                    .endsWith("/appImages/2017_03_134.jpg"));
        // The second name contains the path of a picture that was just found, so it is refused for
        // its form and not for being absent.
        for (const char *image :
             {"images/../icon/brumdex.png", "images/" SOURCE_DIR "/data/images/157.jpg",
              "images/masterCatalog.xml", "images/absent.jpg", "images/", ""})
            QVERIFY2(pictures.pictureSource(image).isEmpty(), image);
    }
};

QTEST_GUILESS_MAIN(CatalogueTest)
#include "tst_catalogue.moc"
