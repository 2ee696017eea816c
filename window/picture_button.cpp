/*
 * Draws a button from whole pictures and lets Enter work it. State changes of the base class lead
 * to a repaint, which picks the picture afresh, so no copy of the state is kept here.
 */
#include "window/picture_button.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace zestoria {

PictureButton::PictureButton(const QString& normal, const QString& pressed, const QString& disabled,
                             QWidget* parent)
    : QAbstractButton(parent), normal_(normal), pressed_(pressed), disabled_(disabled) {
    setFocusPolicy(Qt::StrongFocus);
}

const QPixmap& PictureButton::current_picture() const {
    // Disabled is tested first, so it wins even over a button that is still down.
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
        // Drawn after the picture and 3 pixels inside each edge, because the picture would
        // otherwise cover it.
        option.rect = rect().adjusted(3, 3, -3, -3);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

// Enter presses the button that has the focus, as Space does.
void PictureButton::keyPressEvent(QKeyEvent* event) {
    // Auto-repeat is left out so that holding Enter down clicks once, not repeatedly.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !event->isAutoRepeat()) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

} // namespace zestoria
