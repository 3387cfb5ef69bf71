/*
 * Ranks the catalogue's sub-series and characters by owned count and turns the leaders into chart
 * bars. rank() sorts its own copies of the option lists, from which the favourites and the bars
 * are then read, and emits changed(). buildViz2() leaves the bars alone: it reports the view and
 * emits drawn().
 */
#include "stats/TopFiveCharts.h"

#include "platform/Analytics.h"

namespace {

template <typename Option>
QList<Option> mostOwnedFirst(QList<Option> options)
{
    std::ranges::stable_sort(options, std::greater(), &Option::quan);
    return options;
}

} // namespace

template <typename Option>
QVariantList TopFiveCharts::barsFor(const QList<Option> &ranked, QString Option::*name)
{
    const int most = ranked.value(0).quan;
    QVariantList bars;
    for (int place = 0; place < 5; ++place) {
        const Option option = ranked.value(place);
        // With a leader of 8, a count of 4 gives a width of 260 out of 420, and a count of 0 still
        // gives 100.
        const qreal width = most > 0 ? 100 + 320.0 * option.quan / most : startWidth;
        bars.append(QVariant::fromValue(ChartBar{option.*name, option.quan, width}));
    }
    return bars;
}

// The lists are declared before the bars, so they exist, still empty, when barsFor() reads them
// here.
TopFiveCharts::TopFiveCharts(Analytics &analytics)
    : analytics(analytics)
    , seriesBars(barsFor(subSeriesClone, &SubSeriesOption::subSeries))
    , characterBars(seriesBars)
{
}

void TopFiveCharts::rank(const Catalogue &catalogue)
{
    charClone = mostOwnedFirst(catalogue.charOptions);
    subSeriesClone = mostOwnedFirst(catalogue.subSeriesOptions);
    noTrains = charClone.value(0).quan == 0;
    seriesBars = barsFor(subSeriesClone, &SubSeriesOption::subSeries);
    characterBars = barsFor(charClone, &CharacterOption::character);
    emit changed();
}

void TopFiveCharts::buildViz2()
{
    analytics.event({"BarGraphs", "showViz", "Series&Character"});
    emit drawn();
}
