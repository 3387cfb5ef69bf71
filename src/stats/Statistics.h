#pragma once

#include "stats/GradeChart.h"
#include "stats/TopFiveCharts.h"

// The totals and favourites of the main screen, and the charts of the statistics panel.
class Statistics : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by ChecklistApp")
    Q_PROPERTY(bool counted READ isCounted NOTIFY changed)
    Q_PROPERTY(QString tOwnTxt MEMBER tOwnTxt NOTIFY changed)
    Q_PROPERTY(QString tWantTxt MEMBER tWantTxt NOTIFY changed)
    Q_PROPERTY(QString tDupeTxt MEMBER tDupeTxt NOTIFY changed)
    Q_PROPERTY(QString tCharTxt MEMBER tCharTxt NOTIFY changed)
    Q_PROPERTY(QString seriesTxt MEMBER TSeriesTxt NOTIFY changed)
    Q_PROPERTY(GradeChart *grades READ grades CONSTANT)
    Q_PROPERTY(TopFiveCharts *topFive READ topFive CONSTANT)

public:
    Statistics(Catalogue &catalogue, Analytics &analytics);

    // The first step of every list build: repairs the own marks, recounts and grades.
    // Until the collection is restored it only grades.
    void buildFaves();

    bool isCounted() const { return !tOwnTxt.isEmpty(); }

    GradeChart *grades() { return &gradeChart; }
    TopFiveCharts *topFive() { return &topFiveCharts; }

signals:
    void changed();
    void milestoneReached();

private:
    void writeTotals();
    void testMilestone(int previousOwn);

    Catalogue &catalogue;
    GradeChart gradeChart;
    TopFiveCharts topFiveCharts;
    Totals totals;
    bool myFirstRun = true; // the first list after the restore is still to come
    int openAppOwn = 0; // the owned count of that list

    // The texts of the main screen; empty until the first count.
    QString tOwnTxt;
    QString tWantTxt;
    QString tDupeTxt;
    QString tCharTxt;
    QString TSeriesTxt;
};
