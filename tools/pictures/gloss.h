#pragma once

#include <QImage>

// Lights a flat shape as if it were moulded in shiny plastic, with edges rounded to the given
// radius in pixels. The image is premultiplied ARGB with a transparent margin around the shape.
void addGloss(QImage &shape, double edgeRadius);
