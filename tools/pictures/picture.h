#pragma once

#include "catalogue.h"

#include <QImage>

// The same subject always gives the same picture. Throws std::runtime_error if its character or
// sub-series is unknown.
QImage drawPicture(const Subject &subject);
