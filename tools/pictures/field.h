#pragma once

#include <QImage>

#include <algorithm>
#include <vector>

// A number for every pixel of an image: how opaque it is, or how high it stands.
class Field
{
public:
    // From 0 where the image is transparent to 1 where it is opaque.
    static Field opacityOf(const QImage &image);

    // Beyond the border, the nearest value on it.
    float at(int x, int y) const
    {
        return m_values[std::clamp(y, 0, m_height - 1) * m_width + std::clamp(x, 0, m_width - 1)];
    }

    Field blurred(int radius) const;
    // Reads the field as an opacity and gives the height of that shape with rounded edges.
    Field inflated(float edgeRadius) const;
    QImage tinted(const QColor &colour) const;

private:
    Field(int width, int height);

    float &cell(int x, int y) { return m_values[y * m_width + x]; }
    Field rowsAveragedAndTransposed(int radius) const;
    Field verticalDepth() const;

    int m_width;
    int m_height;
    std::vector<float> m_values;
};
