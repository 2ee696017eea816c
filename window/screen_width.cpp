/*
 * Rounds twip measures half to even and divides them into whole pixels.
 */
#include "window/screen_width.h"

#include <cmath>

namespace zestoria {

double round_half_even(double x) {
    const double down = std::floor(x);
    const double rest = x - down;
    if (rest < 0.5)
        return down;
    if (rest > 0.5)
        return down + 1;
    // 2.5 has an even floor and gives 2, while 3.5 gives 4.
    return std::fmod(down, 2.0) == 0 ? down : down + 1;
}

long screen_width_pixels(double width_twips, double twips_per_pixel) {
    const auto width = static_cast<long>(round_half_even(width_twips));
    const auto per_pixel = static_cast<long>(round_half_even(twips_per_pixel));
    // A ratio of 0.5 rounds to 0 and would divide by zero.
    return per_pixel == 0 ? 0 : width / per_pixel;
}

} // namespace zestoria
