#pragma once

#include <QAbstractButton>
#include <QPixmap>

namespace zestoria {

// A command button that shows one of three pictures: normal, pressed while held down,
// disabled while disabled. The picture fills the button.
class PictureButton final : public QAbstractButton {
    Q_OBJECT
  public:
    PictureButton(const QString& normal, const QString& pressed, const QString& disabled,
                  QWidget* parent);

    // The picture the button shows in its present state.
    const QPixmap& current_picture() const;
    QSize sizeHint() const override { return normal_.size(); }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QPixmap normal_;
    QPixmap pressed_;
    QPixmap disabled_;
};

} // namespace zestoria
