// The committed symbol sheets: the middle one shows the four symbols, and
// the other five are exactly what the rules make of it.
#include "committed.h"
#include "sheets.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct Derived {
    const char* file;
    QImage (*make)(const QImage& normal);
};

void PrintTo(const Derived& c, std::ostream* os) {
    *os << c.file;
}

QImage topperOf(const QImage& n) {
    return sheets::topper(n);
}
QImage bottomOf(const QImage& n) {
    return sheets::bottom(n);
}
QImage blurredOf(const QImage& n) {
    return sheets::blurred(n);
}
QImage topperBlurredOf(const QImage& n) {
    return sheets::topper(sheets::blurred(n));
}
QImage bottomBlurredOf(const QImage& n) {
    return sheets::bottom(sheets::blurred(n));
}

class DerivedSheet : public testing::TestWithParam<Derived> {};

TEST_P(DerivedSheet, EqualsTheRuleAppliedToTheMiddleSheet) {
    const QImage normal = committed("normal.png");
    ASSERT_FALSE(normal.isNull());
    const QImage expected = GetParam().make(normal);
    const QImage actual = committed(GetParam().file);
    ASSERT_EQ(actual.size(), expected.size());
    const QRect wrong = differences(expected, actual);
    EXPECT_TRUE(wrong.isEmpty()) << GetParam().file << " differs inside x " << wrong.left() << ".."
                                 << wrong.right() << ", y " << wrong.top() << ".."
                                 << wrong.bottom();
}

INSTANTIATE_TEST_SUITE_P(Sheets, DerivedSheet,
                         testing::Values(Derived{"topper.png", topperOf},
                                         Derived{"bottom.png", bottomOf},
                                         Derived{"normal_s.png", blurredOf},
                                         Derived{"topper_s.png", topperBlurredOf},
                                         Derived{"bottom_s.png", bottomBlurredOf}),
                         [](const auto& info) {
                             std::string name = info.param.file;
                             return name.substr(0, name.find('.'));
                         });

int countInCell(const QImage& sheet, int cell, QRgb colour) {
    int n = 0;
    for (int y = 0; y < 57; ++y)
        for (int x = 0; x < 57; ++x)
            n += sheet.pixel(cell % 2 * 57 + x, cell / 2 * 57 + y) == colour;
    return n;
}

TEST(MiddleSheet, EachCellShowsItsSymbolOnItsGround) {
    const QImage normal = committed("normal.png");
    const QRgb white = qRgb(255, 255, 255);
    const QRgb blue = qRgb(0, 0, 255);

    // O: a white ring on black, hollow in the middle.
    EXPECT_EQ(normal.pixel(1, 1), qRgb(0, 0, 0));
    EXPECT_EQ(normal.pixel(28, 28), qRgb(0, 0, 0));
    EXPECT_GT(countInCell(normal, 0, white), 500);
    // X: white strokes on the red ground, crossing at the centre.
    EXPECT_EQ(normal.pixel(57 + 28, 1), qRgb(255, 28, 28));
    EXPECT_EQ(normal.pixel(57 + 28, 28), white);
    EXPECT_GT(countInCell(normal, 1, white), 600);
    // BAR: two full blue rows near the top and the bottom, blue letters between.
    EXPECT_EQ(normal.pixel(1, 57 + 1), white);
    int fullBlueRows = 0;
    for (int y = 57; y < 114; ++y) {
        bool full = true;
        for (int x = 6; x < 51; ++x)
            full = full && normal.pixel(x, y) == blue;
        fullBlueRows += full;
    }
    EXPECT_EQ(fullBlueRows, 10);
    EXPECT_GT(countInCell(normal, 2, blue), 2 * 5 * 45 + 150);
    // Jackpot: a gold star in front of light red letters on white.
    EXPECT_EQ(normal.pixel(57 + 1, 57 + 1), white);
    const QRgb middle = normal.pixel(57 + 28, 57 + 30);
    EXPECT_GT(qRed(middle), 180);
    EXPECT_GT(qGreen(middle), 100);
    EXPECT_LT(qBlue(middle), qRed(middle) - 80);
    EXPECT_GT(countInCell(normal, 3, qRgb(255, 140, 140)), 40);
}

} // namespace
