/*
 * Stacks the clips of a list from top to bottom and hands those near the window to the pools that
 * draw them. A build calls removeThem(), then add() for each clip, then present(); after that,
 * scrolling alone triggers the drawing.
 */
#include "browse/TrainList.h"

namespace {

// Clips this close to the window are drawn already, so their thumbnails arrive in time.
constexpr int lookAhead = 100;

} // namespace

TrainList::TrainList()
{
    connect(&listScrolling, &ListScrolling::moved, this, &TrainList::drawNearWindow);
}

void TrainList::removeThem()
{
    listClips.clear();
    startY = ListScrolling::MASK_TOP;
}

void TrainList::add(ListClip::Kind kind, int height, QVariant content)
{
    listClips.append({kind, startY, height, std::move(content)});
    startY += height;
}

void TrainList::present()
{
    // Set before the scroller is reset, so that the next drawing replaces the old clips instead of
    // scrolling them.
    rebuilt = true;
    listScrolling.createScrolling(startY - ListScrolling::MASK_TOP);
}

void TrainList::drawNearWindow()
{
    // At offset 0 the span runs from 0 to 840, which takes in seven rows of height 118, starting
    // at 100 to 808.
    const qreal top = ListScrolling::MASK_TOP + listScrolling.offset() - lookAhead;
    const qreal bottom = top + ListScrolling::MASK_HEIGHT + 2 * lookAhead;
    // The binary search relies on clips being in order of y, as add() lays them.
    const auto first = std::ranges::partition_point(
        listClips, [top](const ListClip &clip) { return clip.y + clip.height <= top; });
    const auto end = std::ranges::partition_point(
        listClips, [bottom](const ListClip &clip) { return clip.y < bottom; });
    const QList<ListClip> nearWindow(first, end);

    for (ClipPool *pool : {&cardPool, &figurePool, &threePackPool, &multiPackPool}) {
        if (rebuilt)
            pool->replaceWith(nearWindow);
        else
            pool->scrollTo(nearWindow);
    }
    rebuilt = false;
}
