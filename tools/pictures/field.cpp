/*
 * Holds one float for each pixel and derives other fields from it. An image's opacity becomes a
 * field, inflated() turns that into rounded heights by way of verticalDepth(), and blurred()
 * smooths by averaging rows and transposing. Results are new fields, so steps can be chained.
 */
#include "field.h"

#include <cmath>

Field::Field(int width, int height)
    : m_width(width)
    , m_height(height)
    , m_values(width * height)
{
}

// Only alpha is read, so straight and premultiplied images both work, but pixels must be 32 bits
// wide.
Field Field::opacityOf(const QImage &image)
{
    Field field(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            field.cell(x, y) = qAlpha(line[x]) / 255.0f;
    }
    return field;
}

// Averaging twice in each direction comes close enough to a Gaussian blur.
Field Field::blurred(int radius) const
{
    Field field = *this;
    // The passes go rows, columns, rows, columns; an odd number would leave the field on its side.
    for (int pass = 0; pass < 4; ++pass)
        field = field.rowsAveragedAndTransposed(radius);
    return field;
}

// With radius 10, a pixel 2 from the edge rises to sqrt(2 * 10 * 2 - 4) = 6, and from 10 inwards
// the height stays at 10.
Field Field::inflated(float edgeRadius) const
{
    const Field depth = verticalDepth();
    Field heights(m_width, m_height);
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            float squared = edgeRadius * edgeRadius;
            // Columns further out than the best distance so far cannot hold a nearer edge.
            for (int dx = 0; dx * dx < squared; ++dx) {
                const float dy = std::min(depth.at(x - dx, y), depth.at(x + dx, y));
                squared = std::min(squared, dx * dx + dy * dy);
            }
            // A quarter circle over the distance to the nearest edge.
            heights.cell(x, y) = std::sqrt(2 * edgeRadius * std::sqrt(squared) - squared);
        }
    }
    return heights;
}

QImage Field::tinted(const QColor &colour) const
{
    const QRgb rgb = colour.rgba();
    QImage image(m_width, m_height, QImage::Format_ARGB32);
    for (int y = 0; y < m_height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < m_width; ++x)
            line[x] = qRgba(qRed(rgb), qGreen(rgb), qBlue(rgb), int(qAlpha(rgb) * at(x, y)));
    }
    return image;
}

Field Field::rowsAveragedAndTransposed(int radius) const
{
    Field result(m_height, m_width);
    for (int y = 0; y < m_height; ++y) {
        double sum = 0;
        for (int x = -radius; x <= radius; ++x)
            sum += at(x, y);
        for (int x = 0; x < m_width; ++x) {
            result.cell(y, x) = float(sum / (2 * radius + 1));
            sum += at(x + radius + 1, y) - at(x - radius, y);
        }
    }
    return result;
}

// How far each pixel is from the nearest edge straight above or below it.
Field Field::verticalDepth() const
{
    Field depth(m_width, m_height);
    for (int x = 0; x < m_width; ++x) {
        // A column of 0, 0.5, 1, 1, 0 becomes 0, 0.5, 1.5, 2.5, 0 here and 0, 0.5, 1.5, 1, 0 after
        // the upward pass.
        for (int y = 0; y < m_height; ++y)
            depth.cell(x, y) = at(x, y) < 1 ? at(x, y) : depth.at(x, y - 1) + 1;
        for (int y = m_height - 1; y >= 0; --y)
            depth.cell(x, y) = std::min(depth.at(x, y), depth.at(x, y + 1) + 1);
    }
    return depth;
}
