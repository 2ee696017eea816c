#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QString>

// Small geometric helpers shared by the drawings.
namespace shapes {

QFont font(const QString& family, int pixelSize, bool bold = false, bool italic = false);

// The outline of `text`, scaled evenly and centred so that it fits `box`.
QPainterPath textIn(const QString& text, const QFont& font, const QRectF& box);
// The same, but stretched so that it fills `box` exactly.
QPainterPath textFilling(const QString& text, const QFont& font, const QRectF& box);

// The outline of `text` at the font's own size, centred on `centreX` with
// its baseline at `baseline`.
QPainterPath textCentred(const QString& text, const QFont& font, double centreX, double baseline);

// A five-pointed star with its top point straight up.
QPainterPath star(QPointF centre, double outer, double inner);

// Coverage of a path, 0..255 per pixel, in a picture of `size`.
QImage coverage(const QPainterPath& path, QSize size);
// Blends `colour` into `target` by the mask's coverage with exact integer
// rounding, so pictures that share a mask agree wherever it is zero or full.
void blendMask(QImage& target, QPoint at, const QImage& mask, const QColor& colour);

} // namespace shapes
