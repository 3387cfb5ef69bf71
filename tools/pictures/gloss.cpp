/*
 * Shades an image in place as if it were raised. The opacity gives a smoothed height map, the
 * slope there gives each painted pixel a normal, and the normal decides how much to darken,
 * brighten or whiten the paint.
 */
#include "gloss.h"

#include "field.h"

#include <QVector3D>

#include <cmath>

namespace {

const QVector3D towardsViewer(0, 0, 1);
// y grows downwards in an image, so the negative y puts the lamp above.
const QVector3D towardsLamp = QVector3D(-0.12f, -0.84f, 0.52f).normalized();
const QVector3D mirrorsLamp = (towardsLamp + towardsViewer).normalized();

QVector3D normalAt(const Field &heights, int x, int y)
{
    // The differences span two pixels, hence the 2: heights rising by 1 a pixel give a slope of 45
    // degrees.
    return QVector3D(heights.at(x - 1, y) - heights.at(x + 1, y),
                     heights.at(x, y - 1) - heights.at(x, y + 1), 2)
        .normalized();
}

QRgb lit(QRgb paint, const QVector3D &normal)
{
    // Relative to a flat side, so that those keep the very colour they were painted in.
    const float lamp = QVector3D::dotProduct(normal - towardsViewer, towardsLamp);
    const float grazing = 1 - normal.z();
    const float brightness = 1 + 0.3f * lamp - 0.22f * grazing * grazing;
    const float mirrored = std::max(0.0f, QVector3D::dotProduct(normal, mirrorsLamp));
    const float shine = 0.5f * std::pow(mirrored, 130.0f) + 0.14f * std::pow(mirrored, 18.0f);

    // Premultiplied channels may not exceed alpha, so alpha itself is both white and the upper
    // limit.
    const float white = qAlpha(paint);
    const auto channel = [&](int value) {
        return int(std::lerp(std::clamp(value * brightness, 0.0f, white), white, shine));
    };
    return qRgba(channel(qRed(paint)), channel(qGreen(paint)), channel(qBlue(paint)),
                 qAlpha(paint));
}

} // namespace

void addGloss(QImage &shape, double edgeRadius)
{
    // The blur takes out the creases that run inwards from corners.
    const int smoothing = std::max(1, int(edgeRadius / 7));
    const Field heights = Field::opacityOf(shape).inflated(float(edgeRadius)).blurred(smoothing);
    for (int y = 0; y < shape.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(shape.scanLine(y));
        for (int x = 0; x < shape.width(); ++x) {
            if (qAlpha(line[x]) > 0)
                line[x] = lit(line[x], normalAt(heights, x, y));
        }
    }
}
