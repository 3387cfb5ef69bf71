/*
 * Defines the drawings as lists of inks, each written in the language of outline() and parsed once
 * at start-up. drawMotif() paints the inks in the order listed, so whatever lies behind comes
 * first. An ink without a colour takes the tint of the caller, and one with a colour keeps it.
 * Within an ink, S and * act on everything before them, which is why filled and stroked shapes
 * often sit in separate inks. The constants are built from top to bottom, so the colours must stay
 * above the motifs that use them.
 */
#include "motifs.h"

namespace Motifs {

const QColor white("#ffffff");
// The first two digits are the opacity: 0x26 of 255 is about 15 percent black, which darkens
// whatever tint lies beneath instead of replacing it.
const QColor shade("#26000000");
const QColor highlight("#60ffffff");
const QColor green("#4c9f4a");
const QColor brown("#85573a");
const QColor gold("#ffcf4a");
const QColor cream("#fff6e3");
const QColor charcoal("#3b3550");
const QColor red("#e2453c");
const QColor lamplight("#ffe58a");

// Plain shapes, and tiles for patterns
const Motif dot = {{"O 0 0 50"}};
// One kite repeated every 72 degrees. Its lower corner reaches 4 past the centre, so the five
// copies overlap and leave no gap in the middle.
const Motif star = {{"M 0 -48 L 15 -15 0 4 -15 -15 * 5"}};
const Motif sparkle = {{"M 0 -50 Q 4 -14 14 -10 L 0 4 -14 -10 Q -4 -14 0 -50 * 4"}};
const Motif heart = {{"M 0 44 C -84 -10 -30 -70 0 -22 C 30 -70 84 -10 0 44"}};
const Motif lozenge = {{"M 0 -50 L 33 0 0 50 -33 0"}};
const Motif dash = {{"R -50 -16 100 32 16"}};
const Motif tessera = {{"R -50 -50 100 100 16"}};
const Motif hexagon = {
    {"M 0 -50 L 43 -25 43 25 0 50 -43 25 -43 -25"},
    {"M -28 12 L -28 -16 0 -33 S 7", highlight},
};
// Three stitches are written for the top edge, and * 4 carries them to the other sides. In the
// last ink the dot at (-19, -19) lands in all four corners, while the one at the centre falls on
// itself and looks the same.
const Motif patch = {
    {"R -50 -50 100 100 0"},
    {"M -34 -41 L -20 -41 M -7 -41 L 7 -41 M 20 -41 L 34 -41 S 5 * 4", "#e0ffffff"},
    {"O 0 0 7 O -19 -19 5 * 4", highlight},
};
// Each rivet is a dark disc of radius 7 under a pale one of 4.5, which leaves a rim of 2.5. The
// corners are square so that copies set one size apart meet without gaps.
const Motif plate = {
    {"R -50 -50 100 100 0"},
    {"R -50 -50 100 100 0 S 4", "#70401808"},
    {"O -35 -35 7 O 0 -35 7 * 4", "#60401808"},
    {"O -35 -35 4.5 O 0 -35 4.5 * 4", "#ffdcb8"},
};
// Both ends lie at the same height on the left and right edges, at -50 and 50, so copies set one
// size apart join into an unbroken line. The chevron and the ripple work the same way.
const Motif scallop = {{"M -50 -20 C -46 46 46 46 50 -20 S 12"}};
const Motif chevron = {{"M -50 20 L 0 -20 50 20 S 22"}};
const Motif ripple = {{"M -50 0 Q -25 -30 0 0 Q 25 30 50 0 S 15"}};
const Motif airmail = {{"M -30 -50 L 50 -50 30 50 -50 50"}};

// Sky and weather
const Motif cloud = {{"R -50 0 100 26 13 O -18 -2 20 O 12 -8 25"}};
// A ray starts at 38 from the centre, and its round cap adds half the stroke width, so it begins
// at 34.5 and leaves a gap of 5.5 around the disc. Twelve copies stand 30 degrees apart.
const Motif sun = {
    {"O 0 0 29"},
    {"M 0 -38 L 0 -48 S 7 * 12"},
};
const Motif moon = {
    {"O 0 0 50"},
    {"O -18 -20 10 O 22 4 13 O -10 28 7 O 12 -30 5 O -32 8 4", "#18000000"},
};
const Motif crescent = {{"M 12 -46 C -62 -46 -62 50 6 46 Q 30 44 42 22 C -8 36 -26 -22 12 -46"}};
// The ring is an open curve whose two ends meet the edge of the disc, so it seems to pass behind.
// It must come last to cross in front.
const Motif planet = {
    {"O 0 0 29"},
    {"M 20 -21 C 44 6 14 42 -17 23 Q 22 18 20 -21", shade},
    {"M -28 -2 C -84 26 -6 26 30 6 C 58 -10 54 -20 26 -14 S 6", lamplight},
};
const Motif snowflake = {{"M 0 0 L 0 -47 M -13 -39 L 0 -26 13 -39 S 7 * 6"}};
const Motif drop = {
    {"M 0 -50 C 14 -22 32 -4 32 18 C 32 60 -32 60 -32 18 C -32 -4 -14 -22 0 -50"},
    {"E -13 20 5 11", highlight},
};
// Where a string is split over two lines, the space at the join must stay. Without it "-2" and
// "-50" would become one word, Q would find three words instead of four, and outline() would
// throw.
const Motif flame = {
    {"M -2 -50 C 10 -24 38 -12 36 18 C 32 60 -34 58 -36 18 Q -36 0 -24 -14 L -16 -2 Q -2 -22 -2 "
     "-50"},
    {"M 0 2 C 34 44 -26 58 -12 22", gold},
};
const Motif bird = {{"M -48 0 Q -20 -24 0 10 Q 20 -24 48 0 S 9"}};

// Plants and creatures
const Motif tree = {
    {"R -5 0 10 50 2", brown},
    {"O 0 -24 26 O -19 -2 21 O 19 -2 21"},
    {"O -9 -30 11 O -24 -6 7", "#28ffffff"},
};
// The third ink repeats the right half of the second to put that side in shade, so a change to the
// outline has to be made in both.
const Motif pine = {
    {"R -4 30 8 20 1", brown},
    {"M 0 -50 L 17 -20 9 -20 25 8 15 8 33 38 -33 38 -15 8 -25 8 -9 -20 -17 -20"},
    {"M 0 -50 L 17 -20 9 -20 25 8 15 8 33 38 0 38", "#1c000000"},
};
const Motif snowyPine = {
    {"M 0 -50 L 17 -18 9 -18 25 14 15 14 33 48 -33 48 -15 14 -25 14 -9 -18 -17 -18"},
    {"M 0 -52 L 14 -25 5 -29 0 -23 -5 -29 -14 -25 M -11 -14 L 11 -14 20 3 8 -2 0 5 -8 -2 -20 3 M "
     "-17 18 L 17 18 26 35 11 29 0 37 -11 29 -26 35",
     white},
};
const Motif appleTree = {
    {"R -5 0 10 50 2", brown},
    {"O 0 -24 26 O -19 -2 21 O 19 -2 21"},
    {"O -10 -34 4.5 O 13 -28 4.5 O -27 -6 4.5 O -3 -13 4.5 O 27 -6 4.5 O -16 9 4.5 O 15 8 4.5",
     red},
};
const Motif cactus = {
    {"M 0 48 L 0 -40 S 18"},
    {"M -23 -20 L -23 -4 Q -23 8 0 8 M 23 -8 L 23 10 Q 23 22 0 22 S 13"},
    {"M -3 44 L -3 -38 M 4 44 L 4 -36 S 1.5", highlight},
    {"O 2 -50 5", "#ff6f9c"},
};
// The petals reach from 50 to 8 away from the centre, and the gold disc of radius 15 is painted
// afterwards to cover their inner ends.
const Motif daisy = {
    {"E 0 -29 11 21 * 8"},
    {"O 0 0 15", gold},
};
const Motif blossom = {
    {"O 0 -27 21 * 5"},
    {"M 0 -16 L 0 -28 S 4 * 5", highlight},
    {"O 0 0 10", cream},
};
// The petals surround (0, -26) and are written out one by one, because * turns only about the
// origin.
const Motif flower = {
    {"M 0 -20 Q -5 16 0 50 S 4", green},
    {"M -1 34 Q 0 8 22 8 Q 20 32 -1 34 M -2 24 Q -22 22 -22 0 Q -2 2 -2 24", green},
    {"O 0 -39 10 O 12 -30 10 O 8 -16 10 O -8 -16 10 O -12 -30 10"},
    {"O 0 -26 7", gold},
};
const Motif thistle = {
    {"M 0 48 L 0 0 S 6", green},
    {"M -16 -8 L -30 -40 -13 -30 -12 -48 0 -34 12 -48 13 -30 30 -40 16 -8", "#a55bc9"},
    {"O 0 4 20 M 0 46 L -38 18 -14 26 0 38 14 26 38 18", "#3c8a55"},
};
const Motif leaf = {
    {"M -40 40 C -56 -24 0 -44 44 -44 C 44 0 24 56 -40 40"},
    {"M -46 46 L 22 -22 M -16 16 L -18 -14 M -16 16 L 14 18 S 5", shade},
};
// The stalk has an ink to itself. If it followed the grains in the same ink, its S would turn them
// into outlines as well.
const Motif wheat = {
    {"M 0 50 L 0 -30 S 3.5"},
    {"E 0 -39 5 11 M 0 -14 Q -17 -16 -15 -33 Q -1 -29 0 -14 Q 1 -29 15 -33 Q 17 -16 0 -14 M 0 2 Q "
     "-17 0 -15 -17 Q -1 -13 0 2 Q 1 -13 15 -17 Q 17 0 0 2 M 0 18 Q -17 16 -15 -1 Q -1 3 0 18 Q 1 "
     "3 15 -1 Q 17 16 0 18"},
};
const Motif toadstool = {
    {"M -11 -4 L 11 -4 16 44 Q 0 54 -16 44", cream},
    {"M -46 2 C -46 -60 46 -60 46 2 Q 0 14 -46 2", red},
    {"O -24 -14 7 O 2 -28 8 O 26 -11 7 O 0 -5 5", white},
};
const Motif apple = {
    {"M 0 -20 Q -2 -36 -8 -44 S 6", brown},
    {"M 0 -22 C 60 -50 52 62 0 44 C -52 62 -60 -50 0 -22"},
    {"M 0 -28 Q 6 -54 30 -46 Q 24 -26 0 -28", green},
    {"E -22 -2 5 10", highlight},
};
const Motif pumpkin = {
    {"M 0 -14 Q 0 -30 10 -34 S 9", green},
    {"E -22 16 26 32 E 22 16 26 32 E 0 16 22 34", "#f07f22"},
    {"E 0 16 17 32 S 3", shade},
};
const Motif kelp = {{"M -6 50 C -24 24 10 4 -8 -18 Q -16 -32 -6 -48 M 8 50 C 26 30 4 16 18 -4 Q 24 "
                     "-14 18 -24 M -16 50 Q -32 36 -26 12 S 7"}};
const Motif fish = {
    {"M -14 0 L -48 -22 Q -40 0 -48 22 M -20 0 Q 16 -52 50 0 Q 16 52 -20 0"},
    {"M 4 -19 Q 12 0 4 19 M 22 -20 Q 30 0 22 20 S 6", "#b0ffffff"},
};
// The tentacles come first so that the bell covers the ends where they begin.
const Motif jellyfish = {
    {"M -18 0 C -30 18 -8 26 -20 46 M 0 0 C -10 20 12 28 0 50 M 18 0 C 8 18 30 26 20 44 S 5"},
    {"M -34 0 C -38 -58 38 -58 34 0 Q 0 10 -34 0"},
    {"E -14 -24 6 9", highlight},
};
const Motif bubble = {
    {"O 0 0 46 S 8"},
    {"M -26 -4 Q -24 -24 -4 -26 S 9"},
};
const Motif butterfly = {
    {"E -23 -14 22 25 E 23 -14 22 25 O -17 22 16 O 17 22 16"},
    {"O -26 -17 9 O 26 -17 9", "#b0ffffff"},
    {"R -4 -24 8 56 4", charcoal},
};
// Each ink has a colour of its own, so the tint makes no difference here.
const Motif bee = {
    {"E -12 -26 13 20 E 12 -24 12 18", "#e0e8f7ff"},
    {"E 0 12 38 26", "#ffc21f"},
    {"M -14 -8 Q -20 12 -14 32 M 6 -10 Q 0 12 6 34 M -38 12 L -43 12 S 9", charcoal},
    {"O 34 10 15", charcoal},
};

// Buildings and landmarks
const Motif house = {
    {"R 14 -40 10 26 1", brown},
    {"R -30 -8 60 58 1"},
    {"M -38 -4 L 0 -42 38 -4", "#c4524a"},
    {"R -22 4 15 15 2 R 7 4 15 15 2 O 0 -19 6", lamplight},
    {"R -7 27 14 23 3", brown},
};
const Motif townHouse = {
    {"M -24 50 L -24 -22 0 -48 10 -37 10 -48 18 -48 18 -28 24 -22 24 50"},
    {"R -16 -14 10 13 2 R 6 -14 10 13 2 R -16 10 10 13 2 R 6 32 10 13 2 O 0 -28 4", "#ffd873"},
};
// The sails turn about (0, -18) and not the origin, so all four are written out.
const Motif windmill = {
    {"M -11 -16 Q 0 -36 11 -16 L 19 50 -19 50", "#c4524a"},
    {"R -5 32 10 18 4", brown},
    {"M 0 -18 L -31 -42 -22 -51 M 0 -18 L 24 -49 33 -40 M 0 -18 L 31 6 22 15 M 0 -18 L -24 13 -33 "
     "4",
     cream},
    {"O 0 -18 4", brown},
};
// The door and windows are translucent black, which makes them a darker shade of whatever tint the
// walls take.
const Motif castle = {
    {"M 0 -28 L 0 -50 S 2", charcoal},
    {"M 0 -50 L 17 -44 0 -38", red},
    {"M -32 50 L -32 2 -24 2 -24 8 -15 8 -15 -32 -8 -32 -8 -25 -4 -25 -4 -32 4 -32 4 -25 8 -25 8 "
     "-32 15 -32 15 8 24 8 24 2 32 2 32 50"},
    {"R -4 -16 8 14 4 R -8 28 16 22 5 R -26 18 5 10 2 R 21 18 5 10 2", "#60000000"},
};
// The beams reach 90 to either side, far beyond the usual 50, so leave room around this one. The
// red bands follow the taper of the tower: its half width grows from 10 at y -24 to 18 at y 50,
// which gives about 14.5 at y 18 and 16.3 at y 34.
const Motif lighthouse = {
    {"M 0 -33 L -90 -50 -90 -18 M 0 -33 L 90 -50 90 -18", "#70fff3b0"},
    {"M -10 -24 L 10 -24 18 50 -18 50"},
    {"M -11 -14 L 11 -14 13 2 -13 2 M -14.5 18 L 14.5 18 16.3 34 -16.3 34 M -12 -39 L 0 -51 12 -39",
     red},
    {"R -7 -39 14 13 1", lamplight},
    {"R -14 -27 28 4 2", charcoal},
};
const Motif volcano = {
    {"O 0 -35 7 O 3 -44 9 O -2 -53 10 R -24 -66 50 14 7 O 4 -66 10", "#80603848"},
    {"M -62 50 Q -24 14 -13 -28 L 13 -28 Q 24 14 62 50"},
    {"M -13 -28 Q 0 -33 13 -28 L 20 -6 Q 14 0 11 -12 Q 8 18 2 4 Q -1 -22 -6 -8 Q -14 8 -15 -10 L "
     "-18 -10",
     "#ff6a24"},
    {"O -18 -38 2.5 O 20 -40 3 O 4 -38 2", lamplight},
};
const Motif tent = {
    {"M 0 -50 L 18 -45 1 -39 1 -30 0 -30", gold},
    {"R -34 2 68 48 0", cream},
    {"M 0 -36 Q 16 -8 42 4 L -42 4 Q -16 -8 0 -36 R -34 4 10 46 0 R -14 4 9 46 0 R 5 4 9 46 0 R 24 "
     "4 10 46 0"},
    {"M 0 -36 L 23 4 9 4 M 0 -36 L -9 4 -23 4", cream},
};
const Motif column = {
    {"R -11 -44 22 90 0"},
    {"M -6 -40 L -6 42 M 0 -40 L 0 42 M 6 -40 L 6 42 S 1.5", shade},
    {"R -17 -50 34 6 1 O -13 -42 5 O 13 -42 5 R -14 41 28 5 2 R -17 45 34 5 1"},
};
const Motif urn = {
    {"M -15 -28 C -42 -36 -38 -4 -22 2 M 15 -28 C 42 -36 38 -4 22 2 S 4"},
    {"M -17 -46 L 17 -46 C 0 -18 32 -16 28 8 Q 24 30 10 42 L 16 50 -16 50 -10 42 Q -24 30 -28 8 C "
     "-32 -16 0 -18 -17 -46"},
    {"M -24 -6 L 24 -6 M -20 24 L 20 24 M -10 -36 L 10 -36 M -20 14 L -10 4 0 14 10 4 20 14 S 4",
     "#2b56b0"},
};
// The lower bars are 18 high but only 16 apart, so they overlap by 2 and merge. The shaded lines
// at 1, 17 and 33 run along the middle of those overlaps.
const Motif hive = {
    {"R -14 -30 28 18 9 R -25 -16 50 18 9 R -33 0 66 18 9 R -37 16 74 18 9 R -35 32 70 18 9"},
    {"M -20 -15 L 20 -15 M -27 1 L 27 1 M -32 17 L 32 17 M -32 33 L 32 33 S 2", shade},
    {"O 0 30 9", brown},
};
const Motif pipes = {
    {"M -12 50 L -12 -22 Q -12 -38 4 -38 L 14 -38 14 -70 M 14 50 L 14 16 Q 14 4 2 4 L -12 4 S 10"},
    {"R -20 -14 16 5 1 R -20 24 16 5 1 R 6 30 16 5 1 R 6 -52 16 5 1", "#f2b88a"},
    {"O -12 -27 10", gold},
    {"O -12 -27 7.5", cream},
    {"M -12 -27 L -8 -31 S 2", red},
};
const Motif pillarBox = {
    {"R -20 -26 40 72 2 E 0 -28 25 14", red},
    {"R -24 42 48 8 2 R -12 -12 24 5 2", charcoal},
    {"R -9 2 18 16 2", cream},
};

// Things
const Motif button = {
    {"O 0 0 48"},
    {"O 0 0 36 S 5", shade},
    {"M -12 -12 L 12 12 M 12 -12 L -12 12 S 8", cream},
};
const Motif spool = {
    {"R -22 -30 44 72 4"},
    {"M -21 -20 L 21 -16 M -21 -7 L 21 -3 M -21 6 L 21 10 M -21 19 L 21 23 M -21 32 L 21 36 S 2",
     highlight},
    {"R -30 -38 60 11 4 R -30 39 60 11 4", "#d9a866"},
};
// A circle of radius 28 with a stroke of 17 makes a ring from 19.5 to 36.5. The teeth start at 28
// and the spokes end at 24, both inside the ring, so no gaps show.
const Motif gear = {
    {"M -11 -28 L -7 -50 7 -50 11 -28 * 9"},
    {"O 0 0 28 S 17"},
    {"R -4 -24 8 24 0 O 0 0 9 * 3"},
};
// The long hand points straight up and the short one about 121 degrees clockwise from it, which
// reads as four o'clock.
const Motif wallClock = {
    {"O 0 0 48"},
    {"O 0 0 39", cream},
    {"M 0 -33 L 0 -29 S 3 * 12", brown},
    {"M 0 -24 L 0 0 15 9 S 5", charcoal},
};
// The faint glow has a radius of 56 and so spills a little over the usual size.
const Motif lantern = {
    {"M 0 -50 L 0 48 S 4", gold},
    {"O 0 0 56", "#24ffd070"},
    {"E 0 0 38 31"},
    {"E 0 0 20 29", "#70fff0a0"},
    {"R -15 -36 30 9 3 R -15 27 30 9 3", gold},
};
const Motif pennant = {{"M -36 -50 L 36 -50 0 36"}};
const Motif balloon = {
    {"M 0 10 Q -8 30 2 50 S 2", cream},
    {"E 0 -20 24 29 M 0 4 L 6 14 -6 14"},
    {"E -9 -31 5 8", highlight},
};
const Motif teacup = {
    {"O 31 10 12 S 7"},
    {"M -34 -10 L 30 -10 Q 30 42 -2 42 Q -34 42 -34 -10 R -46 41 88 9 4"},
    {"R -28 2 52 6 3 R -24 14 44 3 1.5", white},
    {"M -12 -20 Q -20 -30 -10 -42 M 8 -20 Q 0 -30 10 -42 S 4", "#70a08078"},
};
const Motif teapot = {
    {"O -32 14 15 M 26 30 Q 44 24 46 -4 S 8"},
    {"E 0 18 35 31 E 0 -12 18 9 O 0 -24 6 R -20 43 40 7 3"},
    {"M -19 -8 L 19 -8 M -27 14 Q 0 26 27 14 M -23 28 Q 0 40 23 28 S 4", white},
};
const Motif cupcake = {
    {"M -30 8 L 30 8 21 50 -21 50", "#d9995a"},
    {"M -15 12 L -11 48 M 0 12 L 0 48 M 15 12 L 11 48 S 3", shade},
    {"R -36 -8 72 22 11 R -27 -22 54 22 11 E 0 -22 16 12"},
    {"M -24 -6 Q 0 0 24 -7 S 2", shade},
    {"O 0 -39 8", red},
};
// The stroke of 36 on a radius of 31 fills the ring from 13 to 49 and leaves the hole open. The
// icing covers 16.5 to 41.5, so dough shows on both sides of it.
const Motif doughnut = {
    {"O 0 0 31 S 36", "#dda060"},
    {"O 0 -1 29 S 25"},
    {"M -4 -32 L 5 -27 S 5 * 7", white},
};
const Motif umbrella = {
    {"M 0 -46 L 0 36 C 0 52 -18 52 -18 36 S 5", charcoal},
    {"M -48 2 C -44 -56 44 -56 48 2 Q 32 -10 16 2 Q 0 -10 -16 2 Q -32 -10 -48 2"},
    {"M 0 -41 Q 16 -26 16 2 Q 0 -10 -16 2 Q -16 -26 0 -41", "#90ffffff"},
};
const Motif puddle = {
    {"E 0 0 50 8"},
    {"E 0 0 24 3.5 S 1.5", highlight},
};
const Motif sailboat = {
    {"M 3 -48 Q 34 -16 38 20 L 3 20", white},
    {"M -3 -34 L -3 20 -34 20 M -44 26 L 44 26 Q 38 46 24 46 L -24 46 Q -38 46 -44 26"},
};
// One stroke serves all the lines. It also turns the circle of radius 8 into a ring from 3 to 13.
const Motif anchor = {
    {"O 0 -38 8 M 0 -30 L 0 44 M -18 -16 L 18 -16 M -36 14 Q -30 42 0 44 Q 30 42 36 14 S 10"}};
// An ink is either tinted or fixed, so a darker wing takes two: the outline in the tint, then the
// same outline again in shade. The two must stay identical.
const Motif paperBird = {
    {"M -22 14 L -16 -46 16 10"},
    {"M -22 14 L -16 -46 16 10", shade},
    {"M -50 -16 L -10 12 14 8 34 -24 50 -10 38 -13 20 32 -16 34"},
    {"M -16 34 L 4 -40 20 32"},
    {"M -16 34 L 4 -40 2 33", highlight},
};
// The lines of the flap meet at (0, 8), where the seal is centred to cover the join.
const Motif envelope = {
    {"R -46 -31 92 62 6", cream},
    {"R -46 -31 92 62 6 M -44 -28 L 0 8 44 -28 S 5", "#bfa67a"},
    {"O 0 8 11", red},
};

} // namespace Motifs
