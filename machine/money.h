#pragma once

#include <string>

namespace zestoria {

// The bank as the display shows it: "00.00" for nothing, else two decimals with at
// least two digits before the point ("0#.00" below 10, "##.00" from 10 up).
std::string money_text(double amount);

} // namespace zestoria
