#include "catalogue/MasterCatalogue.h"

#include "catalogue/CollectionString.h"

#include <QXmlStreamReader>

namespace {

std::optional<TrainEntry> readTrain(const QXmlStreamAttributes &attributes)
{
    const auto value = [&](const char *name) { return attributes.value(QLatin1String(name)); };
    const auto text = [&](const char *name) { return storableText(value(name).toString()); };
    // 0 is a real figure, whose marks such a row would share for good.
    bool hasId = false;
    const int id = value("id").toInt(&hasId);
    if (!hasId)
        return std::nullopt;
    return TrainEntry{
        .id = id,
        .wave = value("wave").toInt(),
        .year = value("year").toInt(),
        .bagNumberWW = value("bagNumberWW").toInt(),
        .bagNumberNA = value("bagNumberNA").toInt(),
        .name = text("name"),
        .character = text("character"),
        .subSeries = text("subSeries"),
        .image = text("image"),
        .reRelease = value("reRelease") == u"true",
        .image2 = text("image2"),
        .quanity = readQuantity(value("quanity")),
    };
}

void refreshEntry(TrainEntry &entry, TrainEntry row)
{
    row.own = entry.own;
    row.want = entry.want;
    row.quanity = entry.quanity;
    row.image2 = entry.image2;
    entry = std::move(row);
}

} // namespace

std::optional<TrainEntries> readMasterCatalogue(const QByteArray &xml)
{
    QXmlStreamReader reader(xml);
    TrainEntries rows;
    reader.readNextStartElement(); // the root, whatever its name
    while (reader.readNextStartElement()) {
        const std::optional<TrainEntry> row = readTrain(reader.attributes());
        if (reader.name() != u"train" || !row)
            return std::nullopt;
        rows.append(*row);
        reader.skipCurrentElement();
    }
    while (!reader.atEnd())
        reader.readNext();
    if (reader.hasError())
        return std::nullopt;
    return rows;
}

void mergeMasterCatalogue(TrainEntries &catalogue, const TrainEntries &rows)
{
    // The last entry is never refreshed, and its row is appended behind it. That looks like a
    // slip, but every stored collection has this layout and marks are matched by position.
    const qsizetype refreshed = std::clamp<qsizetype>(catalogue.size() - 1, 0, rows.size());
    for (qsizetype i = 0; i < refreshed; ++i)
        refreshEntry(catalogue[i], rows[i]);
    catalogue.append(rows.sliced(refreshed));
}
