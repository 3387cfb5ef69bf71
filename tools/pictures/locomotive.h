#pragma once

#include "characters.h"

// A character put together from the kit, not yet painted.
class Locomotive
{
public:
    // The wheels are turned by the given angle in degrees.
    Locomotive(const Character &character, double wheelTurn);

    const Assembly &parts() const { return m_parts; }
    QRectF bounds() const;
    QPointF chimneyTop() const { return m_chimneyTop; }

private:
    void add(const Assembly &assembly, QPointF origin = {});
    void addBoiler(const Character &character);
    void addFootplate(double length);

    Assembly m_parts;
    QPointF m_chimneyTop;
};
