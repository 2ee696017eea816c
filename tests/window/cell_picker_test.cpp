/*
 * Paints a sheet of four known 57-pixel cells, cuts it with a 2 by 2 picker and compares each cell
 * with the same area of the sheet.
 */
#include "window/cell_picker.h"

#include <QImage>

#include <gtest/gtest.h>

TEST(CellPicker, CutsCellsRowByRowFromTheTopLeft) {
    QImage sheet(114, 114, QImage::Format_ARGB32);
    const QColor colours[4] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
    // The shade depends on the place inside a cell, so a cut one pixel off fails too: (60, 3) is
    // green darkened by 106.
    for (int y = 0; y < 114; ++y)
        for (int x = 0; x < 114; ++x)
            sheet.setPixelColor(x, y, colours[(y / 57) * 2 + x / 57].darker(100 + x % 57 + y % 57));
    const zestoria::CellPicker picker(QPixmap::fromImage(sheet), 2, 2);
    ASSERT_EQ(picker.count(), 4);
    for (int n = 0; n < 4; ++n) {
        const QImage cell = picker.cell(n).toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(cell, sheet.copy((n % 2) * 57, (n / 2) * 57, 57, 57)) << n;
        // Fetching again hands back the same ready picture.
        EXPECT_EQ(picker.cell(n).cacheKey(), picker.cell(n).cacheKey());
    }
}
