#pragma once

#include "layer.h"
#include "motif.h"
#include "palette.h"

struct Livery {
    Palette bodies; // every character keeps to one of these
    QColor accent;
    QColor wheel;
    QColor metal;
    const Motif &badge; // on the side of the cab
};

// How a sub-series looks.
struct Theme {
    const char *subSeries;
    Livery livery;
    Layers pattern; // over the body colour
    Layers backdrop;
};

// Throws std::runtime_error for a sub-series that has no theme yet.
const Theme &themeOf(const QString &subSeries);
