/*
 * Turns a list of entries into one string and back, and lays the stored marks over a catalogue.
 * The writer and readRecord() share a fixed field order and must change together: numbers at 0 to
 * 4, texts and flags at 5 to 12, the quantity at 13. Whole entries are stored, not just marks, so
 * those beyond the end of the catalogue can be rebuilt.
 */
#include "catalogue/CollectionString.h"

#include <QStringBuilder>

namespace {

constexpr QChar fieldSeparator = u',';
constexpr QChar recordEnd = u'@';

// The reader takes exactly "true" as true, so this spelling must not change.
QStringView booleanText(bool value)
{
    return value ? QStringView(u"true") : QStringView(u"false");
}

} // namespace

QString writeCollectionString(const TrainEntries &entries)
{
    QString text;
    for (const TrainEntry &entry : entries) {
        for (const int number :
             {entry.id, entry.wave, entry.year, entry.bagNumberWW, entry.bagNumberNA})
            text += QString::number(number) % fieldSeparator;
        for (const QStringView field : std::initializer_list<QStringView>{
                 entry.name, entry.character, entry.subSeries, entry.image, booleanText(entry.own),
                 booleanText(entry.want), booleanText(entry.reRelease), entry.image2})
            text += field % fieldSeparator;
        text += QString::number(entry.quanity) % recordEnd;
    }
    return text;
}

TrainEntries readCollectionString(QStringView text)
{
    QList<QStringView> records = text.split(recordEnd);
    // Splitting "a@b@" gives "a", "b" and an empty rest; "a@b" loses the unfinished "b". Even an
    // empty text splits into one part, so there is always one to remove.
    records.removeLast(); // what follows the last "@" is not a whole record

    TrainEntries entries;
    entries.reserve(records.size());
    for (const QStringView record : std::as_const(records))
        entries.append(readRecord(record));
    return entries;
}

TrainEntry readRecord(QStringView record)
{
    const QList<QStringView> fields = record.split(fieldSeparator);
    // For an index past the end, value() gives an empty view, so short records need no check of
    // their own.
    const auto number = [&](int i) { return fields.value(i).toInt(); };
    const auto text = [&](int i) { return fields.value(i).toString(); };
    const auto flag = [&](int i) { return fields.value(i) == u"true"; };

    // Earlier versions stored no quantity.
    const bool hasQuantity = fields.size() > 13 && fields[13] != u"undefined";
    // Without a quantity, an owned entry counts as one copy and any other as none.
    return {
        .id = number(0),
        .wave = number(1),
        .year = number(2),
        .bagNumberWW = number(3),
        .bagNumberNA = number(4),
        .name = text(5),
        .character = text(6),
        .subSeries = text(7),
        .image = text(8),
        .own = flag(9),
        .want = flag(10),
        .reRelease = flag(11),
        .image2 = text(12),
        .quanity = hasQuantity ? readQuantity(fields[13]) : int(flag(9)),
    };
}

QString storableText(QString text)
{
    // A comma left in a name would shift all later fields by one place, and an "@" would end the
    // record early.
    return text.replace(fieldSeparator, u' ').replace(recordEnd, u' ');
}

int readQuantity(QStringView text)
{
    // Both "abc" and "-3" give 0.
    return std::max(0, text.toInt());
}

void restoreMarks(TrainEntries &catalogue, const TrainEntries &stored)
{
    // With 100 entries and 102 stored, 100 get their marks and the last two stored are appended.
    // With 102 and 100, the last two entries keep the marks they have.
    const qsizetype shared = std::min(catalogue.size(), stored.size());
    for (qsizetype i = 0; i < shared; ++i) {
        catalogue[i].own = stored[i].own;
        catalogue[i].want = stored[i].want;
        catalogue[i].quanity = stored[i].quanity;
    }
    catalogue.append(stored.sliced(shared));
}
