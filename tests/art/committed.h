#pragma once

#include <QImage>
#include <QRect>
#include <QString>

// A committed picture from assets/, as 32-bit RGB (or ARGB for the icon).
QImage committed(const QString& name);

inline const QRgb faceRed = qRgb(246, 0, 0);

// The smallest rectangle holding every pixel where a and b differ.
QRect differences(const QImage& a, const QImage& b);
