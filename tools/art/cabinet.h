#pragma once

#include <QImage>

// The machine's face, 435 x 460: the window's background, with the places
// of the reels, lamps, display, buttons and coin slot drawn in.
QImage cabinetPicture();
