#pragma once

#include <QLabel>

namespace zestoria {

// The coin slot's picture box: reports every mouse button going down or up on it,
// whichever button and modifiers, wherever on it.
class CoinSlot final : public QLabel {
    Q_OBJECT
  public:
    explicit CoinSlot(QWidget* parent) : QLabel(parent) {}

  signals:
    void mouse_down();
    void mouse_up();

  protected:
    void mousePressEvent(QMouseEvent*) override { emit mouse_down(); }
    void mouseReleaseEvent(QMouseEvent*) override { emit mouse_up(); }
};

} // namespace zestoria
