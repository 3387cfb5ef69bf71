#pragma once

#include "catalogue/TrainEntry.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// What a list is made of. These are copies taken when the list is built; a change of marks or
// region shows only with the next build.

enum class Mark { Neither, Wanted, Owned };

// One figure: a row of its own, or a member of a pack.
struct FigureRow {
    Q_GADGET
    QML_VALUE_TYPE(figureRow)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString tName READ tName CONSTANT)
    Q_PROPERTY(QString seriesName READ seriesName CONSTANT)
    Q_PROPERTY(QString yearAndWave READ yearAndWave CONSTANT)
    Q_PROPERTY(bool showsYearAndWave MEMBER showsYearAndWave CONSTANT)
    Q_PROPERTY(int bagNumber MEMBER bagNumber CONSTANT)
    Q_PROPERTY(QString image READ image CONSTANT)
    Q_PROPERTY(int quanity READ quanity CONSTANT)
    Q_PROPERTY(int halfStars READ halfStars CONSTANT)
    Q_PROPERTY(bool marksOwned READ marksOwned CONSTANT)
    Q_PROPERTY(bool marksWanted READ marksWanted CONSTANT)

public:
    TrainEntry entry;
    Mark mark = Mark::Neither; // of the circle, which may speak for another entry of the figure
    int bagNumber = 0;
    bool showsYearAndWave = false;
    QStringList otherReleases = {};

    QString name() const { return entry.name; }
    QString tName() const;
    QString seriesName() const;
    QString yearAndWave() const;
    QString treRe() const; // the re-release text of the detail screen
    QString image() const { return entry.image; }
    int quanity() const { return entry.quanity; }
    int halfStars() const;
    bool marksOwned() const { return mark == Mark::Owned; }
    bool marksWanted() const { return mark == Mark::Wanted; }
};

struct WaveCard {
    Q_GADGET
    QML_VALUE_TYPE(waveCard)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString yearAndWave MEMBER yearAndWave CONSTANT)
    Q_PROPERTY(int own MEMBER own CONSTANT)
    Q_PROPERTY(int total MEMBER total CONSTANT)
    Q_PROPERTY(bool expanded MEMBER expanded CONSTANT)
    Q_PROPERTY(int colorIndex MEMBER colorIndex CONSTANT)

public:
    QString name;
    QString yearAndWave;
    int own = 0;
    int total = 0;
    bool expanded = false;
    int colorIndex = 0;
};

struct PackRow {
    Q_GADGET
    QML_VALUE_TYPE(packRow)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString yearAndWave MEMBER yearAndWave CONSTANT)
    Q_PROPERTY(int bagNumber MEMBER bagNumber CONSTANT)
    Q_PROPERTY(int memberCount READ memberCount CONSTANT)

public:
    QString name;
    QString yearAndWave;
    int bagNumber = 0;
    QList<FigureRow> members = {};

    int memberCount() const { return int(members.size()); }

    // A blank figure beyond the last member.
    Q_INVOKABLE FigureRow member(int index) const { return members.value(index); }
};
