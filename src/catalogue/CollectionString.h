#pragma once

#include "catalogue/TrainEntry.h"

// The stored form of a collection: per entry its 14 fields joined by "," and closed by "@".
// Nothing is escaped, so no text may hold either character.

QString writeCollectionString(const TrainEntries &entries);

// Any text can be read. What is missing or malformed reads as 0, false or empty.
TrainEntries readCollectionString(QStringView text);

// One record without its "@". The lines of the built-in catalogue have this form too.
TrainEntry readRecord(QStringView record);

// The text with blanks in place of the two separators.
QString storableText(QString text);

// A count of copies; 0 for a text that is not one.
int readQuantity(QStringView text);

// Lays stored marks over the catalogue by position; stored entries beyond its end are appended.
void restoreMarks(TrainEntries &catalogue, const TrainEntries &stored);
