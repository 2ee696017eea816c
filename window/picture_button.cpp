#include "window/picture_button.h"

#include <QPainter>
#include <QStyleOptionFocusRect>

namespace zestoria {

PictureButton::PictureButton(const QString& normal, const QString& pressed, const QString& disabled,
                             QWidget* parent)
    : QAbstractButton(parent), normal_(normal), pressed_(pressed), disabled_(disabled) {
    setFocusPolicy(Qt::StrongFocus);
}

const QPixmap& PictureButton::current_picture() const {
    if (!isEnabled())
        return disabled_;
    return isDown() ? pressed_ : normal_;
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, current_picture());
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect().adjusted(3, 3, -3, -3);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

} // namespace zestoria
