// The shading and blurring rules on small known sheets.
#include "sheets.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// RGB32 has no alpha channel, so pixel() returns opaque values that compare equal to qRgb().
QImage filled(QRgb colour) {
    QImage image(sheets::sheetSize, sheets::sheetSize, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

TEST(SheetRules, RampsRunFromEdgeToEdgeAndMirrorEachOther) {
    EXPECT_EQ(sheets::risingRamp(0), 0);
    EXPECT_EQ(sheets::risingRamp(56), 255);
    EXPECT_EQ(sheets::risingRamp(28), 128); // 127.5 rounds up
    // One row is worth 255 / 56 = 4.55, so neighbouring rows never round to the same value and the
    // rise is strict.
    for (int y = 1; y < sheets::cellSize; ++y)
        EXPECT_GT(sheets::risingRamp(y), sheets::risingRamp(y - 1)) << y;
    for (int y = 0; y < sheets::cellSize; ++y)
        EXPECT_EQ(sheets::fallingRamp(y), sheets::risingRamp(56 - y)) << y;
}

// The third argument is the first value's share in percent, and halves round up: 255 and 0 at 57
// give (14535 + 50) / 100 = 145, swapped they give (10965 + 50) / 100 = 110.
TEST(SheetRules, MixWeighsAndRoundsHalfUp) {
    EXPECT_EQ(sheets::mix(255, 0, 50), 128);
    EXPECT_EQ(sheets::mix(255, 0, 57), 145);
    EXPECT_EQ(sheets::mix(0, 255, 57), 110);
    EXPECT_EQ(sheets::mix(200, 200, 57), 200);
    EXPECT_EQ(sheets::mix(1, 0, 50), 1);
}

// symbolWeight is the percentage kept from the sheet, the rest comes from the ramp; risesDownwards
// picks the ramp that is dark at the top of a cell.
struct ShadeCase {
    const char* name;
    QImage (*rule)(const QImage&);
    int symbolWeight;
    bool risesDownwards;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in ShadeCase's namespace.
void PrintTo(const ShadeCase& c, std::ostream* os) {
    *os << c.name;
}

class Shading : public testing::TestWithParam<ShadeCase> {};

TEST_P(Shading, MixesEachCellWithItsOwnRamp) {
    const ShadeCase c = GetParam();
    // Red symbol pixels show how much of each channel comes from the ramp.
    const QImage out = c.rule(filled(qRgb(255, 0, 0)));
    ASSERT_EQ(out.size(), QSize(114, 114));
    for (int y = 0; y < 114; ++y) {
        // The ramp starts again in each cell: sheet row 57 is row 0 of the lower cells.
        const int row = y % 57;
        const int ramp = c.risesDownwards ? sheets::risingRamp(row) : sheets::fallingRamp(row);
        // For topper at row 0 the ramp is 0, so red is (12750 + 50) / 100 = 128 and the other
        // channels are 0.
        const int red = (255 * c.symbolWeight + ramp * (100 - c.symbolWeight) + 50) / 100;
        const int other = (ramp * (100 - c.symbolWeight) + 50) / 100;
        for (int x : {0, 56, 57, 113})
            ASSERT_EQ(out.pixel(x, y), qRgb(red, other, other))
                << c.name << " at " << x << "," << y;
    }
}

TEST_P(Shading, DarkensTheOuterEdgeOfTheCell) {
    const ShadeCase c = GetParam();
    const QImage out = c.rule(filled(qRgb(255, 255, 255)));
    // White at the dark row gives 128 for topper and 145 for bottom, both under 150; at the
    // opposite edge the ramp is 255 and white stays white.
    const int dark = c.risesDownwards ? 0 : 56;
    const int light = 56 - dark;
    for (int cellTop : {0, 57}) {
        EXPECT_LT(qRed(out.pixel(10, cellTop + dark)), 150) << c.name;
        EXPECT_EQ(qRed(out.pixel(10, cellTop + light)), 255) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Sheets, Shading,
                         testing::Values(ShadeCase{"topper", sheets::topper, 50, true},
                                         ShadeCase{"bottom", sheets::bottom, 57, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SheetRules, BlurTakesElevenPixelsOfTheColumn) {
    QImage sheet = filled(qRgb(0, 0, 0));
    // One white pixel in the middle of cell 0's column 20.
    sheet.setPixel(20, 28, qRgb(255, 255, 255));
    const QImage out = sheets::blurred(sheet);
    const QRgb share = qRgb(23, 23, 23); // 255 / 11 = 23.18
    // The average reaches five rows either way, so rows 23..33 take in row 28 while 22 and 34 just
    // miss it.
    for (int y = 23; y <= 33; ++y)
        EXPECT_EQ(out.pixel(20, y), share) << y;
    EXPECT_EQ(out.pixel(20, 22), qRgb(0, 0, 0));
    EXPECT_EQ(out.pixel(20, 34), qRgb(0, 0, 0));
    EXPECT_EQ(out.pixel(19, 28), qRgb(0, 0, 0));
    EXPECT_EQ(out.pixel(21, 28), qRgb(0, 0, 0));
}

TEST(SheetRules, BlurNeverCrossesIntoTheNextCell) {
    QImage sheet = filled(qRgb(0, 0, 0));
    // White on the last row of the upper cells, black on the first of the lower.
    for (int x = 0; x < 114; ++x)
        sheet.setPixel(x, 56, qRgb(255, 255, 255));
    const QImage out = sheets::blurred(sheet);
    // Row 56 averages rows 51..56 only: 255 / 6 = 42.5, rounded up.
    EXPECT_EQ(out.pixel(30, 56), qRgb(43, 43, 43));
    EXPECT_EQ(out.pixel(30, 51), qRgb(23, 23, 23)); // rows 46..56, all eleven in the cell
    // A window that ignored the cell border would give row 57 the rows 52..62, including the white
    // row 56.
    for (int y = 57; y < 114; ++y)
        ASSERT_EQ(out.pixel(90, y), qRgb(0, 0, 0)) << y;
}

TEST(SheetRules, BlurAtTheTopEdgeUsesFewerPixels) {
    QImage sheet = filled(qRgb(0, 0, 0));
    for (int x = 0; x < 114; ++x)
        sheet.setPixel(x, 57, qRgb(0, 0, 240));
    const QImage out = sheets::blurred(sheet);
    EXPECT_EQ(out.pixel(70, 57), qRgb(0, 0, 40)); // rows 57..62: 240 / 6
    EXPECT_EQ(out.pixel(70, 62), qRgb(0, 0, 22)); // rows 57..67: 240 / 11 = 21.8
    EXPECT_EQ(out.pixel(70, 63), qRgb(0, 0, 0));
    // This row touches the blue one but belongs to the upper cell.
    EXPECT_EQ(out.pixel(70, 56), qRgb(0, 0, 0));
}

} // namespace
