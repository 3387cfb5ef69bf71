#pragma once

#include "catalogue/Catalogue.h"
#include "platform/SqlConnection.h"

#include <QtQml/qqmlregistration.h>

class Analytics;

// Keeps the marks and the region between runs, as the two rows of the table `scores`.
class CollectionStore : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by ChecklistApp")
    Q_PROPERTY(QString notice MEMBER notice NOTIFY noticeChanged)

public:
    CollectionStore(const QString &storageFolder, Catalogue &catalogue, Analytics &analytics);

    // Reads the stored collection, or stores a new one, and ends in restored().
    void open();

    // Saves in the background. Does nothing until the collection is restored, so a database that
    // could not be read is never written to.
    void writetoSQL();

    // Saves, and returns once every write has finished.
    void saveAndWait();

    bool lastSaveFailed() const { return catalogue.restored && !notice.isEmpty(); }

signals:
    void restored();
    void noticeChanged();

private:
    void onDatabaseOpen();
    void onStart();
    void onSelect(const SqlResult &result);
    void storeNewCollection();
    void readStoredCollection(const QList<QVariantMap> &rows);
    void onStringLoadedLoaded(const QString &collectionString);
    void onSaved(const SqlResult &result);
    void errorHandler(const QString &message);
    void setNotice(const QString &text);

    Catalogue &catalogue;
    Analytics &analytics;
    QString db; // the database file
    SqlConnection conn;
    QString masterStringToSave; // the collection string last built or read
    QString notice; // what went wrong, for the user; empty while all is well
};
