#pragma once

#include <QPixmap>
#include <QWidget>

namespace zestoria {

// The game window's client area: black, with the cabinet picture at its natural size in
// the top-left corner.
class CabinetFace final : public QWidget {
    Q_OBJECT
  public:
    CabinetFace(const QString& picture, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPixmap picture_;
};

} // namespace zestoria
