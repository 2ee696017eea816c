#pragma once

#include "window/form1_seams.h"
#include "window/message_boxes.h"
#include "window/program_end.h"
#include "window/screen_metrics.h"

namespace zestoria {

// A 1024 x 768 screen at 96 dpi that places nothing, message boxes that answer No at
// once, and an end that only stops the game. Enough for Form1 to run without a desktop.
class QuietSeams final : public MessageBoxes, public ScreenMetrics, public ProgramEnd {
  public:
    MessageAnswer ask(const MessageRequest&) override { return MessageAnswer::no; }

    double width_twips() const override { return 1024 * 15.0; }
    double height_twips() const override { return 768 * 15.0; }
    double twips_per_pixel_x() const override { return 15.0; }
    double window_width_twips(const QWidget&) const override { return 440 * 15.0; }
    double window_height_twips(const QWidget&) const override { return 500 * 15.0; }
    void set_window_left(QWidget&, double) override {}
    void set_window_top(QWidget&, double) override {}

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
