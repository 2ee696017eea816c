#include "bands.h"

namespace {

constexpr int width = 497;
constexpr int height = 64;

// Row y from black (0) to full red (height - 1), rounded half up.
QImage band(bool blackAtTop) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        const int fromBlack = blackAtTop ? y : height - 1 - y;
        const int red = (255 * fromBlack + (height - 1) / 2) / (height - 1);
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(red, 0, 0));
    }
    return image;
}

} // namespace

QImage upperBand() {
    return band(true);
}
QImage lowerBand() {
    return band(false);
}
