/*
 * Runs SQLite statements on a worker thread and reports back on the thread of the SqlConnection.
 * Public calls post functions to the worker, whose event queue keeps them in order, and results
 * return as calls posted to this object. The database connection is created, used and removed on
 * the worker thread alone, since Qt ties a connection to one thread; each function looks it up by
 * its unique name.
 */
#include "platform/SqlConnection.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

namespace {

// Of two columns with the same name the later one wins, so a join needs aliases to keep both.
QVariantMap columnsOf(const QSqlRecord &record)
{
    QVariantMap columns;
    for (int i = 0; i < record.count(); ++i)
        columns.insert(record.fieldName(i), record.value(i));
    return columns;
}

QSqlError run(const QSqlDatabase &database, const SqlStatement &statement, SqlResult &result)
{
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.prepare(statement.text))
        return query.lastError();
    // The names must include the placeholder's colon, as in ":id".
    for (const auto &[name, value] : statement.parameters.asKeyValueRange())
        query.bindValue(name, value);
    if (!query.exec())
        return query.lastError();
    // Both the count and the rows add up over all statements of a request.
    if (!query.isSelect())
        result.rowsChanged += query.numRowsAffected();
    while (query.next())
        result.rows.append(columnsOf(query.record()));
    // next() returns false at the end of the rows and on an error alike; only this tells them
    // apart.
    return query.lastError();
}

// Stops at the first error with the transaction still open; execute() rolls it back.
QSqlError runAll(QSqlDatabase &database, const QList<SqlStatement> &statements, SqlResult &result)
{
    if (!database.transaction())
        return database.lastError();
    for (const SqlStatement &statement : statements) {
        if (QSqlError error = run(database, statement, result); error.isValid())
            return error;
    }
    return database.commit() ? QSqlError() : database.lastError();
}

} // namespace

SqlConnection::SqlConnection(const QString &file)
    : connectionName(QUuid::createUuid().toString())
{
    worker.moveToThread(&thread);
    thread.start();
    // Loads the driver now, while the app is busy with its window.
    QMetaObject::invokeMethod(&worker, [this, file] {
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", connectionName);
        database.setDatabaseName(file);
        // Long enough to sit out another program's glance at the file, short enough to quit by.
        database.setConnectOptions("QSQLITE_BUSY_TIMEOUT=1500");
    });
}

SqlConnection::~SqlConnection()
{
    // Queued behind the requests already issued, so these still run. Their handlers do not, as
    // this thread is blocked below and then the object is gone; call finish() first where they
    // matter.
    QMetaObject::invokeMethod(&worker, [this] {
        QSqlDatabase::removeDatabase(connectionName);
        thread.quit();
    });
    thread.wait();
}

void SqlConnection::open()
{
    QMetaObject::invokeMethod(&worker, [this] {
        // False keeps the lookup from opening the file by itself, so that a failure to open is
        // reported here.
        QSqlDatabase database = QSqlDatabase::database(connectionName, false);
        if (database.open())
            QMetaObject::invokeMethod(this, &SqlConnection::opened);
        else
            QMetaObject::invokeMethod(
                this, [this, error = database.lastError()] { emit failed(error.text()); });
    });
}

void SqlConnection::execute(QList<SqlStatement> statements, OnDone onDone)
{
    QMetaObject::invokeMethod(
        &worker, [this, statements = std::move(statements), onDone = std::move(onDone)] {
            QSqlDatabase database = QSqlDatabase::database(connectionName, false);
            SqlResult result;
            const QSqlError error = runAll(database, statements, result);
            // Also needed after a failed commit, which can leave the transaction open and so keep
            // the next request from beginning its own. The error was copied beforehand.
            if (error.isValid())
                database.rollback();
            QMetaObject::invokeMethod(this, [this, error, result, onDone] {
                if (error.isValid())
                    emit failed(error.text());
                else if (onDone)
                    onDone(result);
            });
        });
}

void SqlConnection::finish()
{
    // The empty call returns once the worker has passed every earlier request. Their reports are
    // posted by then, and the last line delivers them without waiting for the event loop. Requests
    // that those handlers issue are not waited for. Calling this on the worker thread would
    // deadlock.
    const auto nothing = [] {};
    QMetaObject::invokeMethod(&worker, nothing, Qt::BlockingQueuedConnection);
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}
