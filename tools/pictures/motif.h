#pragma once

#include "outline.h"

#include <QColor>
#include <QPainter>

#include <optional>
#include <vector>

struct Ink {
    Ink(const char *commands, std::optional<QColor> fixedColour = std::nullopt)
        : shape(outline(commands))
        , colour(fixedColour)
    {
    }

    QPainterPath shape;
    std::optional<QColor> colour; // without one, it takes the motif's tint
};

// A small flat drawing, about 100 across and centred on the origin.
using Motif = std::vector<Ink>;

void drawMotif(QPainter &painter, const Motif &motif, QPointF centre, double size,
               const QColor &tint, double angle = 0);
