/*
 * Compares two pictures for the image tests and puts the first mismatch into the failure message.
 */
#pragma once

#include <QImage>

#include <gtest/gtest.h>

// Pixel-for-pixel equality, telling the first pixel that differs.
inline ::testing::AssertionResult same_image(const QImage& actual, const QImage& expected) {
    // Both are brought to one format first, so a different storage format alone does not count as
    // a difference.
    const QImage a = actual.convertToFormat(QImage::Format_ARGB32);
    const QImage e = expected.convertToFormat(QImage::Format_ARGB32);
    if (a.size() != e.size())
        return ::testing::AssertionFailure() << "size " << a.width() << "x" << a.height()
                                             << " instead of " << e.width() << "x" << e.height();
    // Rows are scanned from the top and each row from the left, which decides the pixel reported.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != e.pixel(x, y))
                return ::testing::AssertionFailure()
                       << "pixel " << x << "," << y << " is " << std::hex << a.pixel(x, y)
                       << " instead of " << e.pixel(x, y);
    return ::testing::AssertionSuccess();
}
