#pragma once

#include <QList>
#include <QString>

// One figure in one release. All entries of a figure share its id.
struct TrainEntry {
    int id = 0;
    int wave = 0; // 0 outside the blind bags
    int year = 0;
    int bagNumberWW = 0; // worldwide; outside the blind bags, the PackKind
    int bagNumberNA = 0; // North American; 0 outside the blind bags
    QString name;
    QString character;
    QString subSeries;
    QString image; // "images/" and the picture's file name
    bool own = false;
    bool want = false;
    bool reRelease = false;
    QString image2; // the RarityGrade once the figure is graded; until then an unused path
    int quanity = 0; // copies owned; stored files and the server rely on this spelling

    bool hasBagNumber() const { return bagNumberNA != 0; }

    bool operator==(const TrainEntry &) const = default;
};

using TrainEntries = QList<TrainEntry>;

// The number of figures in a release outside the blind bags.
using PackKind = int;
