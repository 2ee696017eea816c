#pragma once

#include "machine/random_source.h"

#include <functional>
#include <memory>

namespace zestoria {

class FileDialogs;
class MessageBoxes;
class ScreenMetrics;
class ProgramEnd;
class TimerDriver;

// The platform services the game window uses. Each one left empty is the real one; tests
// put scripted ones in.
struct Form1Seams {
    MessageBoxes* messages = nullptr;
    ScreenMetrics* screen = nullptr;
    ProgramEnd* end = nullptr;
    TimerDriver* timers = nullptr;
    FileDialogs* files = nullptr;
    // The time of day in seconds since midnight.
    std::function<float()> time_of_day;
    // Seeds the game's one generator with the time of day.
    std::function<std::unique_ptr<RandomSource>(float seconds)> seed_random;
};

} // namespace zestoria
