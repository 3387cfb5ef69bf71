#pragma once

#include "catalogue/Catalogue.h"
#include "catalogue/Pictures.h"
#include "platform/HttpClient.h"

class Analytics;

struct ImageDownload {
    QString fileNameLoc; // its path on the server
    QString fileName;
    QString nameToLoad; // the figure's name, for the loading screen
};

// Brings the catalogue and the pictures up to date from the app server, behind the loading screen.
class CatalogueRefresh : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by ChecklistApp")
    Q_PROPERTY(bool loading MEMBER loading NOTIFY changed)
    Q_PROPERTY(QString fileLoading READ fileLoading NOTIFY changed)
    Q_PROPERTY(qreal progress READ progress NOTIFY changed)

public:
    CatalogueRefresh(Catalogue &catalogue, Pictures &pictures, HttpClient &http,
                     Analytics &analytics);

    void start();

    // The name of the figure whose picture is on its way.
    QString fileLoading() const;

    // Grows as the queue shrinks, and is 1 while the last picture loads.
    qreal progress() const;

signals:
    void changed();

    // Whether or not the server could be reached.
    void finished();

private:
    void processXML(const QByteArray &document);
    void onIOCatError();
    void queueMissingPictures();
    void loadUpdates();
    void contentLoaded(const QByteArray &bytes);
    void onPictureError(HttpClient::Failure failure);
    void finish();

    Catalogue &catalogue;
    Pictures &pictures;
    HttpClient &http;
    Analytics &analytics;
    TrainEntries myXML; // the server's rows, until the pictures are in
    QList<ImageDownload> updateArray; // fetched from its end
    bool loading = true;
};
