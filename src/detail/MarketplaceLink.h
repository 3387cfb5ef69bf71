#pragma once

#include <QString>

struct MarketplaceSettings {
    QString redirector; // scheme and host of the affiliate link redirector
    QString publisherId;
    QString campaignId;
};

// The affiliate search for a figure: in the UK form when USvsUK is "false", else in the US form.
QString marketplaceSearchLink(const QString &character, const QString &subSeries,
                              const QString &USvsUK, const MarketplaceSettings &settings);
