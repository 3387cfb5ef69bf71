#pragma once

#include "dice.h"

#include <QPainter>

#include <functional>
#include <vector>

// One coat of paint over an area: a whole backdrop, or one part of a locomotive.
using Layer = std::function<void(QPainter &, const QRectF &area, Dice &)>;
using Layers = std::vector<Layer>;

inline void paintLayers(QPainter &painter, const Layers &layers, const QRectF &area, Dice &dice)
{
    for (const Layer &layer : layers) {
        painter.save();
        layer(painter, area, dice);
        painter.restore();
    }
}
