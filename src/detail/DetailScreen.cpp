/*
 * Fills the large view of one figure. The three show methods differ only in the release texts they
 * pass on. open() then ignores a press that was not a tap, copies the figure's facts into the
 * properties, gives the figure to MarkOperations and announces everything with one changed().
 * hidePhoto() clears only the flag, so the old facts stay until the next figure replaces them.
 */
#include "detail/DetailScreen.h"

#include "browse/ListScrolling.h"
#include "browse/MarkOperations.h"

DetailScreen::DetailScreen(const Catalogue &catalogue, const ListScrolling &scrolling,
                           MarkOperations &marks, Analytics &analytics,
                           MarketplaceSettings marketplace)
    : catalogue(catalogue)
    , scrolling(scrolling)
    , marks(marks)
    , analytics(analytics)
    , marketplace(std::move(marketplace))
{
}

void DetailScreen::showPhoto(const FigureRow &row)
{
    // Not the row's own number: the region may have been switched since the list was built.
    const int bagNumber = catalogue.regionalBagNumber(row.entry);
    open(row, {"Bag Number: " + QString::number(bagNumber),
               "Wave: " + QString::number(row.entry.wave), row.treRe()});
}

void DetailScreen::showThreePhoto(const FigureRow &member)
{
    open(member, {"", "3-Pack", ""});
}

void DetailScreen::showMultiPhoto(const FigureRow &member)
{
    open(member, {"", "Multi-Pack", ""});
}

void DetailScreen::hidePhoto()
{
    // The flag is cleared before either signal goes out, so listeners to both find the screen
    // already hidden.
    analytics.screenView("Hide Photo");
    shown = false;
    emit changed();
    emit closed();
}

void DetailScreen::open(const FigureRow &figure, const ReleaseTexts &release)
{
    // Reported ahead of the tap test, so a press that opens nothing is counted as well.
    analytics.screenView("Show Photo");
    if (!scrolling.wasTap())
        return;

    const TrainEntry &entry = figure.entry;
    image = entry.image;
    tName = "Name: " + entry.name;
    tChar = "Character: " + entry.character;
    tSeries = "Sub-Series: " + entry.subSeries;
    tNum = release.bagNumber;
    tYr = "Year: " + QString::number(entry.year);
    tWave = release.wave;
    treRe = release.reReleases;
    halfStars = figure.halfStars();
    // The selection comes before changed(), so MarkOperations has this figure by the time
    // listeners hear of it.
    marks.select(entry, marketplaceSearchLink(entry.character, entry.subSeries, catalogue.USvsUK,
                                              marketplace));
    shown = true;
    emit changed();
}
