/*
 * Builds the wheels and the coupling rod as parts in the locomotive's coordinates. runningGear
 * spreads the axles along the length, stacks up each wheel from rim to hub, and adds the rod last
 * so that it lies over them all. The rod joins only axles large enough to count as drivers.
 */
#include "wheels.h"

#include <QLineF>
#include <QMap>
#include <QTransform>

namespace {

using enum Material;

constexpr double smallestDriver = 28;
// Being const, the map gives 0 for an unknown letter and adds no entry.
const QMap<char, double> radiusOfAxle = {{'o', 21}, {'m', 29}, {'O', 37}, {'@', 52}};

struct Axle {
    QPointF centre;
    double radius;
};

// For OOO and a length of 282, three wheels of 74 leave 60 spare, so the gap is 20 and the centres
// are at 47, 141 and 235. Wheels too wide for the length give a negative gap and overlap.
std::vector<Axle> spreadAxles(const QByteArray &sizes, double length)
{
    double spare = length;
    for (const char size : sizes)
        spare -= 2 * radiusOfAxle[size];
    // Half a gap is left at either end.
    const double gap = spare / sizes.size();

    std::vector<Axle> axles;
    double x = gap / 2;
    for (const char size : sizes) {
        const double radius = radiusOfAxle[size];
        axles.push_back({{x + radius, Kit::railLevel - radius}, radius});
        x += 2 * radius + gap;
    }
    return axles;
}

// For a wheel of radius 100.
Part faceOf(WheelStyle style)
{
    switch (style) {
    case WheelStyle::Spoked:
        return {"M 0 -30 L -17 -64 Q 0 -72 17 -64 * 8", Iron, 1};
    case WheelStyle::Drilled:
        return {"O 0 -52 15 * 6", Iron, 1};
    case WheelStyle::Solid:
        break;
    }
    return {"O 0 0 54 S 9", Metal, 2};
}

void addWheel(Assembly &gear, const Axle &axle, WheelStyle style, double turn)
{
    const double scale = axle.radius / 100;
    // A point is scaled first, then turned, then moved, since the last call applies first.
    const QTransform onAxle =
        QTransform().translate(axle.centre.x(), axle.centre.y()).rotate(turn).scale(scale, scale);
    Part face = faceOf(style);
    face.shape = onAxle.map(face.shape);

    gear.emplace_back(circle(axle.centre, axle.radius), Iron, 6);
    gear.emplace_back(circle(axle.centre, axle.radius * 0.85), Wheel, 6);
    gear.push_back(face);
    gear.emplace_back(circle(axle.centre, axle.radius * 0.25), Metal, axle.radius * 0.25);
}

void addCouplingRod(Assembly &gear, const std::vector<Axle> &axles, double turn)
{
    // The angle counts counter-clockwise from three o'clock, so 90 puts each pin 14 above its
    // wheel's centre.
    const QPointF crank = QLineF::fromPolar(14, turn).p2();
    QPolygonF pins;
    for (const Axle &axle : axles) {
        if (axle.radius >= smallestDriver)
            pins.append(axle.centre + crank);
    }
    if (pins.size() < 2)
        return;

    QPainterPath rod;
    rod.addPolygon(pins);
    gear.emplace_back(stroked(rod, 7), Metal, 3.5);
    for (const QPointF &pin : pins)
        gear.emplace_back(circle(pin, 6), Accent, 6);
}

} // namespace

Assembly runningGear(const Character &character, double length, double turn)
{
    const std::vector<Axle> axles = spreadAxles(character.axles, length);
    Assembly gear;
    for (const Axle &axle : axles)
        addWheel(gear, axle, character.wheelStyle, turn);
    addCouplingRod(gear, axles, turn);
    return gear;
}
