#pragma once

#include "detail/MarketplaceLink.h"
#include "platform/desktop/DesktopServices.h"
#include "stats/AdPlacements.h"

struct Settings {
    QUrl server;
    QString storageFolder;
    QString imagesFolder; // the pictures shipped with the app
    QString sharedPicturesFolder;
    QString analyticsProperty;
    AdUnits adUnits;
    QUrl storeAddress;
    MarketplaceSettings marketplace;

    DesktopServices::Setup desktopSetup() const;
};

// The build's defaults with the command line over them. Ends the process after --help and
// --version, and with one line on standard error after a bad option. Needs no display.
Settings readSettings(int argc, char **argv);
