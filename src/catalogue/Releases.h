#pragma once

#include <QList>
#include <QString>

// Names one blind-bag release, as in "2015_1_1": year, wave and North American bag number.
using ReleaseKey = QString;

ReleaseKey releaseKey(int year, int wave, int bagNumber);

// The releases of one re-released figure.
struct ReReleaseLink {
    ReleaseKey orig;
    ReleaseKey reIss; // the re-issue
    ReleaseKey reReIss; // the second re-issue, or "N/A"
};

QList<ReReleaseLink> builtInReReleaseLinks();

// The other releases in the first link that holds the key; empty when no link does.
QList<ReleaseKey> otherReleases(const QList<ReReleaseLink> &links, const ReleaseKey &key);

// One wave of blind bags.
struct WaveSegment {
    int wave = 0;
    int year = 0;
    int total = 0; // its blind-bag entries
    int own = 0; // the owned ones among them
    QString name; // as in "1_2015"
    bool expanded = false;
};

QList<WaveSegment> builtInWaveSegments();
