/*
 * Checks where the window goes, and whether it opens at all, for a given screen width in pixels.
 * The form tests install a scripted screen before opening the window, then compare the recorded
 * edge movements, message requests and program ends. The last two tests leave the form out: one
 * checks the width arithmetic, the other the Qt-backed metrics on the primary screen.
 */
#include "form1_fixture.h"

#include "window/qt_screen_metrics.h"
#include "window/screen_width.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

using Placement = ScriptedScreen::Placement;

struct PlacementCase {
    const char* what;
    double width;
    double height;
    double per_pixel;
    // Edges stand in the order they must be set, because vectors compare element by element. At
    // 1024 pixels the top is (11520 - 7755) / 2 = 1882.5 and the left is (15360 - 6630) / 2 =
    // 4365.
    std::vector<Placement> placed;
};

// The window's outer size in these cases is the fixture's 6630 x 7755 twips.
const PlacementCase kCases[] = {
    {"800 moves to the corner", 12000, 9000, 15, {{"left", 0}, {"top", 0}}},
    {"1024 is centred, half a twip kept", 15360, 11520, 15, {{"top", 1882.5}, {"left", 4365}}},
    {"1280 is centred", 19200, 15360, 15, {{"top", 3802.5}, {"left", 6285}}},
    {"1024 at 12 twips a pixel is centred", 12288, 9216, 12, {{"top", 730.5}, {"left", 2829}}},
    {"1023 is not moved", 15345, 11520, 15, {}},
    {"1000 is not moved", 15000, 11250, 15, {}},
    {"832 is not moved", 12480, 9360, 15, {}},
    {"720 is not moved", 10800, 8100, 15, {}},
    {"641 is not moved", 9615, 7200, 15, {}},
};

} // namespace

TEST_F(Form1Test, PlacesTheWindowByTheScreenWidth) {
    for (const PlacementCase& c : kCases) {
        // The screen must be replaced before open(), which places the window. A new screen also
        // starts with an empty placement list.
        screen = ScriptedScreen(c.width, c.height, c.per_pixel);
        open();
        EXPECT_EQ(screen.placed, c.placed) << c.what;
        EXPECT_TRUE(messages.asked.empty()) << c.what;
        EXPECT_EQ(end.ends, 0) << c.what;
        EXPECT_EQ(goes(), "15") << c.what;
        form.reset();
    }
}

TEST_F(Form1Test, Refuses640PixelsAndEndsBeforeTheWindowIsShown) {
    // 8960 twips at 14.5 rounds to 14 twips a pixel (half to even): 640 pixels.
    for (const auto& [width, per_pixel] : {std::pair{9600.0, 15.0}, std::pair{8960.0, 14.5}}) {
        screen = ScriptedScreen(width, 7200, per_pixel);
        // The requests and the end count outlive each window, so they are cleared to let the
        // second width be judged alone.
        messages.asked.clear();
        end.ends = 0;
        open();
        ASSERT_EQ(messages.asked.size(), 1u) << width;
        const zestoria::MessageRequest expected{
            "This resolution is not supported", "Resolution error", zestoria::MessageButtons::ok,
            zestoria::MessageIcon::none, zestoria::MessageAnswer::ok};
        EXPECT_EQ(messages.asked[0], expected);
        EXPECT_EQ(end.ends, 1);
        EXPECT_TRUE(form->ended());
        EXPECT_FALSE(form->isVisible());
        EXPECT_TRUE(screen.placed.empty());
        // Nothing of the game's start-up ran: the labels keep their first texts.
        EXPECT_FALSE(form->loaded());
        EXPECT_EQ(goes(), "50");
        form.reset();
    }
}

TEST(ScreenWidth, RoundsHalfToEvenThenDividesWhole) {
    EXPECT_EQ(zestoria::round_half_even(2.5), 2);
    EXPECT_EQ(zestoria::round_half_even(3.5), 4);
    EXPECT_EQ(zestoria::round_half_even(14.5), 14);
    EXPECT_EQ(zestoria::round_half_even(14.6), 15);
    EXPECT_EQ(zestoria::round_half_even(15359.4), 15359);
    EXPECT_EQ(zestoria::screen_width_pixels(15360, 15), 1024);
    // 15359 / 15 is 1023.93 and the fraction is dropped, so one twip less than 15360 already falls
    // below 1024.
    EXPECT_EQ(zestoria::screen_width_pixels(15359, 15), 1023);
    EXPECT_EQ(zestoria::screen_width_pixels(8960, 14.5), 640);
    EXPECT_EQ(zestoria::screen_width_pixels(12288, 12), 1024);
}

TEST(QtScreenMetrics, CountsWholeTwipsPerPixelAndMovesTheFrame) {
    zestoria::QtScreenMetrics metrics;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const double per_pixel = metrics.twips_per_pixel_x();
    EXPECT_EQ(per_pixel, std::round(per_pixel));
    EXPECT_EQ(zestoria::screen_width_pixels(metrics.width_twips(), per_pixel), screen.width());

    QWidget window;
    window.resize(100, 50);
    metrics.set_window_left(window, 10 * per_pixel);
    metrics.set_window_top(window, 20 * per_pixel);
    // The frame, not the client area, must land on the point, and the screen's own corner is added
    // because its geometry need not start at 0,0.
    EXPECT_EQ(window.frameGeometry().topLeft(), screen.topLeft() + QPoint(10, 20));
    EXPECT_EQ(metrics.window_width_twips(window), window.frameGeometry().width() * per_pixel);
}
