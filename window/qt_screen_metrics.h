#pragma once

#include "window/screen_metrics.h"

#include <QMargins>

#include <optional>

namespace zestoria {

// Twips per pixel is a whole number, 1440 over the logical dots per inch rounded (15 at
// 96 dpi, 12 at 120 dpi), so that the screen's twips divide back into its pixels exactly.
class QtScreenMetrics final : public ScreenMetrics {
  public:
    double width_twips() const override;
    double height_twips() const override;
    double twips_per_pixel_x() const override;
    double window_width_twips(const QWidget& window) const override;
    double window_height_twips(const QWidget& window) const override;
    void set_window_left(QWidget& window, double twips) override;
    void set_window_top(QWidget& window, double twips) override;

  private:
    double twips_per_pixel_y() const;
    // Asked of the window manager once, before the window is shown.
    QMargins frame(const QWidget& window) const;

    mutable std::optional<QMargins> frame_;
};

} // namespace zestoria
