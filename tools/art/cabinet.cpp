/*
 * Paints the machine's face as one fixed-size picture. The ground and the bottom band are written
 * straight into the image, then one painter is handed through the helpers, and the unlit lamps
 * come last. Later parts cover earlier ones, so the order of the calls matters. The helpers share
 * the painter's pen and brush, and each sets what it needs before drawing a shape. Positions are
 * pixels of the finished picture.
 */
#include "cabinet.h"

#include "lamps.h"
#include "palette.h"
#include "shapes.h"
#include "slot.h"
#include "symbols.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

namespace {

constexpr int width = 435;
constexpr int height = 460;

// Red down to black from the band's top to y 443, black below.
void paintBand(QImage& image) {
    constexpr int top = 400;
    constexpr int black = 443;
    for (int y = top; y < height; ++y) {
        // Integer interpolation, with half the divisor added for rounding: y 400 gives 246 and y
        // 442 gives (246 + 21) / 43 = 6. The test for black keeps the rows below from turning
        // negative.
        const int red = y >= black ? 0 : (246 * (black - y) + (black - top) / 2) / (black - top);
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(red, 0, 0));
    }
}

void paintNotice(QPainter& p) {
    const QRectF box(76, 3, 252, 25);
    p.setPen(QPen(QColor(20, 20, 20), 1));
    p.setBrush(QColor(64, 64, 64));
    // The half-pixel inset puts the 1-pixel pen on pixel centres, so the border is sharp and stays
    // inside the box.
    p.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    p.setPen(Qt::NoPen);
    const QFont bold = shapes::font("Liberation Sans", 10, true);
    p.fillPath(shapes::textCentred(QStringLiteral("NO MORE THAN \u00a315 PAID IN ANY ONE PLAY"),
                                   bold, box.center().x(), 14),
               Qt::white);
    p.fillPath(shapes::textCentred(QStringLiteral("80% PAYOUT  \u2022  25p A PLAY"), bold,
                                   box.center().x(), 25),
               Qt::white);
}

void paintRibbon(QPainter& p) {
    // A ribbon twisting about a wavy centre line: one face blue, the other
    // green, with black edges; its width follows the cosine of the twist.
    const QColor blue(0, 60, 255);
    const QColor green(0, 170, 60);
    constexpr double step = 0.5;
    for (double y = -2; y < 300; y += step) {
        // The half width turns negative where the cosine does, so the two sides swap over instead
        // of stopping. The first crossing is near y 36, where t / 23 reaches a quarter turn and
        // the ribbon is seen edge on.
        auto edge = [](double t, int side) {
            const double centre = 52 + 14 * std::sin(t / 37.0);
            const double half = 24 * std::cos(t / 23.0);
            return centre + side * half;
        };
        // Each strip overlaps the next so no red shows through the seams.
        const double y1 = y + 2 * step;
        QPainterPath quad;
        quad.moveTo(edge(y, -1), y);
        quad.lineTo(edge(y, 1), y);
        quad.lineTo(edge(y1, 1), y1);
        quad.lineTo(edge(y1, -1), y1);
        quad.closeSubpath();
        // The sign of the cosine at mid-step picks the face, so the colour changes where the sides
        // cross. Its size sets the light, from 0.55 edge on to 1 face on: a blue of 255 falls to
        // 140 at the crossing.
        const double c = std::cos((y + step / 2) / 23.0);
        const QColor faceColour = c >= 0 ? blue : green;
        const double light = 0.55 + 0.45 * std::abs(c);
        p.fillPath(quad, QColor(int(faceColour.red() * light), int(faceColour.green() * light),
                                int(faceColour.blue() * light)));
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 2.2));
    for (int side : {-1, 1}) {
        QPainterPath line;
        for (double y = -2; y <= 300; y += 1) {
            // This repeats the formula of edge() above; the two must change together or the black
            // outline leaves the coloured strips.
            const double x = 52 + 14 * std::sin(y / 37.0) + side * 24 * std::cos(y / 23.0);
            if (y == -2)
                line.moveTo(x, y);
            else
                line.lineTo(x, y);
        }
        p.drawPath(line);
    }
    p.setPen(Qt::NoPen);

    struct Star {
        QPointF centre;
        double size;
        QColor colour;
    };
    const Star stars[] = {
        {{14, 22}, 9, QColor(40, 90, 255)}, {{97, 48}, 10, palette::gold},
        {{16, 98}, 8, QColor(0, 200, 70)},  {{99, 130}, 9, Qt::white},
        {{12, 168}, 10, palette::gold},     {{101, 176}, 7, QColor(40, 90, 255)},
        {{16, 246}, 9, Qt::white},          {{96, 280}, 10, QColor(0, 200, 70)},
    };
    for (const Star& s : stars) {
        // The third argument is a fixed share of the size, so stars of every size keep the same
        // proportions.
        const QPainterPath path = shapes::star(s.centre, s.size, s.size * 0.42);
        p.fillPath(path, s.colour);
        p.strokePath(path, QPen(Qt::black, 1));
    }
}

void paintPoundSign(QPainter& p) {
    const QFont serif = shapes::font("Liberation Serif", 48, true, true);
    const QPainterPath pound =
        shapes::textIn(QStringLiteral("\u00a3"), serif, QRectF(119, 36, 41, 34));
    p.fillPath(pound.translated(1, 1), QColor(0, 70, 0));
    p.fillPath(pound, palette::displayGreen);
}

