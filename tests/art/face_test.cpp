// The face of the machine: the places the window lays its controls over.
#include "committed.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// One picture and the rectangle of cabinet.png it is laid over, as x, y, width and height.
struct LampCase {
    const char* file;
    QRect place;
};

// GoogleTest finds this by the argument's type and prints the file name in failure messages
// instead of raw bytes.
void PrintTo(const LampCase& c, std::ostream* os) {
    *os << c.file;
}

// The pictures are loaded afresh for each test. GetParam can be used in a member initialiser
// because GoogleTest sets the parameter before it builds the fixture.
class LampOverFace : public testing::TestWithParam<LampCase> {
  protected:
    QImage face = committed("cabinet.png");
    QImage lamp = committed(GetParam().file);
};

// A grey or white figure blended into the red keeps green equal to blue.
bool isGreyOnRed(QRgb p) {
    return qGreen(p) == qBlue(p);
}

TEST_P(LampOverFace, CoversItsUnlitTwinExactly) {
    const QRect place = GetParam().place;
    // Must stop the test on a mismatch, since the loop reads both pictures at the same
    // coordinates.
    ASSERT_EQ(lamp.size(), place.size());
    const QImage under = face.copy(place);
    int figure = 0;
    for (int y = 0; y < place.height(); ++y)
        for (int x = 0; x < place.width(); ++x) {
            const QRgb lit = lamp.pixel(x, y), unlit = under.pixel(x, y);
            // Where the lamp shows the face's red, so does the face, and the
            // other way round: the figure has the same shape in both.
            ASSERT_EQ(lit == faceRed, unlit == faceRed) << x << "," << y;
            // Past the assertion above, red in the lamp means red in the face too, so one test
            // skips the background of both.
            if (lit == faceRed)
                continue;
            ++figure;
            ASSERT_TRUE(isGreyOnRed(lit) && isGreyOnRed(unlit)) << x << "," << y;
            ASSERT_GE(qGreen(lit), qGreen(unlit)) << "lit is brighter at " << x << "," << y;
        }
    // Keeps an all-red pair from passing. A 45 by 40 lamp has 1800 pixels, so its figure needs
    // more than 225.
    EXPECT_GT(figure, place.width() * place.height() / 8);
}

TEST_P(LampOverFace, LeavesNoGreyAroundIt) {
    const QRect place = GetParam().place;
    // Widened by three pixels on each side, so a 45 by 40 place gives a 51 by 46 box. The loops
    // use <= because QRect's right and bottom are the last pixels inside.
    const QRect ring = place.adjusted(-3, -3, 3, 3);
    for (int y = ring.top(); y <= ring.bottom(); ++y)
        for (int x = ring.left(); x <= ring.right(); ++x) {
            if (!place.contains(x, y)) {
                ASSERT_EQ(face.pixel(x, y), faceRed) << x << "," << y;
            }
        }
}

// Counts pure white only, so blended edges add nothing. A 45 by 40 lamp needs more than 90 such
// pixels.
TEST_P(LampOverFace, LitFigureIsWhite) {
    int white = 0;
    for (int y = 0; y < lamp.height(); ++y)
        for (int x = 0; x < lamp.width(); ++x)
            white += lamp.pixel(x, y) == qRgb(255, 255, 255);
    EXPECT_GT(white, lamp.width() * lamp.height() / 20);
}

INSTANTIATE_TEST_SUITE_P(Ladder, LampOverFace,
                         testing::Values(LampCase{"lamp3.png", {363, 111, 45, 40}},
                                         LampCase{"lamp2.png", {368, 161, 47, 41}},
                                         LampCase{"lamp1.png", {374, 211, 31, 40}},
                                         LampCase{"nudge_now.png", {346, 256, 77, 38}}),
                         [](const auto& info) {
                             // Test names may not contain a dot, so the extension is cut:
                             // lamp3.png becomes lamp3.
                             std::string name = info.param.file;
                             return name.substr(0, name.find('.'));
                         });

TEST(Face, ShowsTheRestingSlotWhereTheSlotLies) {
    const QImage face = committed("cabinet.png");
    const QImage rest = committed("slot_rest.png");
    // The copied area has the size of the slot picture, 99 by 95, as differences needs. The
    // message gives the top left corner of the area that differs.
    const QRect wrong = differences(face.copy(336, 0, 99, 95), rest);
    EXPECT_TRUE(wrong.isEmpty()) << "differs at x " << wrong.left() << ", y " << wrong.top();
}

// Every pixel under each label must be the plain red, because whatever lies there would show
// through behind the text.
TEST(Face, DisplayLabelsLieOnPlainRed) {
    const QImage face = committed("cabinet.png");
    // `stats` and `goes` draw transparent labels over these.
    for (QRect label : {QRect(163, 40, 98, 41), QRect(272, 32, 57, 49)})
        for (int y = label.top(); y <= label.bottom(); ++y)
            for (int x = label.left(); x <= label.right(); ++x)
                ASSERT_EQ(face.pixel(x, y), faceRed) << x << "," << y;
}

TEST(Face, ReelColumnsAreDarkRedAroundTheReelWindows) {
    const QImage face = committed("cabinet.png");
    for (int left : {118, 189, 262}) {
        // Between the column's edge and the windows, and below the last window.
        for (QPoint p : {QPoint(left + 1, 200), QPoint(left + 30, 126), QPoint(left + 30, 298)}) {
            const QRgb c = face.pixel(p);
            // The limits are loose on purpose of shade: red from 41 to 199 with green below 40 is
            // darker than the face's 246 but not black.
            EXPECT_LT(qRed(c), 200) << p.x() << "," << p.y();
            EXPECT_GT(qRed(c), 40) << p.x() << "," << p.y();
            EXPECT_LT(qGreen(c), 40) << p.x() << "," << p.y();
        }
    }
    // Between the columns the face is red again.
    EXPECT_EQ(face.pixel(184, 200), faceRed);
    EXPECT_EQ(face.pixel(256, 200), faceRed);
}

TEST(Face, BandBehindTheButtonsFadesToBlack) {
    const QImage face = committed("cabinet.png");
    for (int x : {0, 10, 410, 434}) {
        // Each row must be strictly darker than the one above, so two equal rows fail. Over these
        // 42 steps red can end at 0 only if row 400 starts at 42 or more.
        for (int y = 401; y < 443; ++y)
            ASSERT_LT(qRed(face.pixel(x, y)), qRed(face.pixel(x, y - 1))) << x << "," << y;
        for (int y = 443; y < 460; ++y)
            ASSERT_EQ(face.pixel(x, y), qRgb(0, 0, 0)) << x << "," << y;
    }
    // The loop above samples four columns near the sides; this one crosses the full width on a
    // single row.
    for (int x = 0; x < 435; ++x)
        ASSERT_EQ(face.pixel(x, 450), qRgb(0, 0, 0)) << x;
}

} // namespace
