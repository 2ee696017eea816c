#pragma once

#include <QPixmap>

#include <vector>

namespace zestoria {

// A picture cut into a grid of equal cells, numbered row by row from the top left. The
// cells are cut once, here, so that fetching one costs nothing.
class CellPicker {
  public:
    CellPicker(const QPixmap& sheet, int rows, int columns);

    int count() const { return static_cast<int>(cells_.size()); }
    const QPixmap& cell(int n) const { return cells_.at(static_cast<std::size_t>(n)); }

  private:
    std::vector<QPixmap> cells_;
};

} // namespace zestoria
