#pragma once

#include "stats/ChartBar.h"
#include "stats/Recount.h"

#include <QObject>
#include <QVariantList>

// The lower half of the statistics panel: owned figures per grade, and how complete the set is.
class GradeChart : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by Statistics")
    Q_PROPERTY(QVariantList bars MEMBER bars NOTIFY changed)
    Q_PROPERTY(QString percComp MEMBER percComp NOTIFY changed)
    Q_PROPERTY(QString seriesComp MEMBER seriesComp NOTIFY changed)
    Q_PROPERTY(QString charComp MEMBER charComp NOTIFY changed)
    Q_PROPERTY(bool noRare MEMBER noRare NOTIFY changed)

public:
    explicit GradeChart(Catalogue &catalogue);

    // Grades the catalogue and fills the chart. The option counters must be fresh.
    void createRarityScore(const Figures &figures);

    void showNoRarityNotice();

signals:
    void changed();

private:
    Catalogue &catalogue;
    QVariantList bars; // a ChartBar per grade, from "J" to "A"
    QString percComp; // the share of all figures that are owned and graded
    QString seriesComp; // complete sub-series, of all
    QString charComp; // complete characters, of all
    bool noRare = false; // the rarity table could not be fetched
};
