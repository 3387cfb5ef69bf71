/*
 * Declares the object that holds the app's parts as plain members and hands them to QML. The
 * properties are constant because the pointers stay the same for the whole run; what changes does
 * so inside the parts. The parts hold on to one another by reference, so the order of the members
 * is also the order in which they can be built.
 */
#pragma once

#include "app/PlatformSetup.h"
#include "app/Settings.h"
#include "browse/FilterChoices.h"
#include "browse/FilterPanel.h"
#include "browse/ListBuilder.h"
#include "browse/MarkOperations.h"
#include "browse/TrainList.h"
#include "catalogue/CatalogueRefresh.h"
#include "catalogue/CollectionStore.h"
#include "catalogue/RarityDownload.h"
#include "detail/DetailScreen.h"
#include "platform/HttpClient.h"
#include "platform/Lifecycle.h"
#include "stats/Sharing.h"
#include "stats/Statistics.h"

// Owns all state of the run, one member per concern, and connects what travels between them.
class ChecklistApp : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Handed to the stage")
    Q_PROPERTY(Pictures *pictures READ pictures CONSTANT)
    Q_PROPERTY(CatalogueRefresh *refresh READ refresh CONSTANT)
    Q_PROPERTY(CollectionStore *store READ store CONSTANT)
    Q_PROPERTY(Statistics *statistics READ statistics CONSTANT)
    Q_PROPERTY(Sharing *sharing READ sharing CONSTANT)
    Q_PROPERTY(TrainList *list READ list CONSTANT)
    Q_PROPERTY(FilterPanel *panel READ panel CONSTANT)
    Q_PROPERTY(FilterChoices *choices READ choices CONSTANT)
    Q_PROPERTY(MarkOperations *marks READ marks CONSTANT)
    Q_PROPERTY(DetailScreen *detail READ detail CONSTANT)

public:
    // The services have to outlive the app, as PlatformSetup keeps their pointers. Both programs
    // therefore create DesktopServices first.
    ChecklistApp(const Settings &settings, const Services &services);

    // Runs once, when the first frame is shown. The rest of start-up is a chain of completions:
    // master catalogue, pictures, rarity table, stored collection, first list.
    void startApp();

    // These pointers are borrowed: the parts live and die with the app, and no caller may delete
    // them.
    Pictures *pictures() { return &figurePictures; }
    CatalogueRefresh *refresh() { return &catalogueRefresh; }
    CollectionStore *store() { return &collectionStore; }
    Statistics *statistics() { return &collectionStatistics; }
    Sharing *sharing() { return &panelSharing; }
    TrainList *list() { return &trainList; }
    FilterPanel *panel() { return &filterPanel; }
    FilterChoices *choices() { return &filterChoices; }
    MarkOperations *marks() { return &markOperations; }
    DetailScreen *detail() { return &detailScreen; }

private:
    void connectStartUp();
    void connectScreens();
    void showFirstList();

    // Members are built from top to bottom and destroyed in reverse. A part is given only parts
    // declared above it, so moving one up can hand out a reference to something not yet built.
    HttpClient http;
    Lifecycle lifecycle;

    Catalogue catalogue;
    Pictures figurePictures;
    CatalogueRefresh catalogueRefresh;
    RarityDownload rarityDownload;
    CollectionStore collectionStore;

    Statistics collectionStatistics;
    AdPlacements adPlacements;
    Sharing panelSharing;

    // Stands before the panel, the builder, the choices and the detail screen, which all take the
    // list or its scrolling.
    TrainList trainList;
    FilterPanel filterPanel;
    ListBuilder listBuilder;
    FilterChoices filterChoices;
    MarkOperations markOperations;

    DetailScreen detailScreen;
    PlatformSetup platformSetup;
};
