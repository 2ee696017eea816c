/*
 * Cuts the sheet by integer division: 114 x 114 in 2 rows and 2 columns gives cells of 57 x 57.
 */
#include "window/cell_picker.h"

namespace zestoria {

// Rows and columns must be above zero, as both are divisors; pixels left over at the right and
// bottom are dropped.
CellPicker::CellPicker(const QPixmap& sheet, int rows, int columns) {
    const int width = sheet.width() / columns;
    const int height = sheet.height() / rows;
    cells_.reserve(static_cast<std::size_t>(rows * columns));
    for (int n = 0; n < rows * columns; ++n)
        cells_.push_back(sheet.copy((n % columns) * width, (n / columns) * height, width, height));
}

} // namespace zestoria
