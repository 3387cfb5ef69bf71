/*
 * Opens the database, restores the marks and the region from it, and later writes both back.
 * Opening runs as a chain of callbacks: create the table, select its rows, then either insert a
 * first collection and select again, or read what is there. New and returning users thus end in
 * the same reading code. The catalogue's restored flag is set at the end of that chain, and saving
 * is blocked until then.
 */
#include "catalogue/CollectionStore.h"

#include "catalogue/CollectionString.h"
#include "platform/Analytics.h"
#include "platform/Trace.h"

#include <QDir>

namespace {

// Zero-based places, used both as indexes into the selected rows and as the OFFSET of an update.
constexpr int collectionRow = 0;
constexpr int regionRow = 1;
constexpr auto textColumn = "dataString";

// The text is bound, not pasted into the statement, so an apostrophe in a name cannot end the SQL
// string.
SqlStatement insertCollection(const QString &collection)
{
    return {"INSERT INTO scores (dataString) values( :dataString)", {{":dataString", collection}}};
}

SqlStatement insertRegion()
{
    return {"INSERT INTO scores (dataString) values( :dataString2)", {{":dataString2", "true"}}};
}

// By its place, as it is read. The ids are 1 and 2 only until someone deletes a row by hand.
SqlStatement update(int row, const QString &text)
{
    return {"UPDATE scores SET dataString = :dataString"
            " WHERE id = (SELECT id FROM scores ORDER BY id LIMIT 1 OFFSET :row)",
            {{":dataString", text}, {":row", row}}};
}

} // namespace

// The connection is built from db, so db must stay declared before conn.
CollectionStore::CollectionStore(const QString &storageFolder, Catalogue &catalogue,
                                 Analytics &analytics)
    : catalogue(catalogue)
    , analytics(analytics)
    , db(QDir(storageFolder).filePath("brumlets4.db"))
    , conn(db)
{
    connect(&conn, &SqlConnection::opened, this, &CollectionStore::onDatabaseOpen);
    connect(&conn, &SqlConnection::failed, this, &CollectionStore::errorHandler);
}

void CollectionStore::open()
{
    conn.open();
}

void CollectionStore::writetoSQL()
{
    if (!catalogue.restored)
        return;
    masterStringToSave = writeCollectionString(catalogue.wendralBrumlets);
    // Both rows go out in one call, since onSaved() expects two changed rows. Another update here
    // would need another count there.
    conn.execute({update(collectionRow, masterStringToSave), update(regionRow, catalogue.USvsUK)},
                 std::bind_front(&CollectionStore::onSaved, this));
}

void CollectionStore::saveAndWait()
{
    // This check is not covered by the one in writetoSQL(): without it, finish() would still be
    // called when there is nothing to save.
    if (!catalogue.restored)
        return;
    writetoSQL();
    conn.finish();
}

void CollectionStore::onDatabaseOpen()
{
    // Built before the select, because storeNewCollection() inserts this string. What the
    // catalogue holds at this moment becomes a new user's first collection.
    masterStringToSave = writeCollectionString(catalogue.wendralBrumlets);
    conn.execute({{"CREATE TABLE IF NOT EXISTS scores (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                   "dataString TEXT)"}},
                 [this](const SqlResult &) { onStart(); });
}

void CollectionStore::onStart()
{
    conn.execute({{"SELECT * FROM scores"}}, std::bind_front(&CollectionStore::onSelect, this));
}

void CollectionStore::onSelect(const SqlResult &result)
{
    if (result.rows.isEmpty())
        storeNewCollection();
    else
        readStoredCollection(result.rows);
    analytics.collectAdvertisingId();
}

void CollectionStore::storeNewCollection()
{
    analytics.screenView("New User");
    // The order matters: the collection must get the lower id to take place 0, and the region
    // place 1.
    conn.execute({insertCollection(masterStringToSave), insertRegion()},
                 [this](const SqlResult &) { onStart(); });
}

void CollectionStore::readStoredCollection(const QList<QVariantMap> &rows)
{
    // Checked before anything is taken over. On failure the catalogue stays unrestored, so later
    // saves do nothing.
    if (!rows[collectionRow].contains(textColumn)) {
        errorHandler("The table scores has no column dataString");
        return;
    }
    analytics.screenView("Return User Open");
    // With a single row the region keeps its current value, and the missing row is added so that
    // later updates find it.
    if (rows.size() > regionRow)
        catalogue.USvsUK = rows[regionRow].value(textColumn).toString();
    else
        conn.execute({insertRegion()});
    masterStringToSave = rows[collectionRow].value(textColumn).toString();
    onStringLoadedLoaded(masterStringToSave);
}

void CollectionStore::onStringLoadedLoaded(const QString &collectionString)
{
    // The options follow the marks because restoring may append stored entries. The flag precedes
    // the signal, so that a receiver can save at once.
    restoreMarks(catalogue.wendralBrumlets, readCollectionString(collectionString));
    catalogue.buildOptions(catalogue.wendralBrumlets);
    catalogue.restored = true;
    emit restored();
}

void CollectionStore::onSaved(const SqlResult &result)
{
    // To SQLite, updating a row that is not there is a success.
    if (result.rowsChanged == 2)
        setNotice({});
    else
        errorHandler("A row of the table scores is missing");
}

void CollectionStore::errorHandler(const QString &message)
{
    qCInfo(trace, "error message");
    qCInfo(trace).noquote() << message;
    setNotice(catalogue.restored ? "Your collection could not be saved."
                                 : "Your collection could not be opened.");
}

void CollectionStore::setNotice(const QString &text)
{
    // The new text is in place before the signal goes out. A second failure with the same text
    // emits nothing.
    if (std::exchange(notice, text) != text)
        emit noticeChanged();
}
