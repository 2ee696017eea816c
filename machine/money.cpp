#include "machine/money.h"

#include <cmath>
#include <cstdio>

namespace zestoria {

std::string money_text(double amount) {
    if (!(amount > 0.0))
        return "00.00";
    char text[400];
    if (amount >= 1e15) { // far beyond any reachable bank; keeps the integer maths below safe
        std::snprintf(text, sizeof text, "%.2f", amount);
        return text;
    }
    // Round to whole pence once, here, so the text never depends on printf's rounding.
    const auto pence = static_cast<long long>(std::round(amount * 100.0));
    std::snprintf(text, sizeof text, "%02lld.%02lld", pence / 100, pence % 100);
    return text;
}

} // namespace zestoria
