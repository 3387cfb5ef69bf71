/*
 * Splits comma-separated text into rows of name and count.
 */
#include "catalogue/RarityTable.h"

namespace {

QString removeCarriageReturnsAndNewLines(QString text)
{
    return text.remove(u'\r').remove(u'\n');
}

} // namespace

QList<RarityRow> readRarityTable(const QString &text)
{
    QList<RarityRow> rows;
    // "a,1\r\nb,2" splits into "a,1" and "\nb,2", so the line feed has to be removed from the
    // second name.
    for (const QString &line : text.split(u'\r')) {
        const QStringList fields = line.split(u',');
        rows.append({removeCarriageReturnsAndNewLines(fields.first()), fields.value(1)});
    }
    return rows;
}
