/*
 * Checks the About window as a user meets it: its size and flags, the places and looks of its
 * controls, a rendered picture of it, and how it is closed and positioned. The window is a single
 * shared instance, so the fixture fills in the credits before a test and destroys the window after
 * it. The helper about() fetches the instance anew at each use, and would create another one after
 * an unload.
 */
#include "about/aboutform.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "same_image.h"

#include <gtest/gtest.h>

using zestoria::aboutform;

namespace {

// Rows are parted by a carriage return, and two together leave an empty row. credits_text() gives
// the text back like this, while the label holds line feeds.
const QString kCredits = "Programming, UI graphics, documentation.\rTamsel\r\r"
                         "Additional coding, reel graphics, QA manager.\rOrwen\r\rFor Quilbeck.";

// Brings the asset to ARGB32, the format the grabbed window is converted to as well, so both sides
// of a comparison have the same pixel layout.
QImage picture(const char* file) {
    return QImage(QString(":/assets/%1.png").arg(file)).convertToFormat(QImage::Format_ARGB32);
}

class AboutTest : public ::testing::Test {
  protected:
    void SetUp() override { aboutform::instance().set_credits(kCredits); }
    // Also runs after the test that has unloaded the window itself, so unload() must cope with
    // there being none.
    void TearDown() override { aboutform::unload(); }
    aboutform& about() { return aboutform::instance(); }
};

} // namespace

TEST_F(AboutTest, FirstUseCreatesOneHiddenWindowUnloadDestroysIt) {
    EXPECT_TRUE(aboutform::exists());
    EXPECT_FALSE(about().isVisible());
    EXPECT_EQ(&aboutform::instance(), &about());
    aboutform::unload();
    EXPECT_FALSE(aboutform::exists());
}

TEST_F(AboutTest, WindowHasTitleOnlyRedGroundAndFixedClientArea) {
    EXPECT_EQ(about().windowTitle(), "About Zestoria!");
    EXPECT_EQ(about().size(), QSize(497, 372));
    EXPECT_EQ(about().minimumSize(), about().maximumSize());
    const Qt::WindowFlags flags = about().windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinMaxButtonsHint));
    EXPECT_EQ(about().palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_TRUE(about().windowIcon().isNull() || about().windowIcon().availableSizes().isEmpty());
}

TEST_F(AboutTest, ControlsStandAtTheirPlaces) {
    struct Place {
        QWidget* widget;
        QRect rect;
    };
    for (const Place& p :
         {Place{about().finished, {192, 320, 113, 41}}, Place{about().Line1, {8, 112, 481, 1}},
          Place{about().credits, {8, 144, 481, 161}}, Place{about().Label2, {8, 112, 481, 25}},
          Place{about().Image2, {0, 312, 497, 64}}, Place{about().Image1, {0, 0, 497, 64}}})
        EXPECT_EQ(p.widget->geometry(), p.rect) << p.widget->objectName().toStdString();
    // The point lies within both the button (y 320 to 360) and the lower band (from y 312), so
    // this shows that the button is on top, where clicks reach it.
    EXPECT_EQ(about().childAt(248, 340), about().finished);
}

