#pragma once

#include <QList>
#include <QString>

// What one picture file shows.
struct Subject {
    QString fileName;
    QString character;
    QString subSeries;
};

// One subject for each picture file; where rows share a file, the first of them decides.
// Throws std::runtime_error if the catalogue cannot be read.
QList<Subject> readSubjects(const QString &cataloguePath);
