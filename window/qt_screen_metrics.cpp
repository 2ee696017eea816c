#include "window/qt_screen_metrics.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace zestoria {

namespace {

QScreen& screen() {
    return *QGuiApplication::primaryScreen();
}

double twips_per_pixel(double dots_per_inch) {
    return std::max(1.0, std::round(1440.0 / dots_per_inch));
}

} // namespace

double QtScreenMetrics::twips_per_pixel_x() const {
    return twips_per_pixel(screen().logicalDotsPerInchX());
}

double QtScreenMetrics::twips_per_pixel_y() const {
    return twips_per_pixel(screen().logicalDotsPerInchY());
}

double QtScreenMetrics::width_twips() const {
    return screen().geometry().width() * twips_per_pixel_x();
}

double QtScreenMetrics::height_twips() const {
    return screen().geometry().height() * twips_per_pixel_y();
}

// Before the first show the window manager has not framed the window yet, so the frame
// is as large as the window itself; the menu bar is inside it already.
double QtScreenMetrics::window_width_twips(const QWidget& window) const {
    return window.frameGeometry().width() * twips_per_pixel_x();
}

double QtScreenMetrics::window_height_twips(const QWidget& window) const {
    return window.frameGeometry().height() * twips_per_pixel_y();
}

// QWidget::move places a window's outer frame.
void QtScreenMetrics::set_window_left(QWidget& window, double twips) {
    const int x = static_cast<int>(std::lround(twips / twips_per_pixel_x()));
    window.move(screen().geometry().left() + x, window.pos().y());
}

void QtScreenMetrics::set_window_top(QWidget& window, double twips) {
    const int y = static_cast<int>(std::lround(twips / twips_per_pixel_y()));
    window.move(window.pos().x(), screen().geometry().top() + y);
}

} // namespace zestoria
