#pragma once

#include <QThread>
#include <QVariantMap>

#include <functional>

struct SqlStatement {
    QString text;
    QVariantMap parameters = {};
};

struct SqlResult {
    QList<QVariantMap> rows; // by column name
    int rowsChanged = 0;
};

// An SQLite connection that works off the event thread. Requests run one at a time in the order
// issued; each ends, back on the event thread, in its handler or in failed().
class SqlConnection : public QObject
{
    Q_OBJECT

public:
    using OnDone = std::function<void(const SqlResult &)>;

    explicit SqlConnection(const QString &file);
    ~SqlConnection() override;

    // Creates the file when it is missing.
    void open();

    // Runs the statements as one transaction: all of them take effect, or none.
    void execute(QList<SqlStatement> statements, OnDone onDone = {});

    // Blocks until every request issued so far has run and been reported.
    void finish();

signals:
    void opened();
    void failed(const QString &message);

private:
    QString connectionName;
    QThread thread;
    QObject worker; // lives in `thread`; its event queue is the queue of requests
};
