#pragma once

#include <QImage>

// The About window's bands, 497 x 64: black at the window's outer edge,
// full red where they meet its red ground.
QImage upperBand();
QImage lowerBand();
