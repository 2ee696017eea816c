/*
 * Draws a red balloon with a knot, a string and a grey rim as an icon. The parts are painted from
 * back to front, so the body covers the knot's tip.
 */
#include "balloon.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

QImage balloonIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // All coordinates and pen widths below are in units of a 32 by 32 grid; at size 64 each unit
    // becomes 2 pixels.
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
    // The focal point lies above and to the right of the centre, which puts the highlight there.
    QRadialGradient shade(QPointF(16, 11), 13, QPointF(20, 6.5));
    shade.setColorAt(0, QColor(255, 90, 90));
    shade.setColorAt(0.18, QColor(250, 20, 20));
    shade.setColorAt(0.55, QColor(170, 0, 0));
    shade.setColorAt(1, QColor(105, 0, 0));
    // The body narrows a little towards the knot.
    QPainterPath balloon;
    balloon.addEllipse(body);
    QPainterPath neck;
    neck.moveTo(12.5, 21);
    neck.quadTo(16, 25.5, 19.5, 21);
    neck.closeSubpath();
    balloon = balloon.united(neck);
    p.setBrush(shade);
    p.drawPath(balloon);

    // Grey rim along the left side.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(grey, 1.2, Qt::SolidLine, Qt::RoundCap));
    // Angles are in sixteenths of a degree, anticlockwise from three o'clock, so the arc runs from
    // 110 to 245 degrees. The inset is half the pen width and keeps the stroke inside the body.
    p.drawArc(body.adjusted(0.6, 0.6, -0.6, -0.6), 110 * 16, 135 * 16);
    return image;
}
