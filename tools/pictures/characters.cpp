/*
 * Keeps one table that maps a character's name to its parts and proportions, and looks names up in
 * it. The first lookup builds the table and later ones search the same one, so the reference
 * handed out stays valid until the program's statics are destroyed. Boilers, cabs, chimneys and
 * ends are held as references into the kit, while fittings are copied. A lookup must therefore not
 * run while static objects are still being initialised, since the kit might still be empty then.
 */
#include "characters.h"

#include <stdexcept>

namespace {

// Built on first use, because it copies from the kit, which another file initialises.
const std::vector<Character> &characters()
{
    using namespace Kit;
    using enum WheelStyle;
    // Fields follow the order in Character. Cab, chimney, back and front share one type, so the
    // compiler accepts them swapped. Referenced pieces must be named kit objects: one written
    // straight into a row would be gone once the table is built, leaving a dangling reference.
    // Fittings may be an empty list or name a piece twice, as Nettle's two whistles do. For
    // Axlewood, {200, 88} stretches the 190 by 88 boiler by 200 / 190, about 1.05, in length and
    // not at all in height, and "OOoo" puts two large axles behind two small ones.
    static const std::vector<Character> table = {
        // clang-format off
        {"Axlewood", tapered, {200, 88}, squareCab, balloon, {bell, dome},
         "OOoo", Spoked, logTender, cowcatcher},
        {"Bellwether", roundBoiler, {200, 84}, turretCab, crown, {bell},
         "mOOm", Spoked, balcony, buffers},
        {"Bramble", roundBoiler, {190, 92}, archedCab, flared, {dome},
         "OOO", Spoked, bunker, buffers},
        {"Cinderby", sideTank, {190, 92}, squareCab, twin, {sandbox},
         "mmmm", Drilled, coalTender, plough},
        {"Cobbin", saddleTank, {190, 92}, squareCab, stovepipe, {dome, whistle},
         "OOO", Drilled, bareEnd, cowcatcher},
        {"Dabchick", kettle, {150, 84}, portholeCab, squat, {},
         "OO", Solid, bunker, plough},
        {"Dovetail", bullet, {215, 90}, rakedCab, squat, {whistle},
         "OOOo", Drilled, bunker, cowcatcher},
        {"Elderflower", tapered, {200, 80}, canopyCab, crown, {onionDome},
         "o@oo", Spoked, balcony, buffers},
        {"Fennick", tapered, {190, 86}, cottageCab, diamond, {dome},
         "OOm", Spoked, coalTender, cowcatcher},
        {"Furlong", wedge, {235, 88}, rakedCab, twin, {},
         "OOOoo", Spoked, coalTender, buffers},
        {"Gimlet", bullet, {205, 72}, turretCab, stovepipe, {windingKey},
         "mmmm", Solid, crane, buffers},
        {"Gudgeon", bonnet, {190, 88}, squareCab, capped, {horn},
         "mmmm", Solid, crane, buffers},
        {"Hazelmere", sideTank, {215, 88}, cottageCab, flared, {dome, bell},
         "oOOOo", Spoked, logTender, buffers},
        {"Hobnail", sideTank, {195, 96}, portholeCab, squat, {sandbox, dome},
         "OOO", Solid, bunker, plough},
        {"Inkle", roundBoiler, {185, 72}, canopyCab, stovepipe, {whistle, onionDome},
         "m@o", Spoked, waterCart, buffers},
        {"Isolde", wedge, {220, 94}, archedCab, crown, {},
         "mOOm", Spoked, balcony, buffers},
        {"Jostle", bonnet, {150, 94}, portholeCab, twin, {},
         "OO", Drilled, bunker, plough},
        {"Juniper", cask, {185, 88}, archedCab, capped, {dome},
         "OmO", Spoked, logTender, buffers},
        {"Kettleby", kettle, {175, 98}, archedCab, spout, {dome},
         "OOO", Solid, bunker, buffers},
        {"Kindling", upright, {160, 84}, canopyCab, balloon, {whistle},
         "mmm", Spoked, logTender, cowcatcher},
        {"Lanthorn", roundBoiler, {205, 84}, cottageCab, capped, {dome, lantern},
         "OOoo", Spoked, bunker, cowcatcher},
        {"Larkspur", bullet, {215, 82}, archedCab, flared, {onionDome},
         "o@mo", Spoked, waterCart, buffers},
        {"Marlo", bonnet, {215, 86}, rakedCab, squat, {sandbox, horn},
         "OOOO", Drilled, bareEnd, plough},
        {"Mizzle", saddleTank, {160, 82}, portholeCab, spout, {whistle},
         "mmm", Solid, waterCart, buffers},
        {"Nettle", saddleTank, {200, 84}, turretCab, diamond, {whistle, whistle},
         "oOOo", Spoked, bunker, plough},
        {"Nimbus", bullet, {200, 100}, portholeCab, twin, {},
         "OmO", Solid, bareEnd, plough},
        {"Old Mother Tender", cask, {195, 96}, cottageCab, balloon, {bell},
         "mmmm", Spoked, coalTender, cowcatcher},
        {"Orrery", kettle, {190, 90}, turretCab, diamond, {globe},
         "o@m", Drilled, balcony, buffers},
        {"Oswin", roundBoiler, {215, 94}, rakedCab, squat, {dome, sandbox},
         "OOOo", Spoked, coalTender, buffers},
        {"Pipkin", cask, {155, 88}, portholeCab, flared, {windingKey},
         "OO", Solid, bareEnd, cowcatcher},
        {"Puddleford", tram, {175, 88}, archedCab, spout, {dome},
         "mmm", Solid, waterCart, plough},
        {"Quillon", wedge, {220, 84}, portholeCab, stovepipe, {whistle},
         "OOOm", Drilled, bareEnd, plough},
        {"Quince", kettle, {185, 88}, cottageCab, balloon, {onionDome},
         "OOo", Spoked, balcony, cowcatcher},
        {"Rushlight", upright, {180, 86}, squareCab, flared, {lantern},
         "OmO", Spoked, bunker, cowcatcher},
        {"Sorrel", sideTank, {185, 82}, canopyCab, diamond, {dome},
         "Omm", Spoked, crane, cowcatcher},
        {"Tansy", tram, {190, 88}, turretCab, flared, {bell},
         "mOOm", Spoked, balcony, cowcatcher},
        {"Thimble", upright, {135, 82}, portholeCab, capped, {},
         "mm", Drilled, bareEnd, buffers},
        {"Tuffet", saddleTank, {150, 100}, canopyCab, balloon, {},
         "OO", Drilled, bunker, buffers},
        {"Umber", cask, {210, 92}, squareCab, twin, {sandbox},
         "mmmm", Drilled, waterCart, plough},
        {"Vesper", wedge, {205, 92}, turretCab, capped, {lantern},
         "OOO", Solid, waterCart, buffers},
        {"Wicket", tram, {180, 80}, cottageCab, stovepipe, {windingKey},
         "oooo", Solid, bareEnd, buffers},
        {"Wrenna", tapered, {160, 78}, portholeCab, crown, {windingKey},
         "Omo", Spoked, bunker, buffers},
        {"Yarrow", upright, {200, 84}, cottageCab, twin, {dome},
         "oOOo", Drilled, crane, plough},
        {"Zinnia", bonnet, {190, 78}, canopyCab, crown, {onionDome, globe},
         "OmO", Spoked, balcony, cowcatcher},
        // clang-format on
    };
    return table;
}

} // namespace

// Goes through the table from the top, so if a name were entered twice, the first row would win.
// The match is exact, including case and spaces: "old mother tender" finds nothing. Callers may
// keep the reference, and a copy of a Character still refers to the kit's own pieces.
const Character &characterNamed(const QString &name)
{
    for (const Character &character : characters()) {
        // Table names are read as Latin-1, one character for each byte, so keep them to ASCII; a
        // letter that UTF-8 stores in two bytes would not match itself.
        if (name == QLatin1String(character.name))
            return character;
    }
    // An empty name ends here too, as no row has one.
    throw std::runtime_error("no shape for the character " + name.toStdString());
}
