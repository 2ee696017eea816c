#pragma once

class QWidget;

namespace zestoria {

// The screen and the game window's outer frame, in twips (1/1440 inch).
class ScreenMetrics {
  public:
    virtual ~ScreenMetrics() = default;
    virtual double width_twips() const = 0;
    virtual double height_twips() const = 0;
    virtual double twips_per_pixel_x() const = 0;
    // Outer size: title bar, menu bar and borders included.
    virtual double window_width_twips(const QWidget& window) const = 0;
    virtual double window_height_twips(const QWidget& window) const = 0;
    // The outer top-left corner, from the screen's top-left corner.
    virtual void set_window_left(QWidget& window, double twips) = 0;
    virtual void set_window_top(QWidget& window, double twips) = 0;
};

} // namespace zestoria
