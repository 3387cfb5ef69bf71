/*
 * Requests the rarity table afresh and puts the parsed rows into the shared catalogue. A failed
 * request leaves the rows there as they are.
 */
#include "catalogue/RarityDownload.h"

#include "platform/HttpClient.h"
#include "platform/Trace.h"

#include <QStringDecoder>

RarityDownload::RarityDownload(Catalogue &catalogue, HttpClient &http)
    : catalogue(catalogue)
    , http(http)
{
}

void RarityDownload::start()
{
    http.getFresh("/rarityScore.csv", std::bind_front(&RarityDownload::onTeamLoaded, this),
                  [this](HttpClient::Failure) { onIOError(); });
}

void RarityDownload::onTeamLoaded(const QByteArray &table)
{
    // The decoder drops the byte order mark that spreadsheets put before the first name.
    catalogue.finalArrayR = readRarityTable(QStringDecoder(QStringDecoder::Utf8)(table));
    emit finished();
}

void RarityDownload::onIOError()
{
    qCInfo(trace, "Please key in the correct ID");
    // Sent before finished(), so a receiver of both knows of the failure by the time the download
    // ends.
    emit failed();
    emit finished();
}