TEST_F(AboutTest, ShowsBandsRuleTitleAndCredits) {
    about().show();
    const QImage window = about().grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage upper = picture("band_upper");
    // Compared only up to x = 189, because the button covers part of the band from x = 192.
    const QImage lower = picture("band_lower");
    EXPECT_TRUE(same_image(window.copy(0, 0, 497, 64), upper));
    // The lower band is cut by the bottom of the client area: 60 of its rows show.
    EXPECT_TRUE(same_image(window.copy(0, 312, 190, 60), lower.copy(0, 0, 190, 60)));
    // The rule is 481 pixels wide from x = 8, so its last pixel is at 488.
    for (int x = 8; x <= 488; ++x)
        ASSERT_EQ(window.pixelColor(x, 112), QColor(Qt::white)) << x;
    EXPECT_EQ(window.pixelColor(5, 112), QColor(255, 0, 0));

    EXPECT_EQ(about().Label2->text(), "Credits");
    EXPECT_EQ(about().Label2->font().family(), "Verdana");
    EXPECT_DOUBLE_EQ(about().Label2->font().pointSizeF(), 11.25);
    EXPECT_FALSE(about().Label2->font().bold());
    EXPECT_EQ(about().Label2->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_FALSE(about().Label2->autoFillBackground());
    EXPECT_TRUE(about().Label2->alignment().testFlag(Qt::AlignHCenter));

    QLabel* credits = about().credits;
    EXPECT_EQ(about().credits_text(), kCredits);
    EXPECT_EQ(credits->text().split('\n'),
              QStringList({"Programming, UI graphics, documentation.", "Tamsel", "",
                           "Additional coding, reel graphics, QA manager.", "Orwen", "",
                           "For Quilbeck."}));
    EXPECT_EQ(credits->font().family(), "Verdana");
    EXPECT_DOUBLE_EQ(credits->font().pointSizeF(), 12);
    EXPECT_TRUE(credits->font().bold());
    EXPECT_TRUE(credits->autoFillBackground());
    EXPECT_EQ(credits->palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_EQ(credits->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_TRUE(credits->alignment().testFlag(Qt::AlignHCenter));
    EXPECT_TRUE(credits->wordWrap());
    EXPECT_NE(credits->frameShape(), QFrame::NoFrame);
    // All seven rows fit in the box.
    EXPECT_LE(credits->heightForWidth(credits->width()), credits->height());
}

TEST_F(AboutTest, OkIsTheOnlyFocusableControlAndHidesTheWindow) {
    QPushButton* ok = about().finished;
    EXPECT_EQ(ok->text(), "&OK");
    EXPECT_EQ(ok->font().family(), "Verdana");
    EXPECT_DOUBLE_EQ(ok->font().pointSizeF(), 11.25);
    EXPECT_TRUE(ok->font().bold());
    EXPECT_EQ(ok->palette().color(QPalette::Button), QColor(Qt::white));
    // As it is no default button, the key presses below are tried with the focus set on it first.
    EXPECT_FALSE(ok->isDefault());
    for (QWidget* child : about().findChildren<QWidget*>())
        EXPECT_EQ(child->focusPolicy() != Qt::NoFocus, child == ok)
            << child->objectName().toStdString();

    about().show();
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_FALSE(about().isVisible());
    EXPECT_TRUE(aboutform::exists());
    EXPECT_EQ(about().credits_text(), kCredits);

    // The keyboard presses it too while it has the focus: Enter and Space.
    const char* names[] = {"Enter", "Space"};
    int n = 0;
    // The unary plus turns each lambda into a plain function pointer; two lambdas have different
    // types and could not share one braced list.
    for (auto press : {+[](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); },
                       +[](QWidget* w) { QTest::keyClick(w, Qt::Key_Space); }}) {
        about().show();
        ok->setFocus();
        press(ok);
        EXPECT_FALSE(about().isVisible()) << names[n];
        ++n;
    }
}

TEST_F(AboutTest, TitleBarCanNeitherCloseNorMinimiseIt) {
    about().show();
    // close() returns false if the window turned the close event down, and it must then still be
    // on screen.
    EXPECT_FALSE(about().close());
    EXPECT_TRUE(about().isVisible());
    about().setWindowState(Qt::WindowMinimized);
    EXPECT_FALSE(about().isMinimized());
    EXPECT_FALSE(about().windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(about().windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    // A window of its own: no dialog that an owner would keep on top.
    EXPECT_EQ(about().windowType(), Qt::Window);
    // Hides the window the way OK does, as close() has no effect on it.
    about().finished_Click();
}

TEST_F(AboutTest, StaysCentredOnTheScreen) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    for (int time = 0; time < 2; ++time) {
        about().show();
        EXPECT_EQ(about().frameGeometry().center(), screen.center()) << time;
        // A move away must be undone at once; the second round checks that hiding and showing
        // again does not lose the centring.
        about().move(screen.topLeft() + QPoint(7, 9));
        EXPECT_EQ(about().frameGeometry().center(), screen.center()) << time;
        about().finished_Click();
    }
}
