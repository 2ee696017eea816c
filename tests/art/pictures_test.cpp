// Sizes and looks of the pictures other than the face and the sheets.
#include "committed.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cstdlib>

namespace {

// The exact pixel size expected of one picture in the assets folder.
struct Sized {
    const char* file;
    int width;
    int height;
};

// Lets GoogleTest name the file in its output instead of dumping the struct's bytes.
void PrintTo(const Sized& c, std::ostream* os) {
    *os << c.file;
}

class PictureSize : public testing::TestWithParam<Sized> {};

// A file that cannot be loaded gives a null image, so that is asserted first and reported apart
// from a wrong size.
TEST_P(PictureSize, IsExact) {
    const QImage image = committed(GetParam().file);
    ASSERT_FALSE(image.isNull()) << GetParam().file;
    EXPECT_EQ(image.size(), QSize(GetParam().width, GetParam().height)) << GetParam().file;
}

INSTANTIATE_TEST_SUITE_P(
    Assets, PictureSize,
    testing::Values(Sized{"cabinet.png", 435, 460}, Sized{"balloon.png", 32, 32},
                    Sized{"balloon-256.png", 256, 256}, Sized{"start.png", 81, 49},
                    Sized{"start_disabled.png", 81, 49}, Sized{"start_pressed.png", 81, 49},
                    Sized{"cancel.png", 81, 49}, Sized{"cancel_disabled.png", 81, 49},
                    Sized{"cancel_pressed.png", 81, 49}, Sized{"hold.png", 65, 49},
                    Sized{"hold_disabled.png", 65, 49}, Sized{"hold_pressed.png", 65, 49},
                    Sized{"lamp3.png", 45, 40}, Sized{"lamp2.png", 47, 41},
                    Sized{"lamp1.png", 31, 40}, Sized{"nudge_now.png", 77, 38},
                    Sized{"slot_rest.png", 99, 95}, Sized{"slot_press.png", 99, 95},
                    Sized{"slot_release.png", 99, 95}, Sized{"topper.png", 114, 114},
                    Sized{"normal.png", 114, 114}, Sized{"bottom.png", 114, 114},
                    Sized{"topper_s.png", 114, 114}, Sized{"normal_s.png", 114, 114},
                    Sized{"bottom_s.png", 114, 114}, Sized{"band_upper.png", 497, 64},
                    Sized{"band_lower.png", 497, 64}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in these names. The extension is
        // dropped and each hyphen replaced, so balloon-256.png becomes balloon_256.
        std::string name = info.param.file;
        name = name.substr(0, name.find('.'));
        for (char& c : name)
            if (c == '-')
                c = '_';
        return name;
    });

TEST(Balloon, IsTransparentAroundAndRedInTheMiddle) {
    for (const char* file : {"balloon.png", "balloon-256.png"}) {
        const QImage icon = committed(file);
        ASSERT_TRUE(icon.hasAlphaChannel()) << file;
        const int last = icon.width() - 1;
        for (QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
            EXPECT_EQ(qAlpha(icon.pixel(corner)), 0) << file;
        // The sample lies above the centre, at (16, 12) in the small icon and (128, 96) in the
        // large one, so the same spot of the drawing is tested at both sizes.
        const QRgb middle = icon.pixel(icon.width() / 2, icon.height() * 3 / 8);
        EXPECT_EQ(qAlpha(middle), 255) << file;
        // Red must clearly outweigh green: with green at 50, red has to exceed 160.
        EXPECT_GT(qRed(middle), 2 * qGreen(middle) + 60) << file;
    }
}

// The name is the common start of three files, to which look adds the suffix for a state.
struct ButtonSet {
    const char* name;
};

void PrintTo(const ButtonSet& c, std::ostream* os) {
    *os << c.name;
}

class Buttons : public testing::TestWithParam<ButtonSet> {
  protected:
    // An empty suffix gives the normal look, so "start" leads to start.png and "_disabled" to
    // start_disabled.png.
    QImage look(const char* suffix) const {
        return committed(QString(GetParam().name) + suffix + ".png");
    }
};

bool isWhite(QRgb p) {
    return p == qRgb(255, 255, 255);
}

// Equal channels cover white and black as well as the greys, so blends of a grey shadow with the
// white ground pass.
bool isNeutral(QRgb p) {
    return qRed(p) == qGreen(p) && qGreen(p) == qBlue(p);
}

TEST_P(Buttons, HaveAWhiteGroundAndTheColoursOfTheirState) {
    const QImage normal = look(""), disabled = look("_disabled"), pressed = look("_pressed");
    // Counts exact matches only; blended edge pixels belong to none of the named colours.
    auto count = [](const QImage& image, QRgb colour) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixel(x, y) == colour;
        return n;
    };
    for (const QImage* image : {&normal, &disabled, &pressed}) {
        EXPECT_TRUE(isWhite(image->pixel(0, 0)));
        EXPECT_TRUE(isWhite(image->pixel(image->width() - 1, image->height() - 1)));
    }
    const QRgb red = qRgb(255, 0, 0), light = qRgb(192, 192, 192), mid = qRgb(128, 128, 128);
    // The larger minimum is for the letters, and the shadow needs just one pixel of its full
    // shade. Light grey is the shadow in the normal look but the letters in the disabled one.
    EXPECT_GT(count(normal, red), 60);
    EXPECT_GT(count(normal, light), 0);
    EXPECT_GT(count(disabled, light), 60);
    EXPECT_GT(count(disabled, mid), 0);
    EXPECT_EQ(count(disabled, red), 0);
    EXPECT_GT(count(pressed, red), 60);
    // Pressed: only blends of red and white, no grey at all.
    for (int y = 0; y < pressed.height(); ++y)
        for (int x = 0; x < pressed.width(); ++x) {
            const QRgb p = pressed.pixel(x, y);
            // Mixing red with white leaves red at 255 and raises green and blue together, so a
            // grey such as 192, 192, 192 fails on its red channel.
            ASSERT_TRUE(qRed(p) == 255 && qGreen(p) == qBlue(p)) << x << "," << y;
        }
}

// The pressed picture has no shadow, so it serves as the map of the letters, and each pixel where
// the normal look differs from it counts as shadow.
TEST_P(Buttons, ShadowFallsOnePixelLeftAndBelowTheLetters) {
    const QImage normal = look(""), pressed = look("_pressed");
    // The letters are the same; the shadow shows only where the letters,
    // moved one pixel left and down, reach.
    int shadowPixels = 0;
    for (int y = 0; y < normal.height(); ++y)
        for (int x = 0; x < normal.width(); ++x) {
            if (normal.pixel(x, y) == pressed.pixel(x, y))
                continue;
            ++shadowPixels;
            // A shadow pixel at (10, 20) needs a letter pixel at (11, 19). The bounds are tested
            // first, which avoids reading outside the picture and makes any difference in the top
            // row or last column fail.
            const bool letterAboveRight =
                x + 1 < normal.width() && y > 0 && !isWhite(pressed.pixel(x + 1, y - 1));
            ASSERT_TRUE(letterAboveRight) << "shadow without letter at " << x << "," << y;
        }
    // Without a minimum, two identical pictures would pass with no shadow at all.
    EXPECT_GT(shadowPixels, 20);
}

TEST_P(Buttons, DisabledShowsTheSameLettersAndShadow) {
    const QImage normal = look(""), disabled = look("_disabled"), pressed = look("_pressed");
    const QRgb red = qRgb(255, 0, 0), light = qRgb(192, 192, 192);
    for (int y = 0; y < normal.height(); ++y)
        for (int x = 0; x < normal.width(); ++x) {
            const QRgb n = normal.pixel(x, y), d = disabled.pixel(x, y), p = pressed.pixel(x, y);
            // Pixels neither pure red nor white in the pressed look are blended letter edges. They
            // meet neither branch, because letter and shadow may mix there.
            if (p == red) {
                ASSERT_EQ(n, red) << x << "," << y;
                ASSERT_EQ(d, light) << x << "," << y;
            } else if (isWhite(p)) {
                // Off the letters only the shadow shows, light grey in one
                // and mid grey in the other, with the same coverage.
                ASSERT_TRUE(isNeutral(n) && isNeutral(d)) << x << "," << y;
                // With coverage c, the normal shadow darkens white by 63c and the disabled one by
                // 127c. Multiplying each by the other's range makes both 8001c, without dividing.
                const int inNormal = (255 - qRed(n)) * (255 - 128);
                const int inDisabled = (255 - qRed(d)) * (255 - 192);
                // Allows for rounding to whole shades: half a step in each picture adds up to 63.5
                // + 31.5 = 95. At half coverage, values of 224 and 192 give 3937 and 3969, a
                // difference of 32.
                ASSERT_LE(std::abs(inNormal - inDisabled), 100) << x << "," << y;
            }
        }
}

INSTANTIATE_TEST_SUITE_P(Assets, Buttons,
                         testing::Values(ButtonSet{"start"}, ButtonSet{"cancel"},
                                         ButtonSet{"hold"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Bands, FadeFromBlackAtTheOuterEdgeToFullRed) {
    const QImage upper = committed("band_upper.png");
    const QImage lower = committed("band_lower.png");
    ASSERT_EQ(upper.size(), QSize(497, 64));
    ASSERT_EQ(lower.size(), QSize(497, 64));
    EXPECT_EQ(upper.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(upper.pixel(496, 63), qRgb(255, 0, 0));
    EXPECT_EQ(lower.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(lower.pixel(496, 63), qRgb(0, 0, 0));
    for (int y = 0; y < 64; ++y) {
        // The first pixel stands for its whole row; the inner loop then holds every other pixel of
        // the row to it.
        const QRgb row = upper.pixel(0, y);
        EXPECT_EQ(qGreen(row), 0);
        EXPECT_EQ(qBlue(row), 0);
        if (y > 0) {
            // Going from 0 to 255 in 63 steps averages just over 4, so 3 to 5 permits rounding but
            // no jump or flat stretch.
            const int step = qRed(row) - qRed(upper.pixel(0, y - 1));
            EXPECT_GE(step, 3) << y;
            EXPECT_LE(step, 5) << y;
        }
        for (int x = 0; x < 497; ++x) {
            ASSERT_EQ(upper.pixel(x, y), row) << x << "," << y;
            // The lower band is the upper one upside down: row 0 of one must equal row 63 of the
            // other.
            ASSERT_EQ(lower.pixel(x, 63 - y), row) << x << "," << y;
        }
    }
}

TEST(Slot, PicturesDifferOnlyOverTheOpening) {
    const QImage rest = committed("slot_rest.png");
    const QImage press = committed("slot_press.png");
    const QImage release = committed("slot_release.png");

    // The box around all changed pixels gives the coin's place and size, so a stray change
    // elsewhere would stretch it past the limits below.
    const QRect coin = differences(rest, press);
    ASSERT_FALSE(coin.isEmpty());
    // The left half of a coin about 35 pixels tall.
    EXPECT_GE(coin.height(), 32);
    EXPECT_LE(coin.height(), 40);
    EXPECT_GE(coin.width(), 15);
    EXPECT_LE(coin.width(), 22);
    // Its straight side stands at the opening, which is black in the resting picture.
    EXPECT_EQ(rest.pixel(coin.right() + 1, coin.center().y()), qRgb(0, 0, 0));
    // Six pixels in from the straight side at mid height is well inside the coin. High red and
    // green with low blue make a yellow.
    const QRgb middle = press.pixel(coin.right() - 6, coin.center().y());
    EXPECT_GT(qRed(middle), 180);
    EXPECT_GT(qGreen(middle), 160);
    EXPECT_LT(qBlue(middle), 120);

    // The crescent: a thin sliver, all of it inside the black opening.
    const QRect crescent = differences(rest, release);
    ASSERT_FALSE(crescent.isEmpty());
    EXPECT_LE(crescent.width(), 4);
    EXPECT_GE(crescent.height(), 15);
    for (int y = crescent.top(); y <= crescent.bottom(); ++y)
        for (int x = crescent.left(); x <= crescent.right(); ++x) {
            // The box may also hold unchanged pixels, which need not be black, so only the changed
            // ones are tested.
            if (release.pixel(x, y) != rest.pixel(x, y)) {
                ASSERT_EQ(rest.pixel(x, y), qRgb(0, 0, 0)) << x << "," << y;
            }
        }
    // The box's left edge must lie beyond the coin's right edge, so the two pictures change
    // separate columns.
    EXPECT_GT(crescent.left(), coin.right());
    EXPECT_NE(rest.pixel(crescent.right() + 1, crescent.center().y()), qRgb(0, 0, 0))
        << "the crescent lies against the opening's right edge";
}

} // namespace
