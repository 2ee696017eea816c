#pragma once

#include "window/screen_metrics.h"

#include <string>
#include <vector>

// A screen of given twips; the window's outer size is given too, and every placement is
// written down in order instead of moving anything.
class ScriptedScreen final : public zestoria::ScreenMetrics {
  public:
    struct Placement {
        std::string edge;
        double twips = 0;
        bool operator==(const Placement&) const = default;
    };

    ScriptedScreen(double width, double height, double per_pixel)
        : width(width), height(height), per_pixel(per_pixel) {}

    double width_twips() const override { return width; }
    double height_twips() const override { return height; }
    double twips_per_pixel_x() const override { return per_pixel; }
    double window_width_twips(const QWidget&) const override { return outer_width; }
    double window_height_twips(const QWidget&) const override { return outer_height; }
    void set_window_left(QWidget&, double twips) override { placed.push_back({"left", twips}); }
    void set_window_top(QWidget&, double twips) override { placed.push_back({"top", twips}); }

    double width;
    double height;
    double per_pixel;
    double outer_width = 6630;
    double outer_height = 7755;
    std::vector<Placement> placed;
};
