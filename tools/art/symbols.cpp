/*
 * Draws the four reel symbols as vector shapes and assembles them into the sheet from which the
 * other sheets are computed. paintSymbol() sets up the painter, picks the drawing for a symbol and
 * restores the painter afterwards, so the drawings can change the pen freely. normalSheet() moves
 * the origin to each cell in turn and calls it with the cell number as the symbol. The jackpot
 * star is a separate public function that can be drawn at any centre and size.
 */
#include "symbols.h"

#include "palette.h"
#include "shapes.h"
#include "sheets.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

namespace {

constexpr double cell = sheets::cellSize;

void paintO(QPainter& p) {
    p.fillRect(QRectF(0, 0, cell, cell), Qt::black);
    QPainterPath ring;
    // Two ellipses in one path leave a hole under the default odd-even fill. The ring is 9.5 thick
    // at the sides, from 10 to 19.5, and 8 at top and bottom.
    ring.addEllipse(QRectF(10, 4.5, 37, 48));
    ring.addEllipse(QRectF(19.5, 12.5, 18, 32));
    p.fillPath(ring, Qt::white);
}

void paintX(QPainter& p) {
    p.fillRect(QRectF(0, 0, cell, cell), QColor(255, 28, 28));
    QPen pen(Qt::white, 10, Qt::SolidLine, Qt::FlatCap);
    p.setPen(pen);
    p.drawLine(QPointF(7, 5), QPointF(50, 52));
    p.drawLine(QPointF(50, 5), QPointF(7, 52));
    // Puts back the pen-less state that paintSymbol() sets up, so later fills get no white
    // outline.
    p.setPen(Qt::NoPen);
}

void paintBar(QPainter& p) {
    const QColor blue(0, 0, 255);
    p.fillRect(QRectF(0, 0, cell, cell), Qt::white);
    p.fillRect(QRectF(3, 6, 51, 5), blue);
    p.fillRect(QRectF(3, 46, 51, 5), blue);
    const QFont bold = shapes::font("Liberation Sans", 24, true);
    // The word is stretched to exactly 47 x 17, so the installed font affects the letter shapes
    // but not the space they take.
    p.fillPath(shapes::textFilling("BAR", bold, QRectF(5, 20, 47, 17)), blue);
}

void paintJackpot(QPainter& p) {
    const QColor lightRed(255, 140, 140);
    p.fillRect(QRectF(0, 0, cell, cell), Qt::white);
    const QFont bold = shapes::font("Liberation Sans", 24, true);
    p.fillPath(shapes::textFilling("JACK", bold, QRectF(2, 3, 53, 20)), lightRed);
    p.fillPath(shapes::textFilling("POT", bold, QRectF(6, 34, 45, 20)), lightRed);
    // Drawn after the words, so the star covers their middle. Its top point reaches y = 30.5 -
    // 27.5 = 3, inside the cell.
    paintJackpotStar(p, QPointF(28.5, 30.5), 27.5);
}

} // namespace

// Paints ten triangles from the centre, each spanning two neighbouring corners, and then strokes
// the outline over their edges. The corner angles must match those in shapes::star(), or the
// outline would not lie on the facets.
void paintJackpotStar(QPainter& p, QPointF c, double outer) {
    const double inner = outer * 0.42;
    const QPainterPath outline = shapes::star(c, outer, inner);
    p.save();
    p.setPen(Qt::NoPen);
    // Each point is split along its ridge into a lit and a shaded facet.
    for (int i = 0; i < 10; ++i) {
        const double a0 = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const double a1 = a0 + std::numbers::pi / 5;
        const double r0 = i % 2 == 0 ? outer : inner;
        const double r1 = i % 2 == 0 ? inner : outer;
        QPainterPath facet;
        facet.moveTo(c);
        facet.lineTo(c.x() + r0 * std::cos(a0), c.y() + r0 * std::sin(a0));
        facet.lineTo(c.x() + r1 * std::cos(a1), c.y() + r1 * std::sin(a1));
        facet.closeSubpath();
        // a0 plus 18 degrees is the middle of the facet. The cosine peaks where that angle is -2.2
        // radians, so facets facing up and to the left are brightest; light runs from 0 to 1,
        // which keeps the colours below in range.
        const double light = 0.5 + 0.5 * std::cos(a0 + std::numbers::pi / 10 + 2.2);
        const QColor facetColour = i % 2 == 0
                                       ? QColor(255, 170 + int(70 * light), int(60 * light))
                                       : QColor(200 + int(40 * light), 130 + int(50 * light), 0);
        p.fillPath(facet, facetColour);
    }
    // The line grows with the star but stays at least one pixel wide: an outer radius of 27.5
    // gives 1.25, and anything below 22 gives 1.
    p.setPen(QPen(QColor(140, 80, 0), std::max(1.0, outer / 22)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);
    p.restore();
}

void paintSymbol(QPainter& p, Symbol symbol) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    switch (symbol) {
    case Symbol::O:
        paintO(p);
        break;
    case Symbol::X:
        paintX(p);
        break;
    case Symbol::Bar:
        paintBar(p);
        break;
    case Symbol::Jackpot:
        paintJackpot(p);
        break;
    }
    p.restore();
}

QImage normalSheet() {
    QImage sheet(sheets::sheetSize, sheets::sheetSize, QImage::Format_RGB32);
    sheet.fill(Qt::black);
    QPainter p(&sheet);
    for (int n = 0; n < 4; ++n) {
        p.save();
        p.translate(n % 2 * sheets::cellSize, n / 2 * sheets::cellSize);
        // Set after the translation, so the clip is in the cell's own coordinates and antialiased
        // edges cannot spill into a neighbouring cell.
        p.setClipRect(0, 0, sheets::cellSize, sheets::cellSize);
        // The enum's values are the cell numbers, so renumbering Symbol would rearrange the sheet
        // and every picture cut from it.
        paintSymbol(p, static_cast<Symbol>(n));
        p.restore();
    }
    return sheet;
}
