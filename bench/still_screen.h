#pragma once

#include "window/screen_metrics.h"

namespace zestoria {

// A 1024 x 768 screen at 96 dpi on which the window is never moved: enough for Form1 to
// start without a desktop.
class StillScreen : public ScreenMetrics {
  public:
    double width_twips() const override { return 1024 * 15.0; }
    double height_twips() const override { return 768 * 15.0; }
    double twips_per_pixel_x() const override { return 15.0; }
    double window_width_twips(const QWidget&) const override { return 440 * 15.0; }
    double window_height_twips(const QWidget&) const override { return 500 * 15.0; }
    void set_window_left(QWidget&, double) override {}
    void set_window_top(QWidget&, double) override {}
};

} // namespace zestoria
