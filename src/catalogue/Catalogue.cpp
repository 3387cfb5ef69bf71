/*
 * Fills the shared catalogue with the tables built into the app and derives the picker options
 * from a list of entries. The built-in entries come from a CSV resource whose lines are parsed
 * like stored collection records. Rebuilding the options starts their counters at zero again.
 */
#include "catalogue/Catalogue.h"

#include "catalogue/CollectionString.h"

#include <QFile>

namespace {

QStringList distinct(const TrainEntries &entries, QString TrainEntry::*field)
{
    QStringList texts;
    texts.reserve(entries.size());
    for (const TrainEntry &entry : entries)
        texts.append(entry.*field);
    // Keeps the first of equal texts: A, B, A becomes A, B.
    texts.removeDuplicates();
    return texts;
}

template <typename Option>
QList<Option> optionsFor(const QStringList &texts)
{
    QList<Option> options;
    // The empty braces zero the OptionCounters base; the text fills the derived type's own field.
    for (const QString &text : texts)
        options.append({{}, text});
    return options;
}

} // namespace

void Catalogue::loadBuiltInTables()
{
    wendralBrumlets = builtInEntries();
    reReleaseArray = builtInReReleaseLinks();
    wendralBrumletsSegs = builtInWaveSegments();
}

void Catalogue::buildOptions(const TrainEntries &entries)
{
    itemsChar = distinct(entries, &TrainEntry::character);
    itemsSeries = distinct(entries, &TrainEntry::subSeries);
    charOptions = optionsFor<CharacterOption>(itemsChar);
    subSeriesOptions = optionsFor<SubSeriesOption>(itemsSeries);
}

int Catalogue::regionalBagNumber(const TrainEntry &entry) const
{
    return isNorthAmerican() ? entry.bagNumberNA : entry.bagNumberWW;
}

TrainEntries builtInEntries()
{
    QFile file(":/data/catalogue.csv");
    if (!file.open(QIODevice::ReadOnly))
        qFatal("The built-in catalogue is missing from this build");
    file.readLine(); // the column names

    TrainEntries entries;
    // Without the trimming, the line end would stick to the last field, and "undefined" would not
    // be recognised there.
    while (!file.atEnd())
        entries.append(readRecord(QString::fromUtf8(file.readLine().trimmed())));
    return entries;
}
