#include "balloon.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

QImage balloonIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 32.0, size / 32.0);

    const QColor grey(150, 150, 150);
    // String first, so the knot sits on top of it.
    QPainterPath string;
    string.moveTo(16, 25.5);
    string.cubicTo(14.5, 27.5, 17.5, 29, 16, 31.5);
    p.setPen(QPen(grey, 1.1, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(string);

    QPainterPath knot;
    knot.moveTo(16, 23.5);
    knot.lineTo(18.2, 26.2);
    knot.lineTo(13.8, 26.2);
    knot.closeSubpath();
    p.setPen(Qt::NoPen);
    p.fillPath(knot, QColor(140, 0, 0));

    const QRectF body(6, 1, 20, 23.5);
    QRadialGradient shade(QPointF(16, 11), 13, QPointF(20, 6.5));
    shade.setColorAt(0, QColor(255, 110, 110));
    shade.setColorAt(0.25, QColor(255, 20, 20));
    shade.setColorAt(0.75, QColor(180, 0, 0));
    shade.setColorAt(1, QColor(120, 0, 0));
    p.setBrush(shade);
    p.drawEllipse(body);

    // Grey rim along the left side.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(grey, 1.3, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(body.adjusted(0.6, 0.6, -0.6, -0.6), 105 * 16, 150 * 16);
    return image;
}
