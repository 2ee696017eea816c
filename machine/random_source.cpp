#include "machine/random_source.h"

#include <bit>
#include <chrono>
#include <ctime>

namespace zestoria {

int draw(RandomSource& source, int n) {
    return static_cast<int>(n * source.next()) + 1;
}

TimeOfDayRandom::TimeOfDayRandom(float seconds) : engine_(std::bit_cast<std::uint32_t>(seconds)) {}

double TimeOfDayRandom::unit_from_bits(std::uint64_t bits53) {
    // Exact in a double: k / 2^53 with k < 2^53, so never 1. (std::generate_canonical
    // may round up to 1.0, which would make a draw of 1 to n return n + 1.)
    constexpr double scale = 1.0 / 9007199254740992.0;
    return static_cast<double>(bits53 & ((std::uint64_t{1} << 53) - 1)) * scale;
}

double TimeOfDayRandom::next() {
    return unit_from_bits(engine_() >> 11);
}

float seconds_since_midnight() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const auto frac = duration<double>(now.time_since_epoch()) -
                      duration<double>(seconds(static_cast<long long>(t)));
    return static_cast<float>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec +
                              frac.count());
}

} // namespace zestoria
