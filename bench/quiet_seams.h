#pragma once

#include "bench/still_screen.h"
#include "window/form1_seams.h"
#include "window/message_boxes.h"
#include "window/program_end.h"

namespace zestoria {

// A screen that places nothing, message boxes that answer No at
// once, and an end that only stops the game. Enough for Form1 to run without a desktop.
class QuietSeams final : public MessageBoxes, public StillScreen, public ProgramEnd {
  public:
    MessageAnswer ask(const MessageRequest&) override { return MessageAnswer::no; }

    void end_now() override {}

    Form1Seams seams(TimerDriver* timers) {
        Form1Seams s;
        s.messages = this;
        s.screen = this;
        s.end = this;
        s.timers = timers;
        s.time_of_day = [] { return 0.0f; };
        return s;
    }
};

} // namespace zestoria
