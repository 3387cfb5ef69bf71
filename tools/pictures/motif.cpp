/*
 * Paints the inks of a motif in turn, later ones on top, and leaves the painter's state as it was.
 */
#include "motif.h"

void drawMotif(QPainter &painter, const Motif &motif, QPointF centre, double size,
               const QColor &tint, double angle)
{
    painter.save();
    painter.translate(centre);
    painter.rotate(angle);
    // Acts first on the shape: at size 20 the point (50, 0) becomes (10, 0) before it is turned
    // and moved.
    painter.scale(size / 100, size / 100);
    for (const Ink &ink : motif)
        painter.fillPath(ink.shape, ink.colour.value_or(tint));
    painter.restore();
}
