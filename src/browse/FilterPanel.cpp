/*
 * Turns the menu's actions into the state that the screen binds to, and passes region changes,
 * analytics and the rating prompt on to their services. updateChecks() copies the catalogue's
 * region, the current list kind and statView into the bound fields, so whatever changes one of
 * those has to call it afterwards.
 */
#include "browse/FilterPanel.h"

#include "browse/TrainList.h"
#include "catalogue/CollectionStore.h"
#include "stats/TopFiveCharts.h"

FilterPanel::FilterPanel(Catalogue &catalogue, CollectionStore &store, TopFiveCharts &charts,
                         const TrainList &list, const Services &services)
    : catalogue(catalogue)
    , store(store)
    , charts(charts)
    , list(list)
    , analytics(*services.analytics)
    , ratePrompt(*services.ratePrompt)
{
}

void FilterPanel::updateChecks()
{
    northAmerican = catalogue.isNorthAmerican();
    // The tick comes from the kind of the current list, so typeToRemove must already be set when
    // this runs.
    tickedEntry = statView ? "viewStats" : viewInfo(list.typeToRemove).panelEntry;
    statsShown = statView;
    emit changed();
    if (statView)
        charts.buildViz2();
}

void FilterPanel::showSettings()
{
    // Refreshed before opening, so that the panel doesn't appear with old ticks.
    updateChecks();
    open = true;
    emit changed();
    analytics.screenView("Show Filter Panel");
    store.writetoSQL();
}

void FilterPanel::hideSettings()
{
    open = false;
    emit changed();
}

void FilterPanel::showStats()
{
    hideSettings();
    statView = !statView;
    updateChecks();
}

void FilterPanel::changeBagNum()
{
    // Negates the catalogue's region, not the copy held here, which may be out of date.
    northAmerican = !catalogue.isNorthAmerican();
    catalogue.USvsUK = northAmerican ? "true" : "false";
    emit changed();
    store.writetoSQL();
}

void FilterPanel::rateMeBox()
{
    analytics.event({"RateMe", "rater", "SlideMenu"});
    if (ratePrompt.isSupported())
        ratePrompt.showPrompt("Rate My App",
                              "Building this is hard work. Show this app some love!");
}

void FilterPanel::showHelp(bool &shown, const QString &topic)
{
    shown = true;
    emit changed();
    analytics.event({topic, "help", topic});
}

void FilterPanel::hideHelp(bool &shown)
{
    shown = false;
    emit changed();
}
