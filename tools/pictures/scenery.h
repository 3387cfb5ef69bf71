#pragma once

#include "layer.h"
#include "motif.h"
#include "palette.h"

// Layers for backdrops. Levels and sizes are in pixels of the picture, and levels run downwards.
namespace Scenery {

// Confines the layers to what lies below the level.
Layer ground(double level, const Layers &layers);
Layer hills(double level, double height, const QColor &colour);
Layer peaks(double level, double height, const QColor &colour);
Layer sea(double level, const QColor &colour);

// Upright motifs from one side of the picture to the other, centred between the levels.
Layer row(const Motif &motif, int count, Range levels, double size, const Palette &tints);
// One motif at each side, where the locomotive hides the least; which goes where is left to chance.
Layer landmarks(const Motif &one, const Motif &other, double size, const Palette &tints);
// A single motif, at either side.
Layer landmark(const Motif &motif, double size, const Palette &tints);
// A sun or moon with a glow around it, in one of the top corners.
Layer luminary(const Motif &motif, double size, const QColor &tint);
// Motifs that hang from a string across the top.
Layer garland(const Motif &motif, int count, double size, const Palette &tints);
Layer sunburst(const QColor &colour);
Layer curtains(const QColor &colour);

} // namespace Scenery
