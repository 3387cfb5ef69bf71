#pragma once

#include "browse/RowMaker.h"
#include "browse/ViewKind.h"
#include "stats/RarityGrade.h"

class TrainList;
struct Pack;

// The values with which the four lists that take one were last built.
struct SearchState {
    QString searchByNum = "0"; // as typed
    QString searchByChar;
    QString searchBySeries;
    RarityGrade searchByRarity;
};

// What differs between the twelve lists: which cards and rows they hold. Lives for one build.
class ListLayout
{
public:
    ListLayout(Catalogue &catalogue, TrainList &list);

    void addClips(ViewKind kind, const SearchState &search);

private:
    void buildScroller(); // the wave view
    void buildFilterBag(const QString &typed);
    void buildFilterCharacter(const QString &character);
    void buildFilterSeries(const QString &subSeries);
    void buildFilterRarity(const RarityGrade &grade);
    void buildFilterOwn();
    void buildFilterNotOwn();
    void buildFilterWant();
    void buildFilterDuplicates();
    void buildFilterThree() { addPackRows({3}); }
    void buildFilterSpecial() { addPackRows({4, 5, 9}); }
    void buildFilterMulti() { addPackRows({7, 8}); }

    void addOneRowPerFigure(const std::function<bool(const TrainEntry &)> &matches);
    void addTrainRow(qsizetype position, RowOptions options);
    void addPackRows(const QList<PackKind> &kinds);
    void addPackRow(const Pack &pack);

    Catalogue &catalogue;
    const TrainEntries &entries;
    TrainList &list;
    RowMaker rows;
};
