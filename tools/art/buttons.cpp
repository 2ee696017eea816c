/*
 * Draws a button's caption on a white ground, with a shadow behind it where the look has one.
 */
#include "buttons.h"

#include "palette.h"
#include "shapes.h"

QImage buttonPicture(QSize size, const QStringList& words, ButtonLook look) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);

    const int lineHeight = words.size() == 1 ? 14 : 11;
    const int gap = 4;
    const int total = int(words.size()) * lineHeight + (int(words.size()) - 1) * gap;
    const QFont bold = shapes::font("Liberation Sans", 20, true);
    QPainterPath letters;
    // The lines are centred as one block: two words take 2 * 11 + 4 = 26 pixels, so in a height of
    // 40 they start at 7 and 22.
    double top = (size.height() - total) / 2.0;
    for (const QString& word : words) {
        QPainterPath line =
            shapes::textIn(word, bold, QRectF(4, top, size.width() - 8, lineHeight));
        letters.addPath(line);
        top += lineHeight + gap;
    }

    const QColor ink = look == ButtonLook::Disabled ? palette::lightGrey : palette::fullRed;
    // The shadow lies one pixel left and down and must be blended before the letters so that they
    // cover it. A pressed button has none.
    if (look != ButtonLook::Pressed) {
        const QColor shadow = look == ButtonLook::Disabled ? palette::midGrey : palette::lightGrey;
        shapes::blendMask(image, {0, 0}, shapes::coverage(letters.translated(-1, 1), size), shadow);
    }
    // One mask for every look, so the three pictures show the same letters.
    shapes::blendMask(image, {0, 0}, shapes::coverage(letters, size), ink);
    return image;
}
