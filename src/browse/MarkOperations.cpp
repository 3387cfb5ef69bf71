/*
 * Shows and changes the marks of the selected figure. select() stores the id and reads the marks;
 * each mark button then updates the shown value first and has changeEntries() copy it to all
 * entries with that id. After a change, changed() refreshes the screen and marked() tells the rest
 * of the program.
 */
#include "browse/MarkOperations.h"

namespace {

QString listAction(bool added)
{
    return added ? "AddList" : "RemoveList";
}

} // namespace

MarkOperations::MarkOperations(Catalogue &catalogue, const Services &services)
    : catalogue(catalogue)
    , analytics(*services.analytics)
    , device(*services.device)
{
}

void MarkOperations::select(const TrainEntry &figure, const QString &marketplaceLink)
{
    currentClickID = figure.id;
    currentClickName = figure.name;
    ebayLink = marketplaceLink;
    showMarks();
}

// Where the entries disagree, a mark on any of them counts, as it does for a row's circle, and so
// does the largest quantity.
void MarkOperations::showMarks()
{
    // Starts from nothing, so a figure without entries, or no selection at all, shows no marks and
    // quantity 0.
    own = want = false;
    totalQuan = 0;
    for (const TrainEntry &entry : std::as_const(catalogue.wendralBrumlets)) {
        if (entry.id != currentClickID)
            continue;
        totalQuan = std::max(totalQuan, entry.quanity);
        own |= entry.own;
        want |= entry.want;
    }
    emit changed();
}

void MarkOperations::hitOwn()
{
    // Until the catalogue is restored, presses that would change marks are ignored.
    if (!catalogue.restored)
        return;
    analytics.screenView("Hit Own");
    own = !own;
    // Owning starts at one copy and giving up clears the count, whatever the quantity was before.
    totalQuan = own ? 1 : 0;
    changeEntries(own ? "Own" : "UnOwn", listAction(own), [this](TrainEntry &entry) {
        entry.own = own;
        entry.quanity = totalQuan;
    });
}

void MarkOperations::hitWant()
{
    if (!catalogue.restored)
        return;
    analytics.screenView("Hit Want");
    want = !want;
    changeEntries(want ? "Want" : "UnWant", listAction(want),
                  [this](TrainEntry &entry) { entry.want = want; });
}

void MarkOperations::hitBuy()
{
    device.openInBrowser(QUrl(ebayLink));
    analytics.screenView("Hit Buy");
    analytics.event({"Buy", "EbayLink", currentClickName});
}

void MarkOperations::plusQuanPress()
{
    // The upper limit keeps the increment from overflowing. Only the quantity changes here; own
    // stays as it is.
    if (!catalogue.restored || totalQuan == std::numeric_limits<int>::max())
        return;
    analytics.screenView("Hit plusQuan");
    ++totalQuan;
    changeEntries("AddQuan", QString::number(totalQuan),
                  [this](TrainEntry &entry) { entry.quanity = totalQuan; });
}

void MarkOperations::minQuanPress()
{
    if (!catalogue.restored || totalQuan == 0)
        return;
    analytics.screenView("Hit minQuan");
    // Entries that disagreed become equal: quantities 2 and 1 show as 2, and one press sets both
    // to 1.
    --totalQuan;
    own = own && totalQuan > 0;
    changeEntries("MinQuan", QString::number(totalQuan), [this](TrainEntry &entry) {
        entry.quanity = totalQuan;
        // Reaching 0 removes own, but above 0 each entry keeps its own flag, so an entry that
        // wasn't owned doesn't become so.
        entry.own = entry.own && totalQuan > 0;
    });
}

// The callers' lambdas read own, want and totalQuan from this object, so those must be updated
// before the call. One analytics event is sent per entry, but the signals go out once, after the
// last entry is changed.
void MarkOperations::changeEntries(const QString &category, const QString &action,
                                   const std::function<void(TrainEntry &)> &change)
{
    for (TrainEntry &entry : catalogue.wendralBrumlets) {
        if (entry.id != currentClickID)
            continue;
        change(entry);
        analytics.event({category, action, entry.name});
    }
    emit changed();
    emit marked();
}
