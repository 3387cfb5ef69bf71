/*
 * Presents one figure at a time to QML, through properties that share a single notify signal, so
 * that its facts change as a group. A show method opens a figure with the texts for its kind of
 * release, and hidePhoto() closes it. The catalogue, scrolling, marks and analytics are held by
 * reference and must outlive the screen; the marketplace settings are its own copy.
 */
#pragma once

#include "browse/Rows.h"
#include "catalogue/Catalogue.h"
#include "detail/MarketplaceLink.h"

#include <QObject>

class Analytics;
class ListScrolling;
class MarkOperations;

// One figure, large: its photo and facts. Its buttons belong to MarkOperations.
class DetailScreen : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by ChecklistApp")
    Q_PROPERTY(bool shown MEMBER shown NOTIFY changed)
    Q_PROPERTY(QString image MEMBER image NOTIFY changed)
    Q_PROPERTY(QString tName MEMBER tName NOTIFY changed)
    Q_PROPERTY(QString tChar MEMBER tChar NOTIFY changed)
    Q_PROPERTY(QString tSeries MEMBER tSeries NOTIFY changed)
    Q_PROPERTY(QString tNum MEMBER tNum NOTIFY changed)
    Q_PROPERTY(QString tYr MEMBER tYr NOTIFY changed)
    Q_PROPERTY(QString tWave MEMBER tWave NOTIFY changed)
    Q_PROPERTY(QString treRe MEMBER treRe NOTIFY changed)
    Q_PROPERTY(int halfStars MEMBER halfStars NOTIFY changed)

public:
    DetailScreen(const Catalogue &catalogue, const ListScrolling &scrolling, MarkOperations &marks,
                 Analytics &analytics, MarketplaceSettings marketplace);

    void showPhoto(const FigureRow &row);
    void showThreePhoto(const FigureRow &member);
    void showMultiPhoto(const FigureRow &member);

public slots:
    void hidePhoto();

signals:
    void changed();
    // Follows changed() on each hidePhoto(), even if no figure was shown.
    void closed();

private:
    // The facts that depend on how the figure is sold.
    struct ReleaseTexts {
        // The show methods fill these three by position, so a change of order here must be made
        // there too.
        QString bagNumber;
        QString wave;
        QString reReleases;
    };

    void open(const FigureRow &figure, const ReleaseTexts &release);

    const Catalogue &catalogue;
    const ListScrolling &scrolling;
    MarkOperations &marks;
    Analytics &analytics;
    MarketplaceSettings marketplace;

    // The one sign that a figure is on screen: the texts below keep their values after hiding.
    bool shown = false;
    QString image; // the picture's path
    QString tName;
    QString tChar;
    QString tSeries;
    QString tNum; // bag number
    QString tYr;
    QString tWave;
    QString treRe; // re-releases
    int halfStars = 0;
};
