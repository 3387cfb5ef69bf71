/*
 * Defines the drawings that locomotives are assembled from, as lists of parts whose outlines are
 * built from command strings. A later part covers an earlier one, and many drawings rely on that
 * to hide lower ends or to leave a rim showing. Shapes often reach past their joins, so that
 * neighbours overlap without a gap. The lists are built during static initialisation, from top to
 * bottom, so static objects in other files must not read them. The extern declarations in kit.h
 * make the constants visible elsewhere, and a new piece needs one too.
 */
#include "kit.h"

namespace Kit {

using enum Material;

// At the unstretched length the chimney stands at 0.84 * 190 = 159.6, on the accent band from 138
// to 184. The barrel starts at -50, well inside the cab, and its edge radius of 43 is half its
// height of 86, so no flat side is left.
const Boiler roundBoiler = {
    0.84,
    {
        {"E 182 -44 18 33", Metal, 16},
        {"R -50 -86 215 86 6", Patterned, 43},
        {"R 138 -90 46 92 11", Accent, 20},
        {"R 132 -91 9 93 4 R 56 -89 8 90 4", Metal, 4},
    },
};
const Boiler tapered = {
    0.85,
    {
        {"E 184 -40 16 25", Accent, 14},
        {"M -50 -96 L 40 -96 Q 70 -96 95 -84 Q 115 -74 140 -74 L 178 -74 Q 188 "
         "-74 188 -64 L 188 -14 Q 188 -4 178 -4 L -50 0",
         Patterned, 36},
        {"R 138 -77 8 77 4 R 180 -76 9 75 4 R 36 -99 8 100 4", Metal, 4},
    },
};
const Boiler saddleTank = {
    0.87,
    {
        {"E 186 -36 14 24", Metal, 12},
        {"R -50 -68 238 68 10", Accent, 32},
        {"R -40 -94 184 78 24", Patterned, 28},
        {"M 20 -19 L 126 -19 S 6", Metal, 3},
    },
};
// The metal line repeats the upper curve of the patterned panel, so the two must be changed
// together.
const Boiler sideTank = {
    0.86,
    {
        {"E 184 -48 16 30", Metal, 14},
        {"R -50 -88 236 84 12", Body, 40},
        {"R 142 -91 8 90 4", Metal, 4},
        {"M -20 -64 L 100 -64 Q 140 -62 146 -24 L 146 2 -20 2", Patterned, 11},
        {"M 0 -65 L 100 -65 Q 140 -62 146 -24 S 6", Metal, 3},
    },
};
// The lamp reaches x = 196 + 13 = 209 and the nose drawn over it ends at 198, so 11 units of it
// show.
const Boiler bullet = {
    0.62,
    {
        {"E 196 -42 13 15", Lamp, 12},
        {"M -50 -90 L 110 -90 C 165 -90 198 -68 198 -42 C 198 -16 165 0 120 0 L -50 0", Patterned,
         44},
        {"M 158 -83 C 184 -74 200 -59 200 -42 C 200 -25 184 -11 158 -4 Q 146 -42 158 -83", Accent,
         20},
        {"M 157 -82 Q 144 -42 157 -5 S 7", Metal, 4},
    },
};
const Boiler wedge = {
    0.56,
    {
        {"R 150 -66 38 20 10", Lamp, 10},
        {"M -50 -92 L 100 -92 C 155 -92 185 -50 200 2 L -50 2", Patterned, 34},
        {"M -10 -18 C 60 -18 130 -46 186 -30 Q 195 -14 201 3 L -10 3", Accent, 9},
        {"M -10 -18 C 60 -18 130 -46 185 -31 S 5", Metal, 3},
    },
};
const Boiler bonnet = {
    0.72,
    {
        {"E 192 -62 12 12", Lamp, 10},
        {"R -40 -84 230 92 20", Patterned, 16},
        {"R -20 -91 190 13 6", Accent, 6},
        {"R 136 -68 42 54 8", Accent, 5},
        {"M 145 -57 L 169 -57 M 145 -46 L 169 -46 M 145 -35 L 169 -35 M 145 -24 L 169 -24 S 5",
         Metal, 3},
    },
};
const Boiler cask = {
    0.76,
    {
        {"R 172 -66 26 44 9", Accent, 12},
        {"M -10 -74 Q 88 -118 178 -76 Q 190 -44 178 -12 Q 88 24 -10 -12", Patterned, 44},
        {"M 36 -89 Q 28 -44 36 0 M 138 -89 Q 146 -44 138 0 M 178 -75 Q 190 -44 178 -12 S 8", Metal,
         4},
    },
};
const Boiler kettle = {
    0.74,
    {
        {"R -30 -52 222 36 10", Accent, 18},
        {"E 194 -34 11 17", Lamp, 10},
        {"M 14 2 C -14 -60 34 -100 94 -100 C 154 -100 202 -60 174 2", Patterned, 50},
        {"R 8 -13 172 10 5", Metal, 5},
    },
};
// 0.68 * 190 = 129.2 puts the chimney over the middle of the tall part, which runs from 76 to 182.
const Boiler upright = {
    0.68,
    {
        {"R -20 -58 116 62 10", Patterned, 12},
        {"R -20 -63 116 9 4", Accent, 4},
        {"E 182 -50 14 13", Lamp, 10},
        {"M 76 2 L 76 -76 Q 76 -112 129 -112 Q 182 -112 182 -76 L 182 2", Patterned, 38},
        {"R 72 -82 114 8 4 R 72 -18 114 8 4", Metal, 4},
    },
};
const Boiler tram = {
    0.76,
    {
        {"E 190 -30 13 12", Lamp, 10},
        {"R -30 -100 218 106 14", Patterned, 12},
        {"R 18 -88 46 38 9 R 72 -88 46 38 9 R 126 -88 46 38 9", Metal, 3},
        {"R 22 -84 38 30 6 R 76 -84 38 30 6 R 130 -84 38 30 6", Glass, 2},
        {"R -20 -109 218 14 7", Accent, 7},
    },
};

// The roof runs from -11 to 107, so it overhangs the 96 wide wall by 11 at both ends. The wall
// goes down to -128 + 134 = 6, below the top of the footplate at 0.
const Assembly squareCab = {
    {"R 0 -128 96 134 8", Patterned, 11},
    {"R 19 -113 58 46 12", Metal, 3},
    {"R 24 -108 48 36 8", Glass, 2},
    {"R -11 -140 118 19 9", Accent, 9},
};
const Assembly archedCab = {
    {"R 0 -128 96 134 8", Patterned, 11},
    {"M 21 -67 L 21 -92 C 21 -126 75 -126 75 -92 L 75 -67", Metal, 3},
    {"M 26 -72 L 26 -92 C 26 -119 70 -119 70 -92 L 70 -72", Glass, 2},
    {"M -8 -118 Q -16 -118 -10 -128 C 14 -158 82 -158 106 -128 Q 112 -118 104 -118 Q 48 -130 -8 "
     "-118",
     Accent, 12},
};
// The panes are 4 units apart, and the metal panel behind them shows through as the window's cross
// bars.
const Assembly cottageCab = {
    {"M 0 4 L 0 -112 48 -148 96 -112 96 4", Patterned, 11},
    {"R 24 -113 48 46 7", Metal, 3},
    {"R 29 -108 17 16 2 R 50 -108 17 16 2 R 29 -88 17 16 2 R 50 -88 17 16 2", Glass, 1},
    {"M -7 -108 L 48 -149 103 -108 S 17", Accent, 8},
};
// The order matters: the wall covers the lower ends of the glass and posts, and the roof, whose
// lower edge is at -124, covers the upper halves of the circles centred there, which leaves a
// scalloped fringe.
const Assembly canopyCab = {
    {"R 10 -126 76 56 0", Glass, 2},
    {"M 10 -60 L 10 -128 M 48 -60 L 48 -128 M 86 -60 L 86 -128 S 8", Metal, 4},
    {"R 0 -74 96 80 8", Patterned, 11},
    {"R -4 -79 104 10 5", Accent, 5},
    {"O 0 -124 10 O 19 -124 10 O 38 -124 10 O 58 -124 10 O 77 -124 10 O 96 -124 10", Body, 8},
    {"M -13 -124 C -8 -154 104 -154 109 -124", Accent, 11},
};
const Assembly rakedCab = {
    {"M 0 4 L 0 -104 Q 0 -124 20 -124 L 76 -124 104 -72 104 4", Patterned, 13},
    {"M 16 -68 L 16 -100 Q 16 -109 25 -109 L 71 -109 93 -68", Metal, 3},
    {"M 21 -73 L 21 -99 Q 21 -104 26 -104 L 46 -104 46 -73 M 51 -73 L 51 -104 68 -104 85 -73",
     Glass, 2},
    {"M -3 -114 Q 0 -126 20 -126 L 86 -126 S 15", Accent, 7},
};
const Assembly portholeCab = {
    {"M 0 4 L 0 -92 C 0 -152 96 -152 96 -92 L 96 4", Patterned, 20},
    {"O 48 -92 25", Metal, 4},
    {"O 48 -92 19", Glass, 3},
    {"M -1 -96 C 2 -150 94 -150 97 -96 S 13", Accent, 6},
};
// The turret comes first so that its foot, at -150 + 28 = -122, disappears behind the roof, which
// starts at -129.
const Assembly turretCab = {
    {"R 20 -150 56 28 5", Body, 6},
    {"R 28 -142 40 11 4", Glass, 2},
    {"R 12 -157 72 12 6", Accent, 6},
    {"R 0 -120 96 126 8", Patterned, 11},
    {"R 10 -105 76 38 8", Metal, 3},
    {"R 14 -101 20 30 4 R 38 -101 20 30 4 R 62 -101 20 30 4", Glass, 2},
    {"R -10 -129 116 15 7", Accent, 7},
};

const Assembly stovepipe = {
    {"R -12 -62 24 82 2", Accent, 12},
    {"R -18 -68 36 13 6 R -16 -10 32 20 5", Metal, 6},
};
const Assembly flared = {
    {"M -22 16 Q -8 -14 -22 -46 L 22 -46 Q 8 -14 22 16", Accent, 15},
    {"R -27 -55 54 15 7", Metal, 7},
};
const Assembly balloon = {
    {"M -11 20 L -11 -10 -33 -46 33 -46 11 -10 11 20", Accent, 18},
    {"M -31 -48 Q -28 -64 -14 -64 L 14 -64 Q 28 -64 31 -48", Body, 9},
    {"R -36 -52 72 10 5", Metal, 5},
};
const Assembly diamond = {
    {"M -10 20 L -10 -20 -28 -39 -12 -60 12 -60 28 -39 10 -20 10 20", Accent, 14},
    {"R -31 -43 62 8 4 R -16 -65 32 8 4", Metal, 4},
};
const Assembly twin = {
    {"R -24 -48 19 72 2 R 4 -36 19 66 2", Accent, 9},
    {"R -28 -54 27 11 5 R 0 -41 27 11 5", Metal, 5},
};
const Assembly squat = {
    {"M -24 16 L -25 -26 17 -26 27 20", Accent, 16},
    {"R -30 -34 52 13 6", Metal, 6},
};
const Assembly spout = {
    {"M 0 16 C 8 -20 -8 -34 12 -52 S 21", Accent, 10},
    {"M 2 -65 L 26 -43 S 12", Metal, 6},
};
const Assembly crown = {
    {"R -14 -40 28 60 2", Accent, 14},
    {"M -17 -34 L -27 -62 -11 -51 0 -66 11 -51 27 -62 17 -34 O -26 -62 4 O 0 -66 4 O 26 -62 4",
     Metal, 7},
    {"R -20 -37 40 8 4", Body, 4},
};
// The iron pipe shows only between the cap's lower edge at -44 and the metal ring at -37.
const Assembly capped = {
    {"R -8 -50 16 20 2", Iron, 6},
    {"M -18 20 L -13 -36 13 -36 18 20", Accent, 14},
    {"M -26 -44 Q -30 -46 -24 -50 L 0 -65 24 -50 Q 30 -46 26 -44 R -17 -37 34 7 3", Metal, 8},
};

const Assembly dome = {
    {"M -26 14 Q -19 0 -19 -12 C -19 -38 19 -38 19 -12 Q 19 0 26 14", Metal, 18}};
const Assembly onionDome = {
    {"M -12 14 L -12 -4 C -32 -22 -6 -30 0 -42 C 6 -30 32 -22 12 -4 L 12 14 O 0 -42 4", Metal, 16},
};
const Assembly sandbox = {{"R -17 -20 34 36 5", Body, 9}, {"R -20 -25 40 9 4 O 0 -27 5", Metal, 4}};
const Assembly bell = {
    {"M -19 14 L -19 -28 C -19 -50 19 -50 19 -28 L 19 14 S 5", Accent, 3},
    {"M -14 -10 Q -9 -16 -9 -26 C -9 -42 9 -42 9 -26 Q 9 -16 14 -10 O 0 -8 4", Metal, 9},
};
const Assembly whistle = {{"R -3 -20 6 40 1 R -7 -34 14 22 5 O 0 -36 4", Metal, 7}};
const Assembly lantern = {
    {"R -12 -10 24 28 3", Accent, 5},
    {"M -11 -8 L -16 -34 16 -34 11 -8", Lamp, 8},
    {"M -20 -32 L 0 -47 20 -32 O 0 -47 4", Accent, 6},
};
const Assembly windingKey = {
    {"R -4 -30 8 48 1", Metal, 4},
    {"M 0 -33 C 34 -62 34 4 0 -25 C -34 4 -34 -62 0 -33", Metal, 6},
    {"O 0 -29 6", Accent, 6},
};
// An edge radius equal to the circle's own, 16, rounds it into a full ball.
const Assembly globe = {
    {"R -4 -16 8 34 1", Metal, 4},
    {"O 0 -28 16", Wheel, 16},
    {"M -23 -20 Q 4 -20 23 -35 S 5", Metal, 3},
};
const Assembly horn = {
    {"R -9 -18 7 36 1", Accent, 4},
    {"M -18 -24 Q 6 -22 17 -34 L 17 -6 Q 6 -17 -18 -15 E 17 -20 4 15", Metal, 7},
};

const Assembly bareEnd = {{"R -12 3 22 8 2 R -18 -5 9 24 4", Metal, 4}};
// The wall and its rim come after the coal and hide it from -68 down, so only the top of the heap
// shows.
const Assembly bunker = {
    {"O -22 -66 12 O -6 -74 14 O 8 -72 12", Iron, 9},
    {"M -38 -62 L 20 -62 20 12 -14 12 Q -36 10 -38 -24", Patterned, 10},
    {"R -43 -68 60 10 5", Accent, 5},
};

namespace {

// The two-axle wagon that every tender rides on.
Assembly wagonWith(Assembly load)
{
    // The load is this function's own copy, so it can be changed in place. The bar goes first,
    // behind everything; from -24 to 10 it bridges the gap between the wagon's end at -12 and the
    // footplate at 0.
    load.insert(load.begin(), {"R -24 10 34 8 3", Iron, 4});
    // These go in front of the load. The wheels stand on the rails, as 38 + 20 = 58 = railLevel,
    // and their discs shrink from 20 to 15.5 to 6, so in another order the larger would hide the
    // smaller.
    load.insert(load.end(), {
                                {"R -106 6 94 16 7", Accent, 7},
                                {"O -82 38 20 O -37 38 20", Iron, 5},
                                {"O -82 38 15.5 O -37 38 15.5", Wheel, 5},
                                {"O -82 38 6 O -37 38 6", Metal, 6},
                            });
    return load;
}

} // namespace

const Assembly coalTender = wagonWith({
    {"O -86 -64 12 O -70 -72 14 O -34 -66 13", Iron, 9},
    {"O -52 -76 14 O -62 -62 11 O -44 -62 10", Iron, 9},
    {"R -102 -60 86 72 8", Patterned, 11},
    {"R -107 -65 96 11 5", Accent, 5},
});
// The straps come last and reach from -85 to -41, across both logs and into the top of the body at
// -48.
const Assembly logTender = wagonWith({
    {"R -94 -82 70 18 8", Timber, 9},
    {"R -106 -66 90 18 8", Timber, 9},
    {"R -102 -48 86 60 8", Patterned, 11},
    {"R -86 -85 6 44 3 R -40 -85 6 44 3", Metal, 3},
});
const Assembly waterCart = wagonWith({
    {"R -72 -78 26 20 6", Metal, 7},
    {"R -106 -66 94 76 32", Patterned, 36},
    {"R -63 -68 8 78 4", Metal, 4},
});
// Unlike the tenders, this has no wagon under it. The house hides the jib's foot at (-8, -34), and
// the disc at the jib's tip covers the upper end of the hook's line, so both must follow what they
// cover.
const Assembly crane = {
    {"M -62 -112 L -62 -72 C -78 -64 -66 -46 -55 -59 S 5", Metal, 3},
    {"M -8 -34 L -60 -116 S 14", Accent, 7},
    {"O -60 -116 11", Metal, 8},
    {"R -34 -44 54 56 10", Body, 10},
    {"O -16 -24 10", Metal, 8},
};
const Assembly balcony = {
    {"M -36 4 L -36 -46 M -24 4 L -24 -46 M -12 4 L -12 -46 M -38 -46 L 4 -46 S 5", Metal, 3},
    {"M -36 -46 L -36 -104 S 4", Metal, 2},
    {"M -38 -106 L -38 -80 -70 -93", Wheel, 5},
    {"R -43 -2 60 15 7", Accent, 7},
};

const Assembly buffers = {{"R -6 3 22 9 2", Iron, 4}, {"R 12 -7 10 29 5", Metal, 5}};
// Its lowest point is 52, which leaves 6 units above railLevel.
const Assembly cowcatcher = {
    {"M -8 6 L 6 6 36 46 Q 39 52 32 52 L -8 52", Wheel, 6},
    {"M -1 16 L 2 46 M 5 16 L 14 46 M 10 18 L 27 46 S 3.5", Metal, 2},
};
const Assembly plough = {{"M -8 -8 L 22 -18 Q 8 26 38 48 Q 40 53 32 53 L -8 53", Metal, 9}};

} // namespace Kit
