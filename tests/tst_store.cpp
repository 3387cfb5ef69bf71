/*
 * Checks how the collection is kept in its SQLite file, and what the app says when reading or
 * saving fails. The tests prepare the database through store and sql, run the app on it, and then
 * read the rows or the raw file back. Three helpers break saving in different ways; what each
 * returns has to be called to undo the damage.
 */
#include "support/RunningApp.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <csignal>
#include <sys/resource.h>

namespace {

const QString notSaved = "Your collection could not be saved.";

// Each of these makes saves fail until the function that it gives back is called.
using Mend = std::function<void()>;

// BEGIN IMMEDIATE takes the write lock at once, while reading stays possible. Qt keeps the
// connection under its name after this function returns, so the lock lasts until removeDatabase
// closes it.
Mend lockDatabase(RunningApp &app)
{
    QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "other program");
    database.setDatabaseName(app.inStorage("brumlets4.db"));
    database.open();
    QSqlQuery("BEGIN IMMEDIATE", database);
    return [] { QSqlDatabase::removeDatabase("other program"); };
}

Mend fillDisk(RunningApp &)
{
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // Lowers the soft limit alone. The hard limit stays as it was, so the process may raise the
    // soft one again.
    const rlimit full{20'000, before.rlim_max};
    // Going over the limit raises a signal that would end the process. Ignored, it leaves the
    // write to fail with an error.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    return [before] { setrlimit(RLIMIT_FSIZE, &before); };
}

// ABORT undoes the failing statement but not earlier ones in the same transaction, so the save
// must roll those back itself. The returned function refers to the app and must not outlive it.
Mend failSecondUpdate(RunningApp &app)
{
    app.sql("CREATE TRIGGER no BEFORE UPDATE ON scores WHEN new.id = 2 BEGIN SELECT RAISE(ABORT, "
            "'no'); END");
    return [&app] { app.sql("DROP TRIGGER no"); };
}

} // namespace

class StoreTest : public QObject
{
    Q_OBJECT

private slots:
    void marksOnServerFiguresSurviveARunWithoutTheServer()
    {
        RunningApp app;
        app.start();
        TrainEntries entries = app.stored();
        TrainEntry &serverOnly = *std::ranges::find(entries, 270, &TrainEntry::id);
        serverOnly.want = true;
        app.sql("DROP TABLE scores");
        app.store(entries, "false");

        // The first round runs without a server and the second with one. Neither may lose the
        // figure, its mark or the stored setting.
        for (const QUrl &server : {QUrl(), app.server.url()}) {
            app.settings.server = server;
            app.start();
            QCOMPARE(app.text("tWantTxt"), "Total Wanted: 1");
            app.suspend();
            QCOMPARE(app.stored().size(), entries.size());
            QCOMPARE(app.storedMarks(270), "- want 0");
            QCOMPARE(app.sql("SELECT dataString FROM scores WHERE id = 2"), QStringList{"false"});
        }
    }

    void aMissingRegionRowIsAdded()
    {
        RunningApp app;
        app.store(owning({{0, 1}}));
        app.sql("DELETE FROM scores WHERE id = 2");
        app.start();
        QTRY_COMPARE(app.sql("SELECT dataString FROM scores WHERE id > 1"), QStringList{"true"});
        app.openPanel();
        app.tap("bagNumClick");
        // The changed setting must reach the row that was added at the start.
        QTRY_COMPARE(app.sql("SELECT dataString FROM scores WHERE id > 1"), QStringList{"false"});
        QCOMPARE(app.text("tOwnTxt"), "Total Owned: 1");
    }

    void suspendingSavesOnceMore()
    {
        RunningApp app;
        app.start();
        app.showWave("1_2015");
        app.tap("Patchwork Cobbin/blue");
        const Mend mend = failSecondUpdate(app);
        app.tap("ownIt");
        app.part("storeNotice");
        // Saving works again, but nothing else is tapped, so the mark can reach the file only
        // through the suspend.
        mend();
        app.suspend();
        QCOMPARE(app.storedMarks(1), "own - 1");
    }

    void anUnreadableDatabaseIsLeftAlone_data()
    {
        // The byte at which the file is overwritten: 0 destroys the header, 20'000 leaves it
        // intact and hits later pages. A negative value makes a table with other columns instead.
        QTest::addColumn<int>("damagedFrom");
        QTest::newRow("not a database") << 0;
        QTest::newRow("damaged pages") << 20'000;
        QTest::newRow("a foreign table") << -1;
    }

    void anUnreadableDatabaseIsLeftAlone()
    {
        QFETCH(int, damagedFrom);
        RunningApp app;
        QFile file(app.inStorage("brumlets4.db"));
        if (damagedFrom < 0) {
            app.sql("CREATE TABLE scores AS SELECT 1 AS id, 7 AS points");
        } else {
            app.store(builtInEntries());
            QVERIFY(file.open(QIODevice::ReadWrite) && file.seek(damagedFrom));
            file.write(QByteArray(10'000, 'x'));
            file.close();
        }
        const QByteArray before = contentsOf(file.fileName());

        QTest::ignoreMessage(QtInfoMsg, "error message");
        app.launch();
        QCOMPARE(app.text("storeNotice"), "Your collection could not be opened.");
        QCOMPARE(app.listedNames(), QStringList());
        app.choose("showAll");
        app.choose("viewStats");
        QVERIFY(app.shows("notCounted"));
        QVERIFY(!app.shows("tOwnTxt") && !app.shows("noTrains"));
        app.suspend();
        // Compared byte for byte, so even a harmless write to the file would show.
        QCOMPARE(contentsOf(file.fileName()), before);
    }

    void aFailedSaveSaysSoAndChangesNothing_data()
    {
        QTest::addColumn<Mend (*)(RunningApp &)>("breakSaves");
        QTest::newRow("locked") << &lockDatabase;
        QTest::newRow("full disk") << &fillDisk;
        QTest::newRow("half way") << &failSecondUpdate;
    }

    void aFailedSaveSaysSoAndChangesNothing()
    {
        using Breaker = Mend (*)(RunningApp &);
        QFETCH(Breaker, breakSaves);
        RunningApp app;
        app.start();
        app.showWave("1_2015");
        // Saves first, so that the copy taken next is the settled state.
        app.suspend();
        const TrainEntries before = app.stored();
        app.tap("Patchwork Cobbin/blue");

        const Mend mend = breakSaves(app);
        app.tap("ownIt");
        const QString notice = app.text("storeNotice");
        // Undone before the comparisons, because a failing QCOMPARE leaves the function and would
        // carry the lock or the size limit into later tests.
        mend();
        QCOMPARE(notice, notSaved);
        QCOMPARE(app.stored(), before);

        app.closeDetail();
        // Closing the detail screen saves again, so the mark arrives and the notice goes without
        // another tap.
        QTRY_VERIFY(!app.shows("storeNotice"));
        QCOMPARE(app.storedMarks(1), "own - 1");
    }

    void aSaveThatFindsNoRowIsNoSuccess()
    {
        RunningApp app;
        app.start();
        // For SQL, an update that matches no row is no error. The app has to notice by itself that
        // nothing was written.
        app.sql("DELETE FROM scores");
        app.openPanel();
        QCOMPARE(app.text("storeNotice"), notSaved);
    }
};

QTEST_MAIN(StoreTest)
#include "tst_store.moc"
