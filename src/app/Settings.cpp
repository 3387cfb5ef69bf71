/*
 * Reads the command line into Settings and works out what DesktopServices needs from them. Values
 * are checked here, so a bad option stops the program before a window or the storage folder is
 * touched. The folders come out resolved, and the rest of the app need not know where a value came
 * from.
 */
#include "app/Settings.h"

#include "BuildDefaults.h"

#include <QCommandLineParser>
#include <QStandardPaths>

namespace {

QList<QCommandLineOption> options()
{
    using namespace BuildDefaults;
    // The last field is the default, which the parser returns when the option is not given.
    return {
        {"server", "The app server that publishes the catalogue.", "URL", server},
        {"storage", "The folder that holds the collection.", "DIR", storage},
        {"analytics-property", "Log usage to analytics.jsonl in storage.", "ID", analyticsProperty},
        {"banner-ad-unit", "With both ad units set, placeholder ads show.", "ID", bannerAdUnit},
        {"interstitial-ad-unit", "See --banner-ad-unit.", "ID", interstitialAdUnit},
        {"store-address", "Where the rate prompt sends the user.", "URL", storeAddress},
        {"marketplace-redirector", "The marketplace's affiliate link redirector.", "URL",
         marketplaceRedirector},
        {"marketplace-publisher", "The affiliate publisher id.", "ID", marketplacePublisher},
        {"marketplace-campaign", "The affiliate campaign id.", "ID", marketplaceCampaign},
    };
}

// The status 2 sets a bad command line apart from the failures that main reports with
// EXIT_FAILURE.
[[noreturn]] void refuse(const QString &reason)
{
    qCritical().noquote() << "brumdex:" << reason;
    std::exit(2);
}

// An empty value passes and gives an empty address. Strict parsing refuses malformed text instead
// of repairing it. "localhost:8080" is refused as well, since "localhost" is then read as the
// scheme.
QUrl webAddress(const QCommandLineParser &parser, const QString &option)
{
    const QString text = parser.value(option);
    const QUrl url(text, QUrl::StrictMode);
    const bool isWeb =
        (url.scheme() == u"http" || url.scheme() == u"https") && !url.host().isEmpty();
    if (!text.isEmpty() && !(url.isValid() && isWeb))
        refuse(QString("--%1 needs an http or https address, not '%2'.").arg(option, text));
    return url;
}

// A relative folder is taken from the current directory and made absolute, so it stays the same if
// that directory changes.
QString storageFolder(const QString &given)
{
    return given.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                           : QDir(given).absolutePath();
}

// Beside the program in a build folder, else where the installation puts them.
QString imagesFolder()
{
    // Needs an application object, so this may be called only while readSettings has one.
    const QDir programFolder(QCoreApplication::applicationDirPath());
    return programFolder.filePath(programFolder.exists("images") ? "images"
                                                                 : BuildDefaults::installedImages);
}

} // namespace

// Ads need both units: with a banner unit alone, hasAds is false.
DesktopServices::Setup Settings::desktopSetup() const
{
    return {
        .storageFolder = storageFolder,
        .picturesFolder = sharedPicturesFolder,
        .storeAddress = storeAddress,
        .hasAnalytics = !analyticsProperty.isEmpty(),
        .hasAds = !adUnits.banner.isEmpty() && !adUnits.interstitial.isEmpty(),
    };
}

Settings readSettings(int argc, char **argv)
{
    // The name is set first because the default storage folder is derived from it, and --version
    // prints it.
    QCoreApplication::setApplicationName("brumdex");
    QCoreApplication::setApplicationVersion(BuildDefaults::version);
    // Serves the parser and the path look-ups, and is gone on return, so that the caller can then
    // create its QGuiApplication.
    const QCoreApplication withoutDisplay(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription("A checklist for collectors of Brumlets.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions(options());
    parser.process(withoutDisplay);
    // The parser accepts stray arguments without complaint, so they are refused here.
    if (!parser.positionalArguments().isEmpty())
        refuse(QString("Unexpected argument '%1'.").arg(parser.positionalArguments().first()));

    // The redirector loses a trailing slash, so one that ends in "/go/" is kept as "/go".
    return {
        .server = webAddress(parser, "server"),
        .storageFolder = storageFolder(parser.value("storage")),
        .imagesFolder = imagesFolder(),
        .sharedPicturesFolder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
        .analyticsProperty = parser.value("analytics-property"),
        .adUnits = {parser.value("banner-ad-unit"), parser.value("interstitial-ad-unit")},
        .storeAddress = QUrl(parser.value("store-address")),
        .marketplace =
            {webAddress(parser, "marketplace-redirector").toString(QUrl::StripTrailingSlash),
             parser.value("marketplace-publisher"), parser.value("marketplace-campaign")},
    };
}
