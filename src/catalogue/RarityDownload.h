#pragma once

#include "catalogue/Catalogue.h"

#include <QObject>

class HttpClient;

// Fetches the rarity table from the app server.
class RarityDownload : public QObject
{
    Q_OBJECT

public:
    RarityDownload(Catalogue &catalogue, HttpClient &http);

    void start();

signals:
    void failed();

    // Whether or not the table came.
    void finished();

private:
    void onTeamLoaded(const QByteArray &table);
    void onIOError();

    Catalogue &catalogue;
    HttpClient &http;
};
