#pragma once

#include <QList>
#include <QString>

struct RarityRow {
    QString name;
    QString count; // as the server wrote it
};

// Lines end at a carriage return, and only there. Empty lines are rows too: they shift the grades.
QList<RarityRow> readRarityTable(const QString &text);
