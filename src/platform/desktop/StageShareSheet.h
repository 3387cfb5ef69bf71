/*
 * Keeps one shared picture with its texts for QML to show. share fills it and close empties it,
 * both announced by contentChanged; savePicture and copyPicture work on what is held and announce
 * their result by outcomeChanged.
 */
#pragma once

#include "platform/ShareSheet.h"

#include <QDir>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// Shows what is shared in a dialogue over the stage, and offers to save or copy the picture.
class StageShareSheet : public QObject, public ShareSheet
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by DesktopServices")
    Q_PROPERTY(bool shown READ isShown NOTIFY contentChanged)
    Q_PROPERTY(QString subject READ subject NOTIFY contentChanged)
    Q_PROPERTY(QString message READ message NOTIFY contentChanged)
    Q_PROPERTY(QUrl preview READ preview NOTIFY contentChanged)
    Q_PROPERTY(QString outcome MEMBER outcome NOTIFY outcomeChanged)
    Q_PROPERTY(bool failed MEMBER failed NOTIFY outcomeChanged)

public:
    explicit StageShareSheet(const QString &picturesFolder);

    bool isSupported() const override { return true; }
    void share(const SharedPicture &shared) override;

    // The encoded bytes serve as the flag, so png and content must be filled and cleared together.
    bool isShown() const { return !png.isEmpty(); }
    QString subject() const { return content.subject; }
    QString message() const { return content.message; }
    QUrl preview() const;

public slots:
    void savePicture();
    void copyPicture();
    void close();

signals:
    void contentChanged();
    void outcomeChanged();

private:
    QString freePath() const;
    void report(const QString &text, bool isFailure = false);

    QDir picturesFolder;
    // The braces make a field that has no default of its own start at zero.
    SharedPicture content{};
    QByteArray png;
    QString outcome;
    bool failed = false;
};
