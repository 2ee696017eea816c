/*
 * Loads the picture once, in the constructor, and repaints from that pixmap, with the black fill
 * laid underneath first.
 */
#include "window/cabinet_face.h"

#include <QPainter>

namespace zestoria {

CabinetFace::CabinetFace(const QString& picture, QWidget* parent)
    : QWidget(parent), picture_(picture) {}

void CabinetFace::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.drawPixmap(0, 0, picture_);
}

} // namespace zestoria
