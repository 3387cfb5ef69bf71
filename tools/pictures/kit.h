#pragma once

#include "outline.h"

#include <QSizeF>

#include <vector>

// What a part is made of; the livery decides how most of these look.
enum class Material { Patterned, Body, Accent, Metal, Wheel, Iron, Glass, Lamp, Timber };

struct Part {
    Part(const QPainterPath &path, Material madeOf, double radius)
        : shape(path)
        , material(madeOf)
        , edgeRadius(radius)
    {
    }
    Part(const char *commands, Material madeOf, double radius)
        : Part(outline(commands), madeOf, radius)
    {
    }

    QPainterPath shape;
    Material material;
    double edgeRadius;
};

// Parts from the back to the front.
using Assembly = std::vector<Part>;

// The pieces that locomotives are put together from. Locomotives run to the right, and y is 0 at
// the top of the footplate.
namespace Kit {

constexpr double cabWidth = 96;
constexpr double railLevel = 58;
constexpr QSizeF boilerSize(190, 88);

// Starts at the cab and is stretched from boilerSize to the character's size.
struct Boiler {
    double chimneyAt; // as a share of the length
    Assembly parts;
};

extern const Boiler roundBoiler, tapered, saddleTank, sideTank, bullet, wedge, bonnet, cask, kettle,
    upright, tram;

// From x = 0 to cabWidth.
extern const Assembly squareCab, archedCab, cottageCab, canopyCab, rakedCab, portholeCab, turretCab;

// Chimneys and fittings stand on the origin and reach a little below it, into the boiler.
extern const Assembly stovepipe, flared, balloon, diamond, twin, squat, spout, crown, capped;
extern const Assembly dome, onionDome, sandbox, bell, whistle, lantern, windingKey, globe, horn;

// The origin is the back end of the footplate.
extern const Assembly bareEnd, bunker, coalTender, logTender, waterCart, crane, balcony;

// The origin is the front end of the footplate.
extern const Assembly buffers, cowcatcher, plough;

} // namespace Kit