void paintTitleBox(QPainter& p) {
    const QRectF box(137, 87, 194, 30);
    p.setPen(QPen(QColor(60, 0, 0), 1));
    p.setBrush(QColor(130, 0, 0));
    p.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 7, 7);
    p.setPen(Qt::NoPen);
    const QColor light(255, 220, 200);
    const QFont bold = shapes::font("Liberation Serif", 19, true);
    p.fillPath(shapes::textCentred("Win Bank", bold, 204, 108), light);
    p.fillRect(QRectF(265, 91, 3, 22), light);
    p.fillPath(shapes::textCentred("Plays", bold, 299, 108), light);
}

void paintReelColumns(QPainter& p) {
    const int lefts[] = {118, 189, 262};
    const int rights[] = {179, 251, 324};
    for (int i = 0; i < 3; ++i) {
        // Both edges are inclusive, hence the 1 added: the first column is 179 - 118 + 1 = 62
        // pixels wide, the other two 63.
        const QRectF column(lefts[i], 124, rights[i] - lefts[i] + 1, 176);
        p.setPen(QPen(QColor(60, 0, 0), 1));
        p.setBrush(palette::darkRed);
        p.drawRoundedRect(column.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    }
    p.setPen(Qt::NoPen);
}

void paintWinLine(QPainter& p) {
    const QFont bold = shapes::font("Liberation Sans", 14, true);
    // Both words sit in boxes centred on y 212, which is the middle of the reel columns, 124 + 176
    // / 2.
    p.fillPath(shapes::textFilling("Win", bold, QRectF(87, 208, 24, 8)), Qt::white);
    p.fillPath(shapes::textFilling("Line", bold, QRectF(331, 208, 27, 8)), Qt::white);
}

void paintPayTable(QPainter& p) {
    const QRectF frame(20, 300, 386, 104);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 20, 20));
    p.drawRoundedRect(frame, 5, 5);
    const QRectF panel(24, 313, 378, 78);
    p.fillRect(panel, Qt::white);

    const QColor balls[] = {QColor(150, 0, 200), QColor(255, 30, 30), QColor(30, 60, 255),
                            QColor(0, 190, 60), QColor(255, 230, 0)};
    // The rows run along the middle of the frame's borders above and below the white panel: 300 to
    // 313 and 391 to 404. The colour count restarts with each row, so both show the same sequence.
    for (double row : {306.5, 397.5}) {
        int n = 0;
        for (double x = 27; x < 402; x += 9, ++n) {
            QRadialGradient g(QPointF(x, row), 4, QPointF(x - 1.3, row - 1.3));
            const QColor c = balls[n % 5];
            g.setColorAt(0, c.lighter(170));
            g.setColorAt(1, c.darker(140));
            p.setBrush(g);
            p.drawEllipse(QPointF(x, row), 3.6, 3.6);
        }
    }

    // Symbols are drawn on a 57 by 57 grid, so the painter is moved, scaled and clipped for each
    // and then restored. The border is drawn after restore() to stay one pixel wide at any size;
    // it lies just outside the square, where the clip would have cut it off.
    auto symbolAt = [&p](Symbol s, double x, double y, double size) {
        p.save();
        p.translate(x, y);
        p.scale(size / 57.0, size / 57.0);
        p.setClipRect(0, 0, 57, 57);
        paintSymbol(p, s);
        p.restore();
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(x - 0.5, y - 0.5, size + 1, size + 1));
        p.setPen(Qt::NoPen);
    };
    const QFont prize = shapes::font("Liberation Serif", 30, true, true);
    const QColor green(0, 150, 0);
    // The dark copy goes first, one pixel right and down, so it shows as a shadow behind the green
    // text.
    auto prizeAt = [&](const QString& text, double centreX, double baseline) {
        const QPainterPath path = shapes::textCentred(text, prize, centreX, baseline);
        p.fillPath(path.translated(1, 1), QColor(0, 70, 0));
        p.fillPath(path, green);
    };

    // Upper row: the jackpot.
    for (int i = 0; i < 3; ++i)
        symbolAt(Symbol::Jackpot, 122 + i * 39, 316, 34);
    prizeAt(QStringLiteral("\u00a315"), 288, 345);

    p.fillRect(QRectF(30, 352, 366, 1), QColor(200, 200, 200));
    p.fillRect(QRectF(212.5, 356, 1, 32), QColor(200, 200, 200));

    // Lower row: three X on the left, three BAR on the right.
    prizeAt(QStringLiteral("\u00a31"), 52, 383);
    // Squares of 32 placed 42 apart end at 164 + 32 = 196, short of the divider at 212.5; the
    // other three start at 222, beyond it.
    for (int i = 0; i < 3; ++i)
        symbolAt(Symbol::X, 80 + i * 42, 356, 32);
    for (int i = 0; i < 3; ++i)
        symbolAt(Symbol::Bar, 222 + i * 42, 356, 32);
    prizeAt(QStringLiteral("\u00a35"), 375, 383);
}

} // namespace

QImage cabinetPicture() {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(palette::face);
    paintBand(image);
    {
        // The painter lives in its own block so that it has ended before paintUnlitLadder()
        // changes the same image.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // The ribbon comes first because the notice overlaps its right edge at the top and the pay
        // table covers its lower end.
        paintRibbon(p);
        paintNotice(p);
        paintPoundSign(p);
        paintTitleBox(p);
        paintReelColumns(p);
        paintWinLine(p);
        paintPayTable(p);
        p.drawImage(336, 0, slotPicture(SlotLook::Rest));
    }
    paintUnlitLadder(image);
    return image;
}
