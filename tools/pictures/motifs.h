#pragma once

#include "motif.h"

namespace Motifs {

// Plain shapes, and tiles for patterns
extern const Motif dot, star, sparkle, heart, lozenge, dash, tessera, hexagon, patch, plate,
    scallop, chevron, ripple, airmail;

// Sky and weather
extern const Motif cloud, sun, moon, crescent, planet, snowflake, drop, flame, bird;

// Plants and creatures
extern const Motif tree, pine, snowyPine, appleTree, cactus, daisy, blossom, flower, thistle, leaf,
    wheat, toadstool, apple, pumpkin, kelp, fish, jellyfish, bubble, butterfly, bee;

// Buildings and landmarks
extern const Motif house, townHouse, windmill, castle, lighthouse, volcano, tent, column, urn, hive,
    pipes, pillarBox;

// Things
extern const Motif button, spool, gear, wallClock, lantern, pennant, balloon, teacup, teapot,
    cupcake, doughnut, umbrella, puddle, sailboat, anchor, paperBird, envelope;

} // namespace Motifs
