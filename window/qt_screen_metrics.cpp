#include "window/qt_screen_metrics.h"

#include "window/frame_extents.h"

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

QMargins QtScreenMetrics::frame(const QWidget& window) const {
    if (!frame_)
        frame_ = frame_extents(const_cast<QWidget&>(window));
    return *frame_;
}

// Before the first show the window manager has not framed the window yet, so its frame is
// asked for; the menu bar is inside the window already.
double QtScreenMetrics::window_width_twips(const QWidget& window) const {
    const QMargins m = frame(window);
    return (window.geometry().width() + m.left() + m.right()) * twips_per_pixel_x();
}

double QtScreenMetrics::window_height_twips(const QWidget& window) const {
    const QMargins m = frame(window);
    return (window.geometry().height() + m.top() + m.bottom()) * twips_per_pixel_y();
}

// The window's inside is placed, inside the frame to come: placing the frame itself with
// QWidget::move goes wrong once Qt has heard of the frame before the window is shown.
void QtScreenMetrics::set_window_left(QWidget& window, double twips) {
    const int x = static_cast<int>(std::lround(twips / twips_per_pixel_x()));
    const QRect inside = window.geometry();
    window.setGeometry(QRect(
        QPoint(screen().geometry().left() + x + frame(window).left(), inside.y()), inside.size()));
}

void QtScreenMetrics::set_window_top(QWidget& window, double twips) {
    const int y = static_cast<int>(std::lround(twips / twips_per_pixel_y()));
    const QRect inside = window.geometry();
    window.setGeometry(QRect(
        QPoint(inside.x(), screen().geometry().top() + y + frame(window).top()), inside.size()));
}

} // namespace zestoria
