/*
 * Builds vector outlines for text and stars, and turns outlines into blended pixels. The text
 * functions lay the outline out at the origin, measure its bounding box and then move or scale it
 * into place. coverage() rasterises a path into a mask, and blendMask() mixes a colour into a
 * target through that mask, so one mask can serve several pictures.
 */
#include "shapes.h"

#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace shapes {

// Hinting is off because it would bend the letter shapes to the pixel grid of this one size, and
// the outlines are often scaled afterwards.
QFont font(const QString& family, int pixelSize, bool bold, bool italic) {
    QFont f(family);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setItalic(italic);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferOutline);
    return f;
}

// The smaller of the two ratios wins, so neither side overflows: an outline of 20 x 5 in a box of
// 40 x 20 has ratios 2 and 4 and becomes 40 x 10. The text must leave a visible outline, as its
// width and height are divisors.
QPainterPath textIn(const QString& text, const QFont& font, const QRectF& box) {
    QPainterPath raw;
    raw.addText(0, 0, font, text);
    const QRectF b = raw.boundingRect();
    const double scale = std::min(box.width() / b.width(), box.height() / b.height());
    // The step written last acts first: the outline's centre moves to the origin, is scaled there
    // and then goes to the box's centre.
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.scale(scale, scale);
    t.translate(-b.center().x(), -b.center().y());
    return t.map(raw);
}

// Width and height get separate ratios, so the letters may be distorted.
QPainterPath textFilling(const QString& text, const QFont& font, const QRectF& box) {
    QPainterPath raw;
    raw.addText(0, 0, font, text);
    const QRectF b = raw.boundingRect();
    QTransform t;
    t.translate(box.left(), box.top());
    t.scale(box.width() / b.width(), box.height() / b.height());
    t.translate(-b.left(), -b.top());
    return t.map(raw);
}

// Centres the inked outline, not the advance width, so side bearings do not shift the text.
QPainterPath textCentred(const QString& text, const QFont& font, double centreX, double baseline) {
    QPainterPath raw;
    raw.addText(0, 0, font, text);
    return raw.translated(centreX - raw.boundingRect().center().x(), baseline);
}

QPainterPath star(QPointF centre, double outer, double inner) {
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        // The ten corners are 36 degrees apart, with outer ones at even i. The first angle is -90
        // degrees, which points up because y grows downwards.
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const QPointF p(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

QImage coverage(const QPainterPath& path, QSize size) {
    QImage mask(size, QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    QPainter p(&mask);
    p.setRenderHint(QPainter::Antialiasing);
    // White at full opacity leaves the coverage in the alpha channel, which is what blendMask()
    // reads.
    p.fillPath(path, Qt::white);
    return mask;
}

void blendMask(QImage& target, QPoint at, const QImage& mask, const QColor& colour) {
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x) {
            // Uncovered pixels are skipped before the target is read, so they keep their exact
            // value. Covered ones must fall inside the target.
            const int a = qAlpha(mask.pixel(x, y));
            if (a == 0)
                continue;
            const QRgb base = target.pixel(at.x() + x, at.y() + y);
            // Adding 127 rounds to the nearest value. With b = 246, o = 0 and a = 128 this is
            // (31242 + 127) / 255 = 123; with a = 255 it gives exactly o.
            auto channel = [a](int b, int o) { return (b * (255 - a) + o * a + 127) / 255; };
            target.setPixel(at.x() + x, at.y() + y,
                            qRgb(channel(qRed(base), colour.red()),
                                 channel(qGreen(base), colour.green()),
                                 channel(qBlue(base), colour.blue())));
        }
}

} // namespace shapes
