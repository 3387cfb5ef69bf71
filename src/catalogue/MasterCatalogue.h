#pragma once

#include "catalogue/TrainEntry.h"

#include <optional>

// The rows of the server's catalogue; nothing when the document is not one, or a row has no id.
std::optional<TrainEntries> readMasterCatalogue(const QByteArray &xml);

// Refreshes the entries from the rows by position, keeping their marks, and appends further rows.
void mergeMasterCatalogue(TrainEntries &catalogue, const TrainEntries &rows);
