#pragma once

#include <QImage>
#include <QPainter>

// The four reel symbols, each drawn with its ground into a 57 x 57 cell at
// the painter's origin; the pay table draws them smaller by scaling.
enum class Symbol { O = 0, X = 1, Bar = 2, Jackpot = 3 };

void paintSymbol(QPainter& p, Symbol symbol);
void paintJackpotStar(QPainter& p, QPointF centre, double outer);

// The middle sheet: the symbols at full strength, cell n at row n / 2,
// column n % 2.
QImage normalSheet();
