/*
 * Builds the parts of the app and wires them together, so that most of them need not know who
 * listens. Once startApp is called, each finished step of start-up sets off the next by a signal,
 * until the restored collection leads to showFirstList. After that, signals carry taps from the
 * list to the detail screen, marks to the store and closings back to the list.
 */
#include "app/ChecklistApp.h"

ChecklistApp::ChecklistApp(const Settings &settings, const Services &services)
    : http(settings.server)
    , figurePictures(settings.imagesFolder, settings.storageFolder)
    , catalogueRefresh(catalogue, figurePictures, http, *services.analytics)
    , rarityDownload(catalogue, http)
    , collectionStore(settings.storageFolder, catalogue, *services.analytics)
    , collectionStatistics(catalogue, *services.analytics)
    , adPlacements(*services.ads, *services.analytics, settings.adUnits)
    , panelSharing(*services.shareSheet)
    , filterPanel(catalogue, collectionStore, *collectionStatistics.topFive(), trainList, services)
    , listBuilder(catalogue, collectionStore, collectionStatistics, trainList, filterPanel,
                  *services.analytics)
    , filterChoices(catalogue, listBuilder, *trainList.scrolling(), filterPanel, services)
    , markOperations(catalogue, services)
    , detailScreen(catalogue, *trainList.scrolling(), markOperations, *services.analytics,
                   settings.marketplace)
    , platformSetup(services, adPlacements, settings.analyticsProperty)
{
    // Connected before anything is started, so that no completion can be missed.
    connectStartUp();
    connectScreens();
}

void ChecklistApp::startApp()
{
    catalogueRefresh.start();
    catalogue.loadBuiltInTables();
    platformSetup.run();
    // Watching starts after the platform set-up, so an invoked signal that it raises finds the
    // rate prompt ready.
    lifecycle.watch();
}

void ChecklistApp::connectStartUp()
{
    connect(&catalogueRefresh, &CatalogueRefresh::finished, &rarityDownload,
            &RarityDownload::start);
    // The failure signal itself leads only to a notice in the grade chart; the store is opened by
    // finished.
    connect(&rarityDownload, &RarityDownload::failed, collectionStatistics.grades(),
            &GradeChart::showNoRarityNotice);
    connect(&rarityDownload, &RarityDownload::finished, &collectionStore, &CollectionStore::open);
    connect(&collectionStore, &CollectionStore::restored, this, &ChecklistApp::showFirstList);

    connect(&lifecycle, &Lifecycle::invoked, &platformSetup, &PlatformSetup::onInvoke);
    connect(&lifecycle, &Lifecycle::leaving, &collectionStore, &CollectionStore::saveAndWait);
}

void ChecklistApp::connectScreens()
{
    connect(&trainList, &TrainList::expandClicked, this,
            [this](const QString &segmentName) { listBuilder.expandWave(segmentName); });
    connect(&trainList, &TrainList::figureClicked, &detailScreen, &DetailScreen::showPhoto);
    connect(&trainList, &TrainList::threePackMemberClicked, &detailScreen,
            &DetailScreen::showThreePhoto);
    connect(&trainList, &TrainList::multiPackMemberClicked, &detailScreen,
            &DetailScreen::showMultiPhoto);
    // Each mark goes to the store as it is made, whereas the wave in the list is refreshed when
    // the detail screen closes.
    connect(&markOperations, &MarkOperations::marked, &collectionStore,
            &CollectionStore::writetoSQL);
    connect(&detailScreen, &DetailScreen::closed, this, [this] { listBuilder.refreshWave(); });
    connect(&collectionStatistics, &Statistics::milestoneReached, &adPlacements,
            &AdPlacements::onMilestone);
}

// Runs when the store reports the collection restored. The full list replaces whatever filter was
// chosen meanwhile, and showMarks brings the marks up to date with what was restored.
void ChecklistApp::showFirstList()
{
    // The user may have got ahead of start-up, to a scrolled list or a detail screen.
    trainList.scrolling()->shiftY = true;
    listBuilder.build(ViewKind::All);
    markOperations.showMarks();
}
