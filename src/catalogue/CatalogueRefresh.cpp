/*
 * Fetches the server's catalogue, then the pictures this device lacks, one at a time, and merges
 * the rows into the shared catalogue once the queue is empty. Each picture's callback takes one
 * item off the queue and calls loadUpdates() again, which either requests the next or merges and
 * finishes. A failed picture does not prevent the merge, but an unreachable or unreadable
 * catalogue does. Either way the run ends in finish().
 */
#include "catalogue/CatalogueRefresh.h"

#include "catalogue/MasterCatalogue.h"
#include "platform/Analytics.h"
#include "platform/Trace.h"

CatalogueRefresh::CatalogueRefresh(Catalogue &catalogue, Pictures &pictures, HttpClient &http,
                                   Analytics &analytics)
    : catalogue(catalogue)
    , pictures(pictures)
    , http(http)
    , analytics(analytics)
{
}

void CatalogueRefresh::start()
{
    http.getFresh("/appImages/masterCatalog.xml",
                  std::bind_front(&CatalogueRefresh::processXML, this),
                  [this](HttpClient::Failure) { onIOCatError(); });
}

QString CatalogueRefresh::fileLoading() const
{
    return updateArray.isEmpty() ? QString() : updateArray.last().nameToLoad;
}

qreal CatalogueRefresh::progress() const
{
    // With four pictures queued this gives 0.25, then 0.33, 0.5 and 1. The empty queue is caught
    // first, as it would divide by zero.
    return updateArray.isEmpty() ? 0 : 1.0 / qreal(updateArray.size());
}

void CatalogueRefresh::processXML(const QByteArray &document)
{
    std::optional<TrainEntries> rows = readMasterCatalogue(document);
    if (!rows) {
        onIOCatError();
        return;
    }
    myXML = std::move(*rows);
    catalogue.buildOptions(myXML);
    queueMissingPictures();
    loadUpdates();
}

void CatalogueRefresh::onIOCatError()
{
    qCInfo(trace, "%s", QByteArray("Error ").repeated(22).constData());
    finish();
}

void CatalogueRefresh::queueMissingPictures()
{
    for (const TrainEntry &row : std::as_const(myXML)) {
        const QString fileName = pictureFileName(row.image);
        if (!fileName.isEmpty() && !pictures.has(fileName))
            updateArray.append({"/appImages/" + fileName, fileName, row.name});
    }
}

void CatalogueRefresh::loadUpdates()
{
    if (updateArray.isEmpty()) {
        // The exchange hands the rows over and leaves myXML empty.
        mergeMasterCatalogue(catalogue.wendralBrumlets, std::exchange(myXML, {}));
        finish();
        return;
    }
    http.get(updateArray.last().fileNameLoc,
             std::bind_front(&CatalogueRefresh::contentLoaded, this),
             std::bind_front(&CatalogueRefresh::onPictureError, this));
    emit changed();
}

void CatalogueRefresh::contentLoaded(const QByteArray &bytes)
{
    // The item stays queued until the save has succeeded, because onPictureError() removes the
    // last item itself. Taking it off earlier would drop two. Failure::Other lets the rest of the
    // queue go on.
    if (!pictures.save(updateArray.last().fileName, bytes)) {
        onPictureError(HttpClient::Failure::Other);
        return;
    }
    analytics.event({"downloadImage", updateArray.takeLast().nameToLoad, "updates"});
    loadUpdates();
}

void CatalogueRefresh::onPictureError(HttpClient::Failure failure)
{
    const ImageDownload dropped = updateArray.takeLast();
    qCInfo(trace) << "The picture could not be downloaded:" << dropped.fileName;
    // On a weak signal every further picture would cost the same wait. The next start tries again.
    if (failure == HttpClient::Failure::TimedOut)
        updateArray.clear();
    loadUpdates();
}

void CatalogueRefresh::finish()
{
    // Cleared before the signals, so that their receivers already read false.
    loading = false;
    emit changed();
    emit finished();
}
