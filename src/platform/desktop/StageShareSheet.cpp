/*
 * Encodes the shared picture as PNG once, then uses those bytes for the preview, the saved file
 * and the test of whether the sheet is shown; the clipboard gets the image itself. Saving and
 * copying leave the sheet open and put their result in outcome.
 */
#include "platform/desktop/StageShareSheet.h"

#include "platform/Files.h"

#include <QBuffer>
#include <QClipboard>
#include <QDate>
#include <QGuiApplication>

StageShareSheet::StageShareSheet(const QString &picturesFolder)
    : picturesFolder(picturesFolder)
{
}

void StageShareSheet::share(const SharedPicture &shared)
{
    content = shared;
    // If the picture cannot be encoded, png is left empty and the sheet is not shown.
    png.clear();
    QBuffer buffer(&png);
    content.picture.save(&buffer, "PNG");
    report({});
    emit contentChanged();
}

QUrl StageShareSheet::preview() const
{
    return isShown() ? QUrl("data:image/png;base64," + png.toBase64()) : QUrl();
}

void StageShareSheet::savePicture()
{
    const QString path = freePath();
    if (picturesFolder.mkpath(".") && writeAtomically(path, png))
        report("Saved as " + path);
    else
        report("The picture could not be saved in " + picturesFolder.path(), true);
}

void StageShareSheet::copyPicture()
{
    QGuiApplication::clipboard()->setImage(content.picture);
    report("Copied to the clipboard");
}

void StageShareSheet::close()
{
    content = {};
    png.clear();
    emit contentChanged();
}

QString StageShareSheet::freePath() const
{
    const QString stem = "Brumdex-" + QDate::currentDate().toString(Qt::ISODate);
    QString name = stem + ".png";
    // The first file of a day has no number; the next ones end in -2, -3 and so on.
    for (int copy = 2; picturesFolder.exists(name); ++copy)
        name = QString("%1-%2.png").arg(stem).arg(copy);
    return picturesFolder.filePath(name);
}

void StageShareSheet::report(const QString &text, bool isFailure)
{
    outcome = text;
    failed = isFailure;
    emit outcomeChanged();
}
