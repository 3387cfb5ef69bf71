/*
 * Renders one catalogue subject by painting it back to front on a canvas of twice the final size,
 * which is then scaled down. drawPicture sets up the painter so that the drawing functions can
 * work in frame coordinates, and placementOf carries shapes from the locomotive's own coordinates
 * into these. Chance comes from Dice seeded with fixed or catalogue strings and handed from step
 * to step, so an added, dropped or moved throw changes what later steps paint.
 */
#include "picture.h"

#include "field.h"
#include "paintshop.h"

#include <cmath>

namespace {

constexpr QRect frame(0, 0, 460, 282);
// The locomotive is made as large as fits in here, and stands on the bottom edge.
constexpr QRectF stage(16, 34, 428, 222);
// Drawing larger and scaling down smooths the lighting, which is worked out per pixel.
constexpr int oversampling = 2;

const QTransform frameToCanvas = QTransform::fromScale(oversampling, oversampling);

QTransform placementOf(const Locomotive &locomotive)
{
    const QRectF bounds = locomotive.bounds();
    const double scale = std::min(stage.width() / bounds.width(), stage.height() / bounds.height());
    return QTransform::fromTranslate(stage.center().x(), stage.bottom())
        .scale(scale, scale)
        .translate(-bounds.center().x(), -Kit::railLevel);
}

// For images that are already at the resolution of the canvas.
void overlay(QPainter &painter, const QImage &image, QPointF offset = {})
{
    // The target is in frame units, so under the doubling transform an image of 920 by 564 lands
    // pixel for pixel.
    painter.drawImage(QRectF(frame).translated(offset), image);
}

void drawTrack(QPainter &painter, Dice &dice)
{
    constexpr double sleeperPitch = 38;
    const double top = stage.bottom();
    painter.setPen(Qt::NoPen);
    painter.fillRect(QRectF(0, top + 4, frame.width(), 15), shadow(30));
    // Starting up to one pitch left of the frame varies the pattern without leaving a gap at the
    // edge wider than the usual 14.
    for (double x = -dice.between(0, sleeperPitch); x < frame.width(); x += sleeperPitch) {
        painter.setBrush(QColor("#7d5231"));
        painter.drawRoundedRect(QRectF(x, top + 3, 24, 13), 3, 3);
        painter.setBrush(QColor("#b07e4f"));
        painter.drawRoundedRect(QRectF(x, top + 3, 24, 9), 3, 3);
    }
    painter.fillRect(QRectF(0, top - 1, frame.width(), 7), QColor("#79839a"));
    painter.fillRect(QRectF(0, top - 1, frame.width(), 2.5), QColor("#dfe5ee"));
}

void drawGroundShadow(QPainter &painter, const QRectF &toy)
{
    QRadialGradient pool(0.5, 0.5, 0.5);
    // Object mode measures the gradient in fractions of the filled rectangle, which flattens the
    // circle into an ellipse.
    pool.setCoordinateMode(QGradient::ObjectMode);
    pool.setStops({{0.5, shadow(90)}, {1, shadow(0)}});
    painter.fillRect(QRectF(toy.left() - 20, toy.bottom() - 18, toy.width() + 40, 36), pool);
}

// Puffs that swell as they drift back from the chimney.
void drawSteam(QPainter &painter, QPointF chimneyTop, Dice &dice)
{
    QPointF centre = chimneyTop - QPointF(3, 7);
    const int puffs = 3 + dice.below(2);
    for (int i = 0; i < puffs; ++i) {
        const double radius = 7 + 2.6 * i + dice.between(0, 2);
        QPainterPath puff = circle(centre, radius);
        // The default odd-even rule would leave holes where the lobes overlap the middle circle.
        puff.setFillRule(Qt::WindingFill);
        for (const double side : {-1, 1}) {
            const QPointF lobe = centre + radius * QPointF(0.85 * side, 0.28);
            puff.addPath(circle(lobe, radius * dice.between(0.58, 0.76)));
        }
        QLinearGradient shading(centre, centre + QPointF(0, radius));
        shading.setStops({{0, Qt::white}, {1, "#d9e2f2"}});
        painter.fillPath(puff.translated(0.5, 1.5), shadow(35));
        painter.fillPath(puff, shading);

        centre.rx() -= radius * dice.between(2.7, 3.3);
        // Goes 60 percent of the way to a random height near the top, so the trail levels out:
        // from 40 towards 20 gives 28.
        centre.ry() = std::lerp(centre.y(), dice.between(14, 26), 0.6);
    }
}

void drawFigure(QPainter &painter, const Subject &subject)
{
    const Theme &theme = themeOf(subject.subSeries);
    Dice dice(subject.fileName);
    const Locomotive locomotive(characterNamed(subject.character), dice.between(0, 360));
    const QTransform placement = placementOf(locomotive);

    // Seeded by the figure, so that all its pictures show it in the same colour.
    Dice figureDice(subject.subSeries + subject.character);
    PaintShop shop(theme, theme.livery.bodies.any(figureDice), dice);
    const QImage toy =
        shop.paint(locomotive, placement * frameToCanvas, frame.size() * oversampling);
    const Field coverage = Field::opacityOf(toy);

    paintLayers(painter, theme.backdrop, frame, dice);
    // A haze behind the toy and a fine dark edge lift it off backdrops of any colour.
    overlay(painter, coverage.blurred(36).tinted(QColor(255, 255, 255, 105)));
    drawTrack(painter, dice);
    drawGroundShadow(painter, placement.mapRect(locomotive.bounds()));
    drawSteam(painter, placement.map(locomotive.chimneyTop()), dice);
    overlay(painter, coverage.blurred(6).tinted(shadow(80)), {1, 3});
    overlay(painter, coverage.blurred(1).tinted(shadow(220)));
    overlay(painter, toy);
}

// Stands in for several figures that have not been shown yet, so it gives none of them away.
void drawSilhouette(QPainter &painter)
{
    const Character mystery = {"",           Kit::roundBoiler, {200, 96}, Kit::squareCab,
                               Kit::balloon, {Kit::dome},      "OOO",     WheelStyle::Solid,
                               Kit::bunker,  Kit::cowcatcher};
    const Locomotive locomotive(mystery, 0);
    const QTransform placement = placementOf(locomotive);
    Dice dice(QStringLiteral("mystery"));

    QRadialGradient light(frame.center(), 280);
    light.setStops({{0, "#effaff"}, {1, "#8cd6f4"}});
    painter.fillRect(frame, light);
    drawTrack(painter, dice);
    drawSteam(painter, placement.map(locomotive.chimneyTop()), dice);

    // Combines with the canvas transform instead of replacing it, and stays set, so the question
    // mark below is in the locomotive's coordinates too.
    painter.setTransform(placement, true);
    for (const Part &part : locomotive.parts())
        painter.fillPath(part.shape, QColor("#002d56"));
    const QPainterPath questionMark = outline(
        "M 128 -60 C 128 -88 172 -88 172 -61 C 172 -44 150 -46 150 -27 M 150 -5 L 150 -4 S 13");
    painter.fillPath(questionMark, QColor("#8cd6f4"));
}

} // namespace

QImage drawPicture(const Subject &subject)
{
    // The pixels start out undefined and the format has no transparency, so what is drawn first
    // has to cover the entire frame.
    QImage canvas(frame.size() * oversampling, QImage::Format_RGB32);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(frameToCanvas);
    // Decided by the file name alone, before any lookup, so this subject needs no known character
    // or sub-series.
    if (subject.fileName == u"comingSoon.jpg")
        drawSilhouette(painter);
    else
        drawFigure(painter, subject);
    painter.end();
    return canvas.scaled(frame.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
