#pragma once

#include <QImage>

// A symbol sheet is 2 x 2 cells of 57 x 57 pixels. The five sheets the reels
// use besides `normal` are computed from it by exact integer rules, so the
// tests can recompute them and compare pixel for pixel.
namespace sheets {

inline constexpr int cellSize = 57;
inline constexpr int sheetSize = 2 * cellSize;

// Grey level of the rising ramp on row y (0..56) of a cell: black on the top
// row, white on the bottom row, rounded half up: (255 * y + 28) / 56.
int risingRamp(int y);
// The mirror: white on the top row, black on the bottom row.
int fallingRamp(int y);
// Weighted mix of two channel values, w parts of a to 100 - w parts of b,
// rounded half up.
int mix(int a, int b, int weight);

QImage topper(const QImage& normal);
QImage bottom(const QImage& normal);
// Each pixel becomes the mean of up to 11 pixels of its column centred on it,
// only pixels of its own cell counting; the mean is rounded half up.
QImage blurred(const QImage& normal);

} // namespace sheets
