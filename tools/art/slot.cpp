/*
 * Paints the coin acceptor in layers: the grey panel, the arrow plate, the silver-framed opening
 * and the plate listing the coins. slotPicture() runs these for each look and then adds a coin for
 * Press or Release, clipped so that it appears to pass into the opening. The coin helpers and
 * slotCoinArea() all work from `opening` and `coinRadius`, so changing either moves the coin and
 * its reported area together. The painter is shared, so pen and brush settings carry over from one
 * layer to the next.
 */
#include "slot.h"

#include "palette.h"
#include "shapes.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

const QSize size(99, 95);
// The opening, black inside its silver frame.
const QRectF opening(46, 22, 7, 52);
// The coin is 35 pixels across and so fits within the opening's height of 52.
constexpr double coinRadius = 17.5;

// The first fill covers the whole picture, which matters because slotPicture() hands over an image
// with uninitialised pixels.
void paintPanel(QPainter& p) {
    p.fillRect(QRect(QPoint(0, 0), size), Qt::black);
    // The frame: rings shading from dark grey outside to mid grey inside,
    // each lighter along its top and left edge.
    for (int i = 1; i <= 5; ++i) {
        // Each ring is filled over the one before it, leaving a one-pixel border of each visible.
        // The greys run from 74 at i = 1 to 130 at i = 5.
        const int g = 60 + i * 14;
        const QRect ring(i, i, size.width() - 2 * i, size.height() - 2 * i);
        p.fillRect(ring, QColor(g, g, g));
        p.fillRect(QRect(ring.left(), ring.top(), ring.width(), 1), QColor(g + 40, g + 40, g + 40));
        p.fillRect(QRect(ring.left(), ring.top(), 1, ring.height()),
                   QColor(g + 30, g + 30, g + 30));
    }
    QLinearGradient faceShade(0, 6, 0, size.height() - 6);
    faceShade.setColorAt(0, QColor(176, 176, 176));
    faceShade.setColorAt(1, QColor(146, 146, 146));
    p.fillRect(QRect(6, 6, size.width() - 12, size.height() - 12), faceShade);
}

void paintArrowPlate(QPainter& p) {
    const QRectF plate(9, 20, 31, 56);
    p.fillRect(plate, palette::fullRed);
    p.setPen(QPen(QColor(90, 0, 0), 1));
    // Insetting by half a pixel puts the one-pixel line on pixel centres; on the plate's edge
    // itself antialiasing would spread it over two rows.
    p.drawRect(plate.adjusted(0.5, 0.5, -0.5, -0.5));
    // The arrow is symmetrical about y = 48, the middle of the opening, so it points at where the
    // coin goes in.
    QPainterPath arrow;
    arrow.moveTo(13, 42);
    arrow.lineTo(24, 42);
    arrow.lineTo(24, 35);
    arrow.lineTo(36, 48);
    arrow.lineTo(24, 61);
    arrow.lineTo(24, 54);
    arrow.lineTo(13, 54);
    arrow.closeSubpath();
    p.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arrow);
}

void paintOpening(QPainter& p) {
    // The gradient runs left to right over the frame only, from x = 42 to x = 57, as the opening
    // is widened by 4 on each side.
    QLinearGradient silver(opening.left() - 4, 0, opening.right() + 4, 0);
    silver.setColorAt(0, QColor(250, 250, 250));
    silver.setColorAt(0.5, QColor(200, 200, 205));
    silver.setColorAt(1, QColor(235, 235, 240));
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(silver);
    p.drawRoundedRect(opening.adjusted(-4, -4, 4, 4), 2, 2);
    p.setPen(Qt::NoPen);
    p.fillRect(opening, Qt::black);
}

void paintCoinPlate(QPainter& p) {
    const QRectF plate(59, 9, 32, 77);
    p.fillRect(plate, palette::fullRed);
    p.setPen(QPen(QColor(90, 0, 0), 1));
    // paintOpening() leaves its silver brush set, and drawRect() would fill the red plate with it.
    p.setBrush(Qt::NoBrush);
    p.drawRect(plate.adjusted(0.5, 0.5, -0.5, -0.5));
    p.setPen(Qt::NoPen);
    const QColor lighter(255, 150, 150);
    const QFont bold = shapes::font("Liberation Sans", 11, true);
    const QStringList coins = {
        QStringLiteral("\u00a32"), QStringLiteral("\u00a31"), "50p", "20p", "10p", "5p"};
    double baseline = plate.top() + 13;
    for (const QString& coin : coins) {
        p.fillPath(shapes::textCentred(coin, bold, plate.center().x(), baseline), lighter);
        baseline += 12;
    }
}

QRadialGradient coinShade(QPointF centre) {
    // The focal point lies up and to the left of the centre, which places the highlight there. It
    // has to stay within the radius for the shading to remain a full disc.
    QRadialGradient g(centre, coinRadius, centre - QPointF(5, 6));
    g.setColorAt(0, QColor(255, 255, 120));
    g.setColorAt(0.55, QColor(245, 230, 0));
    g.setColorAt(0.85, QColor(170, 160, 0));
    g.setColorAt(1, QColor(90, 90, 20));
    return g;
}

void paintCoinHalfIn(QPainter& p) {
    // The centre sits on the opening's left edge and the clip ends there, so exactly the left half
    // of the coin shows.
    const QPointF centre(opening.left(), opening.center().y());
    p.save();
    p.setClipRect(QRectF(0, 0, opening.left(), size.height()));
    p.setBrush(coinShade(centre));
    p.setPen(QPen(QColor(90, 90, 20), 1));
    // Half a pixel is taken off the radius so that the outer edge of the one-pixel pen ends at
    // coinRadius.
    p.drawEllipse(centre, coinRadius - 0.5, coinRadius - 0.5);
    p.restore();
}

void paintCoinNearlyGone(QPainter& p) {
    // The centre is at 53 + 17.5 - 2.5 = 68, so the coin's left edge is at 50.5 and the clip
    // leaves a sliver 2.5 pixels wide at the right of the opening.
    const QPointF centre(opening.right() + coinRadius - 2.5, opening.center().y());
    p.save();
    p.setClipRect(opening);
    p.setPen(Qt::NoPen);
    p.setBrush(coinShade(centre));
    p.drawEllipse(centre, coinRadius, coinRadius);
    p.restore();
}

} // namespace

// Spans both coin positions with a margin of one pixel. The rectangle starts at (27.5, 29.5) and
// measures 26.5 x 37; rounding outwards makes it start at (27, 29) and measure 27 x 38.
QRect slotCoinArea() {
    return QRectF(opening.left() - coinRadius - 1, opening.center().y() - coinRadius - 1,
                  coinRadius + opening.width() + 2, 2 * coinRadius + 2)
        .toAlignedRect();
}

QImage slotPicture(SlotLook look) {
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paintPanel(p);
    paintArrowPlate(p);
    paintOpening(p);
    paintCoinPlate(p);
    // The coin goes on last, since paintPanel() and paintOpening() would paint over it.
    if (look == SlotLook::Press)
        paintCoinHalfIn(p);
    else if (look == SlotLook::Release)
        paintCoinNearlyGone(p);
    return image;
}
