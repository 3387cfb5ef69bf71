#pragma once

#include <QDir>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// The file name in an entry's picture path. Paths come from the server, so the result is empty
// unless it is a plain name with a picture extension.
QString pictureFileName(const QString &image);

// The figure pictures on this device: those shipped with the app and those downloaded since.
class Pictures : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by ChecklistApp")

public:
    Pictures(const QString &shippedFolder, const QString &storageFolder);

    // Where to load an entry's picture from; empty when the device does not have it.
    Q_INVOKABLE QUrl pictureSource(const QString &image) const;

    bool has(const QString &fileName) const { return !locate(fileName).isEmpty(); }

    // False when the bytes are no picture or cannot be written. An existing file is left alone.
    [[nodiscard]] bool save(const QString &fileName, const QByteArray &bytes);

private:
    QString locate(const QString &fileName) const;

    QDir appStorage; // the shipped pictures
    QDir downloads;
};
