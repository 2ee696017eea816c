#include "lamps.h"

#include "palette.h"
#include "shapes.h"

#include <QPainter>

namespace {

const QColor unlitFigure(150, 150, 150);
const QColor unlitShading(96, 96, 96);
const QColor litFigure(255, 255, 255);

QPainterPath figurePath(Lamp lamp) {
    const QRectF box = QRectF(QPointF(0, 0), QSizeF(lampPlace(lamp).size())).adjusted(2, 2, -3, -3);
    const QFont digit = shapes::font("Liberation Serif", 48, true, true);
    switch (lamp) {
    case Lamp::Three:
        return shapes::textIn("3", digit, box);
    case Lamp::Two:
        return shapes::textIn("2", digit, box);
    case Lamp::One:
        return shapes::textIn("1", digit, box);
    case Lamp::NudgeNow: {
        const QFont words = shapes::font("Liberation Serif", 20, true, true);
        const double half = box.height() / 2;
        QPainterPath path = shapes::textIn("Nudge", words, QRectF(box.left(), box.top(), box.width(), half - 1));
        path.addPath(shapes::textIn("Now!", words, QRectF(box.left(), box.top() + half + 1, box.width(), half - 1)));
        return path;
    }
    }
    return {};
}

// Coverage of a path, 0..255 per pixel, in a picture of the lamp's size.
QImage coverage(const QPainterPath& path, QSize size) {
    QImage mask(size, QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    QPainter p(&mask);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(path, Qt::white);
    return mask;
}

// Exact integer blend so the face and the lamp agree pixel for pixel.
QRgb blend(QRgb base, const QColor& over, int alpha) {
    auto channel = [alpha](int b, int o) { return (b * (255 - alpha) + o * alpha + 127) / 255; };
    return qRgb(channel(qRed(base), over.red()), channel(qGreen(base), over.green()),
                channel(qBlue(base), over.blue()));
}

void blendMask(QImage& target, QPoint at, const QImage& mask, const QColor& colour) {
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x) {
            const int a = qAlpha(mask.pixel(x, y));
            if (a != 0)
                target.setPixel(at.x() + x, at.y() + y, blend(target.pixel(at.x() + x, at.y() + y), colour, a));
        }
}

} // namespace

QRect lampPlace(Lamp lamp) {
    switch (lamp) {
    case Lamp::Three:
        return {363, 111, 45, 40};
    case Lamp::Two:
        return {368, 161, 47, 41};
    case Lamp::One:
        return {374, 211, 31, 40};
    case Lamp::NudgeNow:
        return {346, 256, 77, 38};
    }
    return {};
}

QString lampFile(Lamp lamp) {
    switch (lamp) {
    case Lamp::Three:
        return "lamp3.png";
    case Lamp::Two:
        return "lamp2.png";
    case Lamp::One:
        return "lamp1.png";
    case Lamp::NudgeNow:
        return "nudge_now.png";
    }
    return {};
}

void paintLampFigure(QImage& target, QPoint at, Lamp lamp, const QColor& figure,
                     const QColor& shading) {
    const QSize size = lampPlace(lamp).size();
    const QPainterPath path = figurePath(lamp);
    blendMask(target, at, coverage(path.translated(1.5, 1.5), size), shading);
    blendMask(target, at, coverage(path, size), figure);
}

void paintUnlitLadder(QImage& cabinet) {
    for (Lamp lamp : allLamps)
        paintLampFigure(cabinet, lampPlace(lamp).topLeft(), lamp, unlitFigure, unlitShading);
}

QImage litLamp(Lamp lamp) {
    QImage image(lampPlace(lamp).size(), QImage::Format_RGB32);
    image.fill(palette::face);
    paintLampFigure(image, {0, 0}, lamp, litFigure, palette::lightGrey);
    return image;
}
