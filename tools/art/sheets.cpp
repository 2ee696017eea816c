/*
 * Derives the shaded and blurred sheets from the normal one with integer arithmetic only. topper()
 * and bottom() both go through shaded(), which mixes each pixel with a grey ramp that restarts in
 * every cell, and differ in the ramp and the symbol's weight. blurred() averages along columns
 * without crossing a cell border. Each returns a new RGB32 image of the same size.
 */
#include "sheets.h"

namespace sheets {
namespace {

constexpr int blurReach = 5;

// Both images are RGB32, which is what allows their scan lines to be read and written as QRgb
// values.
QImage shaded(const QImage& source, int (*ramp)(int), int symbolWeight) {
    QImage in = source.convertToFormat(QImage::Format_RGB32);
    QImage out(in.size(), QImage::Format_RGB32);
    for (int y = 0; y < in.height(); ++y) {
        const int grey = ramp(y % cellSize);
        const auto* src = reinterpret_cast<const QRgb*>(in.constScanLine(y));
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < in.width(); ++x) {
            dst[x] =
                qRgb(mix(qRed(src[x]), grey, symbolWeight), mix(qGreen(src[x]), grey, symbolWeight),
                     mix(qBlue(src[x]), grey, symbolWeight));
        }
    }
    return out;
}

} // namespace

// Row 28 gives (7140 + 28) / 56 = 128, the exact 127.5 rounded up.
int risingRamp(int y) {
    return (255 * y + (cellSize - 1) / 2) / (cellSize - 1);
}

int fallingRamp(int y) {
    return risingRamp(cellSize - 1 - y);
}

// `weight` is a percentage from 0 to 100: mix(255, 0, 57) is (14535 + 50) / 100 = 145.
int mix(int a, int b, int weight) {
    return (a * weight + b * (100 - weight) + 50) / 100;
}

QImage topper(const QImage& normal) {
    return shaded(normal, risingRamp, 50);
}

QImage bottom(const QImage& normal) {
    return shaded(normal, fallingRamp, 57);
}

QImage blurred(const QImage& normal) {
    QImage in = normal.convertToFormat(QImage::Format_RGB32);
    QImage out(in.size(), QImage::Format_RGB32);
    for (int y = 0; y < in.height(); ++y) {
        const int cellTop = y / cellSize * cellSize;
        // The range is clamped to the cell, so the divisor shrinks near its edges: row 2 averages
        // rows 0 to 7, eight pixels, while row 28 averages the full eleven.
        const int first = std::max(y - blurReach, cellTop);
        const int last = std::min(y + blurReach, std::min(cellTop + cellSize, in.height()) - 1);
        const int count = last - first + 1;
        for (int x = 0; x < in.width(); ++x) {
            int r = 0, g = 0, b = 0;
            for (int k = first; k <= last; ++k) {
                const QRgb p = in.pixel(x, k);
                r += qRed(p);
                g += qGreen(p);
                b += qBlue(p);
            }
            // Adding half the count first rounds half up: a sum of 15 over 6 pixels gives (15 + 3)
            // / 6 = 3.
            out.setPixel(
                x, y,
                qRgb((r + count / 2) / count, (g + count / 2) / count, (b + count / 2) / count));
        }
    }
    return out;
}

} // namespace sheets
