/*
 * Draws the nudge lamps, both unlit on the cabinet and lit as separate pictures. Both forms use
 * the same outline and the same size from lampPlace(), so a lit picture laid at that place covers
 * its unlit figure exactly. Changing a place or a size there affects both.
 */
#include "lamps.h"

#include "palette.h"
#include "shapes.h"

namespace {

const QColor unlitFigure(150, 150, 150);
const QColor unlitShading(96, 96, 96);
const QColor litFigure(255, 255, 255);

QPainterPath figurePath(Lamp lamp) {
    // The box is relative to the lamp's own corner. The wider margin at the right and bottom
    // leaves room for the shading, which is shifted by 1.5: for Three, 45 wide, the box ends at 42
    // and its shading at 43.5.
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
        // Each word gets half the height less 1, which leaves a gap of 2 pixels between them.
        const double half = box.height() / 2;
        QPainterPath path =
            shapes::textIn("Nudge", words, QRectF(box.left(), box.top(), box.width(), half - 1));
        path.addPath(shapes::textIn(
            "Now!", words, QRectF(box.left(), box.top() + half + 1, box.width(), half - 1)));
        return path;
    }
    }
    return {};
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
    // The shading is blended first so that the figure lies on top of it.
    shapes::blendMask(target, at, shapes::coverage(path.translated(1.5, 1.5), size), shading);
    shapes::blendMask(target, at, shapes::coverage(path, size), figure);
}

void paintUnlitLadder(QImage& cabinet) {
    for (Lamp lamp : allLamps)
        paintLampFigure(cabinet, lampPlace(lamp).topLeft(), lamp, unlitFigure, unlitShading);
}

QImage litLamp(Lamp lamp) {
    QImage image(lampPlace(lamp).size(), QImage::Format_RGB32);
    // The ground matches the colour the cabinet is filled with, so the lit picture shows no
    // visible edge.
    image.fill(palette::face);
    paintLampFigure(image, {0, 0}, lamp, litFigure, palette::lightGrey);
    return image;
}
