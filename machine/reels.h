#pragma once

#include <string>

namespace zestoria {

// The positions shown above and below the win line for a reel standing at `valu`.
struct Neighbours {
    int top = 0;
    int bottom = 0;
    bool operator==(const Neighbours&) const = default;
};
Neighbours neighbours(int valu, int reellength);

// The symbol code (0 O, 1 X, 2 BAR, 3 jackpot star) at position p, counted from 1.
int symbol_at(const std::string& strip, int p);

// One step or nudge down the strip: p to p - 1, and 1 round to the last position.
inline int step_down(int p, int reellength) {
    return p == 1 ? reellength : p - 1;
}

} // namespace zestoria
