#pragma once

#include "characters.h"

// A character's wheels and coupling rod, spread under a footplate of the given length and turned
// by the given angle in degrees.
Assembly runningGear(const Character &character, double length, double turn);
