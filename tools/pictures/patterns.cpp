/*
 * Makes the layers that decorate a surface. Each function returns a callable that holds copies of
 * its arguments and paints later, when it is given a painter, an area and the dice. Grid and
 * bricks share tiling(), which like sprinkles and facets takes its positions from lattice(); the
 * others work out their own lines and curves. Painting draws from the dice as it goes, so the
 * order of the draws is part of the result.
 */
#include "patterns.h"

#include <cmath>
#include <numbers>

namespace Patterns {
namespace {

// Points that cover the area with some to spare; odd rows move along by the given share of a step.
QList<QPointF> lattice(const QRectF &area, QSizeF pitch, double stagger)
{
    // For an area 100 wide and a pitch of 20 this gives 4, so columns run from -4 to 4 and reach
    // 80 from the centre where 50 would do. The extra column makes up for the shift of odd rows,
    // which moves the leftmost point in to 70.
    const int columns = int(area.width() / pitch.width() / 2) + 2;
    const int rows = int(area.height() / pitch.height() / 2) + 1;
    QList<QPointF> points;
    for (int row = -rows; row <= rows; ++row) {
        const double shift = row % 2 == 0 ? 0 : stagger;
        for (int column = -columns; column <= columns; ++column)
            points.append(area.center()
                          + QPointF((column + shift) * pitch.width(), row * pitch.height()));
    }
    return points;
}

Layer tiling(const Motif &motif, QSizeF pitch, double size, const Palette &tints, double stagger)
{
    return [=](QPainter &painter, const QRectF &area, Dice &dice) {
        // Runs on from point to point. With four tints each step is 1 to 3, so the next point gets
        // another colour; a single tint is simply repeated.
        qsizetype tint = 0;
        for (const QPointF &point : lattice(area, pitch, stagger)) {
            // Never a whole turn of the palette, so that neighbours differ.
            tint += 1 + dice.below(std::max<qsizetype>(1, tints.size() - 1));
            drawMotif(painter, motif, point, size, tints[tint]);
        }
    };
}

QColor faded(QColor colour)
{
    colour.setAlpha(0);
    return colour;
}

} // namespace

Layer gradient(const Palette &colours)
{
    return [=](QPainter &painter, const QRectF &area, Dice &) {
        QLinearGradient blend(area.topLeft(), area.bottomLeft());
        // Three colours land at 0, 0.5 and 1. The lower limit of 1.0 keeps a single colour from
        // dividing by zero.
        for (qsizetype i = 0; i < colours.size(); ++i)
            blend.setColorAt(i / std::max(1.0, colours.size() - 1.0), colours[i]);
        painter.fillRect(area, blend);
    };
}

Layer stripes(Qt::Orientation orientation, double pitch, double width, const Palette &colours)
{
    return [=](QPainter &painter, const QRectF &area, Dice &) {
        // The longer side serves for both directions, so the stripes still cover the area after a
        // quarter turn.
        const double reach = std::max(area.width(), area.height());
        painter.translate(area.center());
        painter.rotate(orientation == Qt::Horizontal ? 90 : 0);
        const int count = int(reach / pitch);
        // A reach of 100 and a pitch of 30 give i from -3 to 3. Adding count keeps the colour
        // index from going negative, which the palette does not wrap.
        for (int i = -count; i <= count; ++i)
            painter.fillRect(QRectF(i * pitch - width / 2, -reach, width, 2 * reach),
                             colours[i + count]);
    };
}

Layer checks(double pitch, double width, const Palette &colours)
{
    const Layers both = {stripes(Qt::Horizontal, pitch, width, colours),
                         stripes(Qt::Vertical, pitch, width, colours)};
    return [=](QPainter &painter, const QRectF &area, Dice &dice) {
        paintLayers(painter, both, area, dice);
    };
}

Layer grid(const Motif &motif, QSizeF pitch, double size, const Palette &tints)
{
    return tiling(motif, pitch, size, tints, 0);
}

Layer bricks(const Motif &motif, QSizeF pitch, double size, const Palette &tints)
{
    return tiling(motif, pitch, size, tints, 0.5);
}

Layer sprinkles(const Motif &motif, double pitch, double size, const Palette &tints)
{
    return [=](QPainter &painter, const QRectF &area, Dice &dice) {
        const QRectF shifted = area.translated(dice.offset(pitch / 2));
        // With every other row moved by half a step, rows 0.87 of the pitch apart put diagonal
        // neighbours at about 1.003 of the pitch, almost the same as neighbours within a row.
        for (const QPointF &point : lattice(shifted, {pitch, pitch * 0.87}, 0.5)) {
            // The larger the motif is for its pitch, the less it strays: a pitch of 30 and a size
            // of 18 allow an offset of 4.
            const QPointF centre = point + dice.offset((pitch - size) / 3);
            const double scale = dice.between(0.75, 1.1);
            const double angle = dice.between(-40, 40);
            drawMotif(painter, motif, centre, size * scale, tints.any(dice), angle);
        }
    };
}

Layer facets(double pitch, const Palette &shades)
{
    return [=](QPainter &painter, const QRectF &area, Dice &dice) {
        painter.setPen(Qt::NoPen);
        // From each apex hang two triangles, one standing on its base and one on its tip, which
        // together fill a slanted tile. Their lower corners are points of the next row only while
        // the stagger is 0.5.
        const QPointF left(-pitch / 2, pitch);
        const QPointF right(pitch / 2, pitch);
        for (const QPointF &apex : lattice(area, {pitch, pitch}, 0.5)) {
            for (const QPointF &corner : {left, QPointF(pitch, 0)}) {
                painter.setBrush(shades.any(dice));
                painter.drawPolygon(QPolygonF({apex, apex + right, apex + corner}));
            }
        }
    };
}

Layer veins(double angle, double pitch, double width, double wander, const Palette &colours)
{
    return [=](QPainter &painter, const QRectF &area, Dice &dice) {
        // Half the diagonal, so the veins cover the area at whatever angle they run.
        const double reach = std::hypot(area.width(), area.height()) / 2;
        painter.translate(area.center());
        painter.rotate(angle);
        for (double y = -reach; y < reach; y += pitch) {
            QPointF point(-reach, y);
            QPainterPath vein(point);
            while (point.x() < reach) {
                // The sideways steps add up, so a vein can drift away from the height where it
                // began.
                point += QPointF{dice.between(7, 20), dice.between(-wander, wander)};
                vein.lineTo(point);
            }
            const double thickness = width * dice.between(0.5, 1.2);
            painter.fillPath(stroked(vein, thickness), colours.any(dice));
        }
    };
}

Layer topping(const QColor &colour)
{
    return [=](QPainter &painter, const QRectF &area, Dice &dice) {
        constexpr double dripWidth = 24;
        const double level = area.top() + area.height() * 0.27;
        QPainterPath coat(area.topLeft());
        coat.lineTo(area.left(), level);
        // Each pass draws one drip, down to its tip at the middle and back up to the level. The
        // control points make the curve flat at both ends, so drips of different lengths join
        // smoothly.
        for (double x = area.left(); x < area.right(); x += dripWidth) {
            const double tip = level + dice.between(6, 26);
            const double middle = x + dripWidth / 2;
            coat.cubicTo(middle - 2, level, x + 2, tip, middle, tip);
            coat.cubicTo(x + dripWidth - 2, tip, middle + 2, level, x + dripWidth, level);
        }
        // Whole drips may overshoot the area: a width of 100 takes five and ends at 120. Going up
        // from the current position keeps that side upright.
        coat.lineTo(coat.currentPosition().x(), area.top());
        painter.fillPath(coat.translated(0, 2), QColor(0, 0, 0, 35));
        painter.fillPath(coat, colour);
    };
}

Layer ribbons(const Palette &colours)
{
    return [=](QPainter &painter, const QRectF &area, Dice &dice) {
        const double height = area.height() * 0.3;
        painter.setRenderHint(QPainter::Antialiasing, false); // the slices must meet without seams
        for (qsizetype i = 0; i < colours.size(); ++i) {
            // Two colours hang at a third and two thirds of the height, the later one over the
            // earlier.
            const double level = area.top() + area.height() * (i + 1.0) / (colours.size() + 1);
            const double phase = dice.between(0, 2 * std::numbers::pi);
            for (double x = area.left(); x < area.right(); ++x) {
                const double hem = level + height * 0.36 * std::sin(phase + 9 * x / area.width());
                const double top = hem - height * (1 + 0.15 * std::sin(x / 3) * std::sin(x / 11));
                // The top and the hem differ from slice to slice, so each slice needs a gradient
                // of its own.
                QLinearGradient glow(x, top, x, hem);
                glow.setStops({{0, faded(colours[i])}, {0.85, colours[i]}, {1, faded(colours[i])}});
                painter.fillRect(QRectF(x, top, 1, hem - top), glow);
            }
        }
    };
}

} // namespace Patterns
