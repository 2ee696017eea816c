/*
 * Loads pictures in 32-bit form so tests can compare pixel values directly, and boxes the area
 * where two differ.
 */
#include "committed.h"

QImage committed(const QString& name) {
    QImage image(QStringLiteral(ZESTORIA_ASSETS_DIR "/") + name);
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32
                                                         : QImage::Format_RGB32);
}

// Walks a's size, so b must be at least as large. Equal pictures give an empty rectangle.
QRect differences(const QImage& a, const QImage& b) {
    QRect box;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}
