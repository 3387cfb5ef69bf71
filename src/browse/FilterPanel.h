/*
 * Holds the state of the slide-in menu as properties and offers its buttons as slots. Slots change
 * the private fields and emit changed(), which makes bindings read them again. The ticks, region
 * and statistics fields are copies, brought up to date by updateChecks(), while the three help
 * flags are switched directly.
 */
#pragma once

#include "catalogue/Catalogue.h"
#include "platform/Services.h"

#include <QtQml/qqmlregistration.h>

class CollectionStore;
class TopFiveCharts;
class TrainList;

// The slide-in menu with its ticks, switches and help. Its list entries lead to FilterChoices.
class FilterPanel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by ChecklistApp")
    Q_PROPERTY(bool open MEMBER open NOTIFY changed)
    Q_PROPERTY(QString tickedEntry MEMBER tickedEntry NOTIFY changed)
    Q_PROPERTY(bool northAmerican MEMBER northAmerican NOTIFY changed)
    Q_PROPERTY(bool statsShown MEMBER statsShown NOTIFY changed)
    Q_PROPERTY(bool locationHelpShown MEMBER locationHelpShown NOTIFY changed)
    Q_PROPERTY(bool bagHelpShown MEMBER bagHelpShown NOTIFY changed)
    Q_PROPERTY(bool rarityHelpShown MEMBER rarityHelpShown NOTIFY changed)

public:
    // The arguments are kept as references, so they must outlive the panel; services must hold
    // valid analytics and ratePrompt pointers, as both are dereferenced here.
    FilterPanel(Catalogue &catalogue, CollectionStore &store, TopFiveCharts &charts,
                const TrainList &list, const Services &services);

    // Brings the ticks, the region indicator and the statistics panel up to date.
    void updateChecks();

    bool statView = true; // whether the next updateChecks() shows the statistics panel

public slots:
    void showSettings();
    void hideSettings();
    // Closes the menu and flips statView, so a second call brings the list's own tick back.
    void showStats();
    void changeBagNum();
    void rateMeBox();

    // The topic goes out as both the first and the last part of the analytics event. Removing a
    // help text sends no event.
    void questionLocation() { showHelp(locationHelpShown, "Location"); }
    void questionBag() { showHelp(bagHelpShown, "BagNum"); }
    void questionRare() { showHelp(rarityHelpShown, "Rarity"); }
    void removeQuestionLocation() { hideHelp(locationHelpShown); }
    void removeQuestionBag() { hideHelp(bagHelpShown); }
    void removeQuestionRare() { hideHelp(rarityHelpShown); }

signals:
    // Shared by all the properties, so a change to one makes bindings on the others read again
    // too.
    void changed();

private:
    // Takes the flag by reference, so that one body serves all three help texts.
    void showHelp(bool &shown, const QString &topic);
    void hideHelp(bool &shown);

    Catalogue &catalogue;
    CollectionStore &store;
    TopFiveCharts &charts;
    const TrainList &list;
    Analytics &analytics;
    RatePrompt &ratePrompt;

    bool open = false;
    QString tickedEntry;
    bool northAmerican = true;
    // Follows statView only when updateChecks() runs.
    bool statsShown = false;
    bool locationHelpShown = false;
    bool bagHelpShown = false;
    bool rarityHelpShown = false;
};
