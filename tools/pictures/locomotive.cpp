/*
 * Puts one character together from kit parts as a flat list of shapes. The constructor adds them
 * from back to front, and PaintShop mounts them in that same order, so the order of the calls
 * decides what covers what. Y grows downwards, so whatever stands above the footplate has a
 * negative y.
 */
#include "locomotive.h"

#include "wheels.h"

#include <QTransform>

#include <algorithm>

namespace {

QRectF boundsOf(const Assembly &assembly)
{
    QRectF bounds;
    for (const Part &part : assembly)
        bounds |= part.shape.boundingRect();
    return bounds;
}

Assembly transformed(Assembly assembly, const QTransform &transform)
{
    for (Part &part : assembly)
        part.shape = transform.map(part.shape);
    return assembly;
}

// Where something dropped from above at x comes to rest.
QPointF topOf(const Assembly &assembly, double x)
{
    // Starts at the top of the bounding box and sinks one unit at a time until some part contains
    // the point. Where nothing lies below x it stops at y 0, which is also the answer for an empty
    // assembly. The lambda holds the point by reference and so sees each step.
    QPointF point(x, boundsOf(assembly).top());
    const auto isHit = [&point](const Part &part) { return part.shape.contains(point); };
    while (point.y() < 0 && std::ranges::none_of(assembly, isHit))
        ++point.ry();
    return point;
}

QPainterPath bar(const QRectF &rect)
{
    QPainterPath path;
    path.addRoundedRect(rect, 7, 7);
    return path;
}

} // namespace

Locomotive::Locomotive(const Character &character, double wheelTurn)
{
    const double length = Kit::cabWidth + character.boilerSize.width();
    add(character.back);
    addBoiler(character);
    add(character.cab);
    add(character.front, {length + 2, 0});
    addFootplate(length);
    add(runningGear(character, length - 4, wheelTurn));
}

QRectF Locomotive::bounds() const
{
    return boundsOf(m_parts);
}

void Locomotive::add(const Assembly &assembly, QPointF origin)
{
    for (const Part &part : assembly)
        m_parts.emplace_back(part.shape.translated(origin), part.material, part.edgeRadius);
}

void Locomotive::addBoiler(const Character &character)
{
    const QSizeF size = character.boilerSize;
    // QTransform applies the last call first: the boiler is scaled about its own origin and only
    // then moved past the cab.
    const QTransform stretch = QTransform::fromTranslate(Kit::cabWidth, 0)
                                   .scale(size.width() / Kit::boilerSize.width(),
                                          size.height() / Kit::boilerSize.height());
    const Assembly boiler = transformed(character.boiler.parts, stretch);

    const double chimneyX = Kit::cabWidth + size.width() * character.boiler.chimneyAt;
    const QPointF chimneyFoot = topOf(boiler, chimneyX);
    // The chimney and the fittings go in ahead of the boiler, so that the boiler covers their
    // feet.
    add(character.chimney, chimneyFoot);
    m_chimneyTop = chimneyFoot + QPointF(0, boundsOf(character.chimney).top());

    // The fittings share the room between the eaves of the cab and the chimney.
    const double eaves = Kit::cabWidth + 12;
    const double room = chimneyX - 24 - eaves;
    // Two fittings stand at a quarter and three quarters of the room. With none, the loop and its
    // division are skipped.
    const std::size_t count = character.fittings.size();
    for (std::size_t i = 0; i < count; ++i)
        add(character.fittings[i], topOf(boiler, eaves + room * (i + 0.5) / count));

    add(boiler);
}

void Locomotive::addFootplate(double length)
{
    m_parts.emplace_back(bar({8, 6, length - 20, 30}), Material::Iron, 6);
    // Comes after the iron bar because it overlaps it from y 6 to 15.
    m_parts.emplace_back(bar({-7, -2, length + 15, 17}), Material::Accent, 8);
}
