#pragma once

#include <QImage>

// The program's icon, the same drawing at any square size, transparent
// around the balloon.
QImage balloonIcon(int size);
