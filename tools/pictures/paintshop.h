#pragma once

#include "locomotive.h"
#include "themes.h"

// Paints locomotives in the livery of one theme, as glossy toys.
class PaintShop
{
public:
    PaintShop(const Theme &theme, const QColor &body, Dice &dice);

    // The toy on a transparent image; placement maps the locomotive's coordinates to its pixels.
    QImage paint(const Locomotive &locomotive, const QTransform &placement, QSize size);

private:
    void mount(QPainter &toy, const Part &part, const QTransform &placement);
    QImage flatPart(const Part &part, const QTransform &placement, const QRect &pixels);
    QBrush brushFor(Material material) const;

    const Theme &m_theme;
    QColor m_body;
    Dice &m_dice;
};
