/*
 * Builds the layers of a backdrop as closures: the functions copy their arguments, and the
 * painting and the throws of the dice wait until a layer is run with a painter and an area. hills
 * and sea hand a skyline to fillBelow, while motifs go through drawMotif. ground leaves the
 * painter clipped and curtains leaves it mirrored, so the caller has to restore its state before
 * the next layer.
 */
#include "scenery.h"

#include <cmath>
#include <numbers>

namespace Scenery {
namespace {

// Landmarks are centred half their height above this, so their feet stay here at whatever size
// chance gives them.
constexpr double landmarkFootLevel = 232;

// Fills everything below a skyline, growing a little darker towards the bottom.
void fillBelow(QPainter &painter, const QRectF &area, const QColor &colour,
               const std::function<double(double)> &skyline)
{
    QPainterPath land(area.bottomLeft());
    for (double x = area.left(); x <= area.right(); ++x)
        land.lineTo(x, skyline(x));
    land.lineTo(area.bottomRight());
    QLinearGradient shading(0, land.boundingRect().top(), 0, area.bottom());
    shading.setStops({{0, colour}, {1, colour.darker(112)}});
    painter.fillPath(land, shading);
}

double anyPhase(Dice &dice)
{
    return dice.between(0, 2 * std::numbers::pi);
}

} // namespace

Layer ground(double level, const Layers &layers)
{
    return [=](QPainter &painter, const QRectF &area, Dice &dice) {
        const QRectF below = area.adjusted(0, level, 0, 0);
        painter.setClipRect(below);
        paintLayers(painter, layers, below, dice);
    };
}

Layer hills(double level, double height, const QColor &colour)
{
    return [=](QPainter &painter, const QRectF &area, Dice &dice) {
        const double phase = anyPhase(dice);
        const double stretch = dice.between(45, 75);
        // The sine is brought into the range 0 to 1, so the skyline stays between level - height
        // at a crest and level in a dip. A stretch of 45 to 75 makes one wave 283 to 471 long.
        fillBelow(painter, area, colour, [=](double x) {
            return level - height * (1 + std::sin(phase + x / stretch)) / 2;
        });
    };
}

Layer peaks(double level, double height, const QColor &colour)
{
    return [=](QPainter &painter, const QRectF &area, Dice &dice) {
        static const Motif peak = {
            {"M 0 -50 L 80 50 -80 50"},
            {"M 0 -50 L 80 50 16 50", "#20000020"},
            {"M 0 -50 L 21 -24 9 -28 2 -18 -8 -28 -21 -24", "#b0ffffff"},
        };
        // Can start left of the area and runs on past its right edge, so that cut-off peaks fill
        // the sides. A peak is 1.6 times as wide as it is high, so even the smallest, at 0.7 of
        // the height, spans 1.12 of it. That is more than the longest step of 1, and neighbours
        // meet at the foot.
        for (double x = area.left() - dice.between(0, 50); x < area.right() + height / 2;
             x += height * dice.between(0.6, 1)) {
            const double size = height * dice.between(0.7, 1.1);
            drawMotif(painter, peak, {x, level - size / 2}, size, colour);
        }
    };
}

Layer sea(double level, const QColor &colour)
{
    return [=](QPainter &painter, const QRectF &area, Dice &dice) {
        const double phase = anyPhase(dice);
        // Levels run downwards, so the absolute sine gives rounded troughs up to 6 deep between
        // sharp crests at the level, one about every 35 (11 times pi).
        const auto swell = [=](double x) { return level + 6 * std::abs(std::sin(phase + x / 11)); };
        fillBelow(painter, area, QColor(255, 255, 255, 190),
                  [=](double x) { return swell(x) - 2.5; });
        fillBelow(painter, area, colour, swell);
    };
}

Layer row(const Motif &motif, int count, Range levels, double size, const Palette &tints)
{
    return [=](QPainter &painter, const QRectF &area, Dice &dice) {
        const int firstTint = dice.below(tints.size());
        for (int i = 0; i < count; ++i) {
            // Each motif keeps to the middle of its own column: with 4 across a width of 460, the
            // second is centred between 132 and 213. The braces also fix the order of the two
            // throws, which parentheses would not.
            const QPointF centre{area.width() * (i + dice.between(0.15, 0.85)) / count,
                                 dice.within(levels)};
            drawMotif(painter, motif, centre, size * dice.between(0.75, 1.15),
                      tints[firstTint + i]);
        }
    };
}

Layer landmarks(const Motif &one, const Motif &other, double size, const Palette &tints)
{
    return [=](QPainter &painter, const QRectF &area, Dice &dice) {
        // The motif whose number equals this goes to the left. Tints follow the motif, not the
        // side.
        const int flip = dice.below(2);
        for (int i = 0; i < 2; ++i) {
            const double inset = dice.between(20, 40);
            const double x = i == flip ? area.left() + inset : area.right() - inset;
            const double height = size * dice.between(0.9, 1.08);
            drawMotif(painter, i == 0 ? one : other, {x, landmarkFootLevel - height / 2}, height,
                      tints[i]);
        }
    };
}

Layer landmark(const Motif &motif, double size, const Palette &tints)
{
    return landmarks(motif, {}, size, tints);
}

Layer luminary(const Motif &motif, double size, const QColor &tint)
{
    return [=](QPainter &painter, const QRectF &area, Dice &dice) {
        const double x = dice.below(2) == 0 ? area.left() + 44 : area.right() - 40;
        const QPointF centre = QPointF(x, 44) + dice.offset(9);
        QRadialGradient glow(centre, size * 1.5);
        glow.setStops({{0, QColor(255, 250, 220, 130)}, {1, QColor(255, 250, 220, 0)}});
        painter.fillRect(area, glow);
        drawMotif(painter, motif, centre, size, tint);
    };
}

Layer garland(const Motif &motif, int count, double size, const Palette &tints)
{
    return [=](QPainter &painter, const QRectF &area, Dice &dice) {
        QPainterPath string(QPointF(area.left(), dice.between(6, 34)));
        const QPointF hook(area.center().x() + dice.between(-70, 70), -4);
        string.quadTo(QPointF(hook.x() / 2, 34), hook);
        string.quadTo(QPointF((hook.x() + area.right()) / 2, 34),
                      QPointF(area.right(), dice.between(6, 34)));
        painter.fillPath(stroked(string, 1.5), QColor("#fff0cf"));

        const int firstTint = dice.below(tints.size());
        for (int i = 0; i < count; ++i) {
            // Half a step is left at both ends: 5 motifs hang at 10, 30, 50, 70 and 90 percent.
            const QPointF knot = string.pointAtPercent((i + 0.5) / count);
            drawMotif(painter, motif, knot + QPointF(0, size / 2), size, tints[firstTint + i]);
        }
    };
}

Layer sunburst(const QColor &colour)
{
    return [=](QPainter &painter, const QRectF &area, Dice &dice) {
        // At twice the width of the area, the rays are as long as it is wide. In a frame of 460 by
        // 282 the farthest corner is only about 293 from their centre, so the ends stay out of
        // sight at any angle.
        static const Motif rays = {{"M 0 0 L -5 -50 5 -50 * 16"}};
        drawMotif(painter, rays, area.center() + QPointF(0, 40), 2 * area.width(), colour,
                  dice.between(0, 360));
    };
}

Layer curtains(const QColor &colour)
{
    return [=](QPainter &painter, const QRectF &area, Dice &) {
        static const Motif drape = {
            {"M 0 0 L 84 0 Q 72 110 20 156 Q 38 196 40 236 L 0 236"},
            {"M 20 0 Q 20 100 6 154 L 8 232 M 42 0 Q 40 100 11 154 L 20 232 M 64 0 Q 58 100 15 154 "
             "Q 28 196 31 232 S 4",
             "#30000000"},
            {"M 0 160 L 20 155 S 8", "#ffcf4a"},
        };
        drawMotif(painter, drape, area.topLeft(), 100, colour);
        painter.scale(-1, 1);
        // Under the mirroring, x = -460 is the right edge at 460, and the drape, 84 wide at its
        // top, reaches inwards to 376.
        drawMotif(painter, drape, -area.topRight(), 100, colour);
    };
}

} // namespace Scenery
