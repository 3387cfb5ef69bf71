/*
 * Keeps one content offset, which finger, wheel and animation move in turn. drag() stops the
 * animation and begins a gesture; fling() ends it and either pulls overstretched content back or
 * lets it coast. glideBy() gives way while a gesture lasts. Changes of offset go through
 * setOffset(), which emits moved(). The range runs from 0 to scrollRange, and only the rubber band
 * and the bounce after a fling go beyond it.
 */
#include "platform/KineticScroller.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The share of the finger's way that the content follows beyond an end: 50 pixels past it show as
// 20.
constexpr qreal rubberBandRate = 0.4;
constexpr qreal maxOvershoot = 90;
constexpr qint64 speedWindowMs = 100;
constexpr qreal minSpeed = 0.1; // pixels per millisecond
constexpr qreal maxSpeed = 8;
constexpr int flingMs = 2200;

// The slope of the exponential ease-out at its start.
constexpr qreal easeSlope = 10 * std::numbers::ln2;

} // namespace

KineticScroller::KineticScroller(Settings settings)
    : settings(settings)
{
    clock.start();
    animation.setEasingCurve(QEasingCurve::OutExpo);
    connect(&animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        // Setting an animation up reports values too.
        if (isMoving())
            onAnimated(value.toReal());
    });
}

qreal KineticScroller::percentage() const
{
    // Stretched content counts as 0 or 100, and content that fits the window as 0.
    return scrollRange > 0 ? 100 * inRange(currentOffset) / scrollRange : 0;
}

bool KineticScroller::isMoving() const
{
    return animation.state() == QAbstractAnimation::Running;
}

void KineticScroller::reset(qreal contentHeight, qreal offset)
{
    scrollRange = std::max<qreal>(0, contentHeight - settings.windowHeight);
    animation.stop();
    gesture.reset();
    setOffset(inRange(offset));
}

void KineticScroller::glideBy(qreal distance)
{
    if (gesture)
        return;
    // Quick turns of a wheel add up; a turn against the glide starts from where the content is.
    const qreal ahead = isMoving() ? animation.endValue().toReal() - currentOffset : 0;
    // At 150 on the way to 300, a turn of 200 aims for 150 + 200 + 150 = 500; a turn of -200 drops
    // the rest of the glide and aims for -50, which becomes 0.
    const qreal target = currentOffset + distance + (ahead * distance > 0 ? ahead : 0);
    animateTo(inRange(target), settings.durationMs);
}

void KineticScroller::drag(qreal fingerY)
{
    if (!gesture) {
        animation.stop();
        // Undoes the rubber band, so that content caught while stretched does not jump. At -20 the
        // gesture starts from -20 / 0.4 = -50, which drag() turns back into -20.
        const qreal stretch = currentOffset - inRange(currentOffset);
        gesture = Gesture{fingerY, inRange(currentOffset) + stretch / rubberBandRate};
    }
    gesture->recent.append({fingerY, clock.elapsed()});
    forgetOldSamples();

    const qreal travel = gesture->fingerStart - fingerY;
    // Once the content follows, it keeps doing so even if the finger returns to where it began.
    gesture->following = gesture->following || std::abs(travel) >= settings.holdArea;
    if (!gesture->following)
        return;
    const qreal wanted = gesture->offsetStart + travel;
    setOffset(inRange(wanted) + (wanted - inRange(wanted)) * rubberBandRate);
}

void KineticScroller::fling()
{
    if (!gesture)
        return;
    // Read before the reset, because the samples go with the gesture.
    const qreal speed = releaseSpeed();
    gesture.reset();
    if (currentOffset != inRange(currentOffset))
        animateTo(inRange(currentOffset), settings.durationMs);
    else if (std::abs(speed) >= minSpeed)
        coast(speed);
}

qreal KineticScroller::inRange(qreal offset) const
{
    return std::clamp<qreal>(offset, 0, scrollRange);
}

qreal KineticScroller::releaseSpeed()
{
    // A finger that rested longer than the window before lifting has no samples left, so the
    // content stays put.
    forgetOldSamples();
    if (!gesture->following || gesture->recent.isEmpty())
        return 0;
    const Sample first = gesture->recent.first();
    const qreal travel = first.fingerY - gesture->recent.last().fingerY;
    // Time runs up to now, not to the last sample, so a short rest slows the fling. At least 1
    // avoids a division by zero.
    const qint64 time = std::max<qint64>(1, clock.elapsed() - first.timeMs);
    return std::clamp(travel / qreal(time), -maxSpeed, maxSpeed);
}

void KineticScroller::forgetOldSamples()
{
    const qint64 oldest = clock.elapsed() - speedWindowMs;
    gesture->recent.removeIf([oldest](const Sample &sample) { return sample.timeMs < oldest; });
}

void KineticScroller::coast(qreal speed)
{
    // An ease-out starts at distance * slope / duration, so this distance makes the content leave
    // at the given speed: 1 pixel per millisecond carries it 2200 / 6.93, about 317 pixels.
    const qreal rest = currentOffset + speed * flingMs / easeSlope;
    // A quarter of the excess is kept as bounce. With a range of 1000, a fling from 900 that would
    // rest at 1217 aims for about 1054.
    const qreal overshoot = std::clamp((rest - inRange(rest)) / 4, -maxOvershoot, maxOvershoot);
    const qreal target = inRange(rest) + overshoot;
    // A shorter way takes less time, so that the content still leaves at the finger's speed.
    animateTo(target, std::max(1, qRound((target - currentOffset) * easeSlope / speed)));
}

void KineticScroller::animateTo(qreal offset, int durationMs)
{
    // While the animation is stopped, isMoving() is false, so the values reported during set-up do
    // not move the content.
    animation.stop();
    if (offset == currentOffset)
        return;
    animation.setStartValue(currentOffset);
    animation.setEndValue(offset);
    animation.setDuration(durationMs);
    animation.start();
}

void KineticScroller::onAnimated(qreal offset)
{
    setOffset(offset);
    // Turning back just short of the farthest point keeps a bounce from hanging in the air.
    const qreal target = animation.endValue().toReal();
    // A bounce of 40 pixels turns back at 30. The way back ends within the range, so its own
    // overshoot is 0 and it does not turn again.
    const qreal overshoot = std::abs(target - inRange(target));
    if (overshoot > 0 && std::abs(target - offset) <= overshoot / 4)
        animateTo(inRange(target), settings.durationMs);
}

void KineticScroller::setOffset(qreal offset)
{
    currentOffset = offset;
    emit moved();
}
