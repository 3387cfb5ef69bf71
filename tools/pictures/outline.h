#pragma once

#include <QPainterPath>

// Builds a shape from commands like those of an SVG path, with a space between all words:
//   M x y, L x y, Q cx cy x y, C c1x c1y c2x c2y x y    move, line and curves
//   O x y radius, E x y rx ry, R x y width height radius    circle, ellipse, rounded rectangle
//   S width    turns everything so far into a stroke of that width
//   * count    repeats everything so far around the origin
// A command may be left out where it is the same as the one before. Shapes that overlap must run
// clockwise, as O, E and R do; a shape that runs the other way cuts a hole.
QPainterPath outline(const char *commands);

QPainterPath circle(QPointF centre, double radius);
QPainterPath stroked(const QPainterPath &path, double width);
