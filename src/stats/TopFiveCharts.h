#pragma once

#include "catalogue/Catalogue.h"
#include "stats/ChartBar.h"

#include <QObject>
#include <QVariantList>

class Analytics;

// The upper half of the statistics panel: the sub-series and characters with most owned figures.
class TopFiveCharts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by Statistics")
    Q_PROPERTY(QVariantList seriesBars MEMBER seriesBars NOTIFY changed)
    Q_PROPERTY(QVariantList characterBars MEMBER characterBars NOTIFY changed)
    Q_PROPERTY(bool noTrains MEMBER noTrains NOTIFY changed)
    Q_PROPERTY(qreal startWidth MEMBER startWidth CONSTANT)

public:
    explicit TopFiveCharts(Analytics &analytics);

    // Sorts copies of the option lists, most owned first. The bars follow at once, also
    // while the panel is hidden, since it can be shared at any time.
    void rank(const Catalogue &catalogue);

    // Empty while there are no options.
    QString favouriteCharacter() const { return charClone.value(0).character; }
    QString favouriteSeries() const { return subSeriesClone.value(0).subSeries; }

    // For a panel that is being shown: lets the bars of the last ranking grow.
    void buildViz2();

signals:
    void changed();

    // The bars grow anew from startWidth, also when no count has changed.
    void drawn();

private:
    static constexpr qreal startWidth = 50;

    template <typename Option>
    static QVariantList barsFor(const QList<Option> &ranked, QString Option::*name);

    Analytics &analytics;
    QList<CharacterOption> charClone;
    QList<SubSeriesOption> subSeriesClone;
    QVariantList seriesBars; // five ChartBars each
    QVariantList characterBars;
    bool noTrains = false; // nothing is owned
};
