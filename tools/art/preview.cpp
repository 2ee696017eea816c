/*
 * Composes a mock-up of the game window by calling the drawing functions directly instead of
 * loading the files they are saved to. window() paints one state, chosen by its busy flag, from
 * the cabinet upwards: reels, buttons, slot, lamps and then the two number displays.
 * writePreview() calls it once for each state and stores the results side by side. The positions
 * repeat those in Form1::create_controls(), so a control moved there has to be moved here too.
 */
#include "preview.h"

#include "buttons.h"
#include "cabinet.h"
#include "lamps.h"
#include "palette.h"
#include "sheets.h"
#include "slot.h"
#include "symbols.h"

#include <QFont>
#include <QPainter>

namespace {

// % and * bind equally from left to right, so the x offset is (cell % 2) * 57. Cell 1 is cut at
// (57, 0) and cell 3 at (57, 57).
QImage cellOf(const QImage& sheet, int cell) {
    return sheet.copy(cell % 2 * sheets::cellSize, cell / 2 * sheets::cellSize, sheets::cellSize,
                      sheets::cellSize);
}

QImage window(bool busy) {
    QImage image(436, 463, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.drawImage(0, 0, cabinetPicture());

    const QImage normal = normalSheet();
    const QImage blurred = sheets::blurred(normal);
    // Indexed by row, so the order has to be top, middle, bottom.
    const QImage still[] = {sheets::topper(normal), normal, sheets::bottom(normal)};
    const QImage moving[] = {sheets::topper(blurred), blurred, sheets::bottom(blurred)};
    // X over the jackpot star over X, as at start-up.
    const int cells[] = {1, 3, 1};
    for (int reel = 0; reel < 3; ++reel)
        for (int row = 0; row < 3; ++row) {
            const QImage* rows = busy && reel == 1 ? moving : still;
            // Rows are 56 apart but cells are 57 high, so each row covers the last pixel line of
            // the one above: row 0 fills 128 to 184 and row 1 starts at 184.
            p.drawImage(120 + 72 * reel, 128 + 56 * row, cellOf(rows[row], cells[row]));
        }

    const ButtonLook hold = busy ? ButtonLook::Normal : ButtonLook::Disabled;
    p.drawImage(
        24, 408,
        buttonPicture({81, 49}, {"CANCEL"}, busy ? ButtonLook::Pressed : ButtonLook::Disabled));
    for (int x : {112, 192, 272})
        p.drawImage(x, 408, buttonPicture({65, 49}, {"HOLD", "NUDGE"}, hold));
    p.drawImage(
        344, 408,
        buttonPicture({81, 49}, {"START"}, busy ? ButtonLook::Disabled : ButtonLook::Normal));
    p.drawImage(336, 0, slotPicture(busy ? SlotLook::Press : SlotLook::Rest));
    if (busy)
        for (Lamp lamp : allLamps)
            p.drawImage(lampPlace(lamp).topLeft(), litLamp(lamp));

    QFont serif("Liberation Serif");
    serif.setPixelSize(37);
    p.setFont(serif);
    p.setPen(palette::displayGreen);
    p.drawText(QRect(163, 40, 98, 41), Qt::AlignLeft | Qt::AlignVCenter, busy ? "12.40" : "00.00");
    serif.setPixelSize(48);
    p.setFont(serif);
    p.drawText(QRect(272, 32, 57, 49), Qt::AlignLeft | Qt::AlignVCenter, busy ? "9" : "15");
    return image;
}

} // namespace

bool writePreview(const QString& file) {
    // Two windows of 436 with a gap of 8 make 880 pixels; the second starts at 444.
    QImage both(2 * 436 + 8, 463, QImage::Format_RGB32);
    both.fill(Qt::darkGray);
    QPainter p(&both);
    p.drawImage(0, 0, window(false));
    p.drawImage(436 + 8, 0, window(true));
    p.end();
    return both.save(file);
}
