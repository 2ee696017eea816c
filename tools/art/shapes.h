#pragma once

#include <QFont>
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

// A five-pointed star with its top point straight up.
QPainterPath star(QPointF centre, double outer, double inner);

} // namespace shapes
