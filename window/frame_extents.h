#pragma once

#include <QMargins>

class QWidget;

namespace zestoria {

// The frame that the window manager will put around a top-level window that is not
// shown yet: its border widths and title bar, in pixels. Zero margins without an X11
// window manager that can tell (and offscreen), so callers treat the window as frameless.
QMargins frame_extents(QWidget& window);

} // namespace zestoria
