/*
 * Turns a comma-separated catalogue with a header line into subjects in file order, looking up
 * cells by column name.
 */
#include "catalogue.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTextStream>

#include <stdexcept>

namespace {

QString cell(const QStringList &header, const QStringList &row, const char *column)
{
    // An unknown column gives index -1, which value() answers with an empty string, as it does for
    // a short row, so both throw below.
    const QString value = row.value(header.indexOf(QLatin1String(column)));
    if (value.isEmpty())
        throw std::runtime_error(column + (" is missing from: " + row.join(u',').toStdString()));
    return value;
}

} // namespace

QList<Subject> readSubjects(const QString &cataloguePath)
{
    QFile file(cataloguePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("cannot read " + cataloguePath.toStdString());

    QTextStream lines(&file);
    const QStringList header = lines.readLine().split(u',');
    QList<Subject> subjects;
    QSet<QString> seen;
    while (!lines.atEnd()) {
        const QStringList row = lines.readLine().split(u',');
        const QString fileName = QFileInfo(cell(header, row, "image")).fileName();
        // Keyed by the bare name, so folders don't tell pictures apart; a repeat is dropped before
        // its other cells are checked.
        if (seen.contains(fileName))
            continue;
        seen.insert(fileName);
        subjects.append({fileName, cell(header, row, "character"), cell(header, row, "subSeries")});
    }
    return subjects;
}
