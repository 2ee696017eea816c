// Draws every picture of the game into the folder named on the command line.
#include "balloon.h"
#include "bands.h"
#include "buttons.h"
#include "cabinet.h"
#include "lamps.h"
#include "preview.h"
#include "sheets.h"
#include "slot.h"
#include "symbols.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

namespace {

// Reports a failed write on stderr and returns false rather than exiting, which leaves the caller
// free to carry on with the next picture.
bool save(const QDir& dir, const QString& name, const QImage& image) {
    // Opaque pictures are stored as 24-bit RGB, the icon with its alpha.
    const QImage stored =
        image.hasAlphaChannel() ? image : image.convertToFormat(QImage::Format_RGB888);
    if (!stored.save(dir.filePath(name), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(dir.filePath(name)));
        return false;
    }
    return true;
}

// The plain & in `ok &=` does not short-circuit, so each save() runs even after an earlier one has
// failed; one failure anywhere still makes the result false.
bool writeAll(const QDir& dir) {
    bool ok = save(dir, "cabinet.png", cabinetPicture());
    ok &= save(dir, "balloon.png", balloonIcon(32));
    ok &= save(dir, "balloon-256.png", balloonIcon(256));

    // `name` is the stem of three files: "hold" gives hold.png, hold_disabled.png and
    // hold_pressed.png. Form1's button() builds the same names, so a change here must be matched
    // there.
    struct Set {
        QString name;
        QSize size;
        QStringList words;
    };
    const Set sets[] = {{"start", {81, 49}, {"START"}},
                        {"cancel", {81, 49}, {"CANCEL"}},
                        {"hold", {65, 49}, {"HOLD", "NUDGE"}}};
    for (const Set& set : sets) {
        ok &= save(dir, set.name + ".png", buttonPicture(set.size, set.words, ButtonLook::Normal));
        ok &= save(dir, set.name + "_disabled.png",
                   buttonPicture(set.size, set.words, ButtonLook::Disabled));
        ok &= save(dir, set.name + "_pressed.png",
                   buttonPicture(set.size, set.words, ButtonLook::Pressed));
    }

    for (Lamp lamp : allLamps)
        ok &= save(dir, lampFile(lamp), litLamp(lamp));

    ok &= save(dir, "slot_rest.png", slotPicture(SlotLook::Rest));
    ok &= save(dir, "slot_press.png", slotPicture(SlotLook::Press));
    ok &= save(dir, "slot_release.png", slotPicture(SlotLook::Release));

    // The five other sheets come from this one drawing. Blurring goes before shading: topper_s.png
    // and bottom_s.png are shaded from the blurred sheet, so the grey ramp itself is not smeared.
    const QImage normal = normalSheet();
    const QImage blurred = sheets::blurred(normal);
    ok &= save(dir, "normal.png", normal);
    ok &= save(dir, "topper.png", sheets::topper(normal));
    ok &= save(dir, "bottom.png", sheets::bottom(normal));
    ok &= save(dir, "normal_s.png", blurred);
    ok &= save(dir, "topper_s.png", sheets::topper(blurred));
    ok &= save(dir, "bottom_s.png", sheets::bottom(blurred));

    ok &= save(dir, "band_upper.png", upperBand());
    ok &= save(dir, "band_lower.png", lowerBand());
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    // Qt picks its platform plugin while the application object is constructed, so this has to be
    // set first; the offscreen plugin lets the tool run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The program name counts as an argument, so `--preview FILE` makes three and a lone folder
    // makes two. Exit codes are 0 for success, 1 for a failed write or folder and 2 for wrong
    // usage.
    if (args.size() == 3 && args[1] == "--preview")
        return writePreview(args[2]) ? 0 : 1;
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: zestoria_art FOLDER | --preview FILE\n");
        return 2;
    }
    // mkpath() also creates missing parent folders, so a nested path works in one go.
    QDir dir(args[1]);
    if (!dir.exists() && !QDir().mkpath(args[1])) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(args[1]));
        return 1;
    }
    return writeAll(dir) ? 0 : 1;
}
