/*
 * Turns a reel position, counted from 1, into its neighbours on the strip or the digit stored
 * there; outside the strip, neighbours gives {0, 0} and symbol_at throws.
 */
#include "machine/reels.h"

namespace zestoria {

Neighbours neighbours(int valu, int reellength) {
    if (valu == 1)
        return {reellength, 2};
    if (valu >= 2 && valu <= reellength - 1)
        return {valu - 1, valu + 1};
    if (valu == reellength)
        return {15, 1};
    return {};
}

int symbol_at(const std::string& strip, int p) {
    return strip.at(static_cast<std::size_t>(p - 1)) - '0';
}

} // namespace zestoria
