/*
 * Paints a locomotive part by part, each on a small image of its own before it joins the toy.
 * flatPart() fills the shape with its material, addGloss() works on the result, and mount() lays
 * down a shadow and then the part. Since parts come in the locomotive's order, each can cast its
 * shadow only on those before it. The badge is mounted after all of them.
 */
#include "paintshop.h"

#include "field.h"
#include "gloss.h"

namespace {

constexpr QPointF badgeCentre(Kit::cabWidth / 2, -40);
constexpr double badgeRadius = 19;

// In pixels: room around a part for the shadow it casts on the parts behind it.
constexpr int shadowMargin = 12;
constexpr int shadowBlur = 4;
constexpr QPoint shadowOffset(1, 4);

QImage transparentImage(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QBrush glass()
{
    // In object mode the coordinates run from 0 to 1 across the filled shape, so the bright streak
    // grows with the pane. Stops only 0.01 apart, such as 0.3 and 0.31, give it hard edges.
    QLinearGradient gradient(0, 0, 1, 1);
    gradient.setCoordinateMode(QGradient::ObjectMode);
    gradient.setStops({{0, "#8fd3f2"},
                       {0.3, "#b9e7fb"},
                       {0.31, "#f4fcff"},
                       {0.45, "#e4f6fe"},
                       {0.46, "#8ccdee"},
                       {1, "#4a94cc"}});
    return gradient;
}

// The badge is nearly white, so it needs the darker of the livery's colours.
QColor badgeTint(const Livery &livery)
{
    return qGray(livery.wheel.rgb()) < qGray(livery.accent.rgb()) ? livery.wheel : livery.accent;
}

} // namespace

// The theme and the dice are held by reference and must outlive the shop.
PaintShop::PaintShop(const Theme &theme, const QColor &body, Dice &dice)
    : m_theme(theme)
    , m_body(body)
    , m_dice(dice)
{
}

QImage PaintShop::paint(const Locomotive &locomotive, const QTransform &placement, QSize size)
{
    QImage image = transparentImage(size);
    QPainter toy(&image);
    toy.setRenderHint(QPainter::Antialiasing);
    for (const Part &part : locomotive.parts())
        mount(toy, part, placement);

    mount(toy, {circle(badgeCentre, badgeRadius), Material::Metal, 3}, placement);
    // mount() places its images in pixels and needs an untransformed painter, so the placement is
    // set only after the last part is mounted.
    toy.setTransform(placement);
    toy.fillPath(circle(badgeCentre, badgeRadius - 3), QColor("#fffaf0"));
    drawMotif(toy, m_theme.livery.badge, badgeCentre, badgeRadius * 1.3, badgeTint(m_theme.livery));
    return image;
}

void PaintShop::mount(QPainter &toy, const Part &part, const QTransform &placement)
{
    const QRect pixels = placement.mapRect(part.shape.boundingRect()).toAlignedRect()
                         + QMargins(shadowMargin, shadowMargin, shadowMargin, shadowMargin);
    QImage image = flatPart(part, placement, pixels);
    // m11 is the horizontal scale. It turns the radius into pixels as long as the placement does
    // not rotate and scales both axes alike.
    addGloss(image, part.edgeRadius * placement.m11());

    // This mode keeps the opacity of the toy as it is, so the shadow falls on parts already
    // painted and leaves the transparent background alone.
    toy.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    toy.drawImage(pixels.topLeft() + shadowOffset,
                  Field::opacityOf(image).blurred(shadowBlur).tinted(shadow(105)));
    toy.setCompositionMode(QPainter::CompositionMode_SourceOver);
    toy.drawImage(pixels.topLeft(), image);
}

QImage PaintShop::flatPart(const Part &part, const QTransform &placement, const QRect &pixels)
{
    QImage image = transparentImage(pixels.size());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The placement applies first and the shift second, so what belongs at pixels.topLeft() in the
    // toy lands on (0, 0) here.
    painter.setTransform(placement * QTransform::fromTranslate(-pixels.x(), -pixels.y()));
    painter.fillPath(part.shape, brushFor(part.material));
    if (part.material == Material::Patterned) {
        // Unlike a clip path, this keeps the smooth edge of the part.
        painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        paintLayers(painter, m_theme.pattern, part.shape.boundingRect(), m_dice);
    }
    return image;
}

QBrush PaintShop::brushFor(Material material) const
{
    switch (material) {
    // Patterned parts start out in the body colour too, which shows wherever the pattern leaves
    // gaps.
    case Material::Patterned:
    case Material::Body:
        break;
    case Material::Accent:
        return m_theme.livery.accent;
    case Material::Metal:
        return m_theme.livery.metal;
    case Material::Wheel:
        return m_theme.livery.wheel;
    case Material::Iron:
        return QColor("#363a4a");
    case Material::Glass:
        return glass();
    case Material::Lamp:
        return QColor("#fff09a");
    case Material::Timber:
        return QColor("#b07a45");
    }
    return m_body;
}
