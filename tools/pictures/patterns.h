#pragma once

#include "layer.h"
#include "motif.h"
#include "palette.h"

// Layers that cover whatever area they are given: liveries, wallpaper and tablecloths.
namespace Patterns {

// From the top down.
Layer gradient(const Palette &colours);
Layer stripes(Qt::Orientation orientation, double pitch, double width, const Palette &colours);
// The same stripes in both directions.
Layer checks(double pitch, double width, const Palette &colours);

Layer grid(const Motif &motif, QSizeF pitch, double size, const Palette &tints);
// A grid with every other row moved along by half a step.
Layer bricks(const Motif &motif, QSizeF pitch, double size, const Palette &tints);
// Spread evenly, but as if dropped by hand.
Layer sprinkles(const Motif &motif, double pitch, double size, const Palette &tints);

// Triangles of light and shade, like folded paper.
Layer facets(double pitch, const Palette &shades);
// Wandering lines at an angle in degrees: marble, cracks or wood grain.
Layer veins(double angle, double pitch, double width, double wander, const Palette &colours);
// Snow, icing or honey that runs down from the top.
Layer topping(const QColor &colour);
// Curtains of northern lights.
Layer ribbons(const Palette &colours);

} // namespace Patterns
