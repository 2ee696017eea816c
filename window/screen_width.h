#pragma once

namespace zestoria {

// To the nearest whole number, a half to the even one.
double round_half_even(double x);

// The screen's width in whole pixels: both measures rounded half to even, then divided
// with the remainder dropped.
long screen_width_pixels(double width_twips, double twips_per_pixel);

} // namespace zestoria
