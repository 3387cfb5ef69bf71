/*
 * Passes touches and the wheel on to the kinetic scroller and decides along the way whether a
 * touch is still a tap. A touch runs through down, moves and up; the up re-arms noPop for the next
 * touch, while canShow keeps its value so that it can be read afterwards.
 */
#include "browse/ListScrolling.h"

#include <cmath>

namespace {

constexpr qreal tapRadius = 25;

qreal DistanceTwoPoints(qreal x1, qreal x2, qreal y1, qreal y2)
{
    return std::hypot(x2 - x1, y2 - y1);
}

} // namespace

ListScrolling::ListScrolling()
    : _scroller({.windowHeight = MASK_HEIGHT, .holdArea = 10, .durationMs = 500})
{
    connect(&_scroller, &KineticScroller::moved, this, &ListScrolling::moved);
}

void ListScrolling::createScrolling(int contentHeight)
{
    _scroller.reset(contentHeight, shiftY ? 0 : _scroller.offset());
}

void ListScrolling::onTouchDown(QPointF stagePoint)
{
    if (_mouseOver)
        return;
    _scroller.drag(stagePoint.y());
    _mouseOver = true;
    canShow = true;
}

void ListScrolling::onTouchMove(QPointF stagePoint)
{
    if (!_mouseOver)
        return;
    if (std::exchange(noPop, false))
        origPos = stagePoint;
    // Measured from the first move, not the press, and judged afresh each time: a finger that
    // strays 30 and returns to within 25 counts as a tap again.
    canShow =
        DistanceTwoPoints(stagePoint.x(), origPos.x(), stagePoint.y(), origPos.y()) < tapRadius;
    _scroller.drag(stagePoint.y());
}

void ListScrolling::onTouchUp()
{
    _scroller.fling();
    _mouseOver = false;
    noPop = true;
}

void ListScrolling::onWheel(qreal distance)
{
    _scroller.glideBy(distance);
}
