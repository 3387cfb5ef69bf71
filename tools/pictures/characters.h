#pragma once

#include "kit.h"

#include <QString>

enum class WheelStyle { Spoked, Drilled, Solid };

// The shape of a character, which is the same in every sub-series.
struct Character {
    const char *name;
    const Kit::Boiler &boiler;
    QSizeF boilerSize;
    const Assembly &cab;
    const Assembly &chimney;
    std::vector<Assembly> fittings; // along the top of the boiler
    const char *axles; // from the back, in rising size: o, m, O or @
    WheelStyle wheelStyle;
    const Assembly &back;
    const Assembly &front;
};

// Throws std::runtime_error for a character that has no shape yet.
const Character &characterNamed(const QString &name);
