/*
 * Checks how a newly opened game window looks and takes input: control places, window frame,
 * pictures, fonts, tab order and keys. Places are compared as rectangles in the client area,
 * pictures pixel by pixel with the images in the resources. Most tests only open the window and
 * read it; the keyboard and button tests also send events and use the plays left to tell whether a
 * click came through.
 */
#include "form1_fixture.h"

#include "about/aboutform.h"
#include "window/coin_slot.h"

#include <QFontInfo>
#include <QMenuBar>

namespace {

// One control, found by its object name. The order of the table counts as well as the rectangles,
// since the names are also compared as a list with the children of the client area.
struct Place {
    const char* name;
    QRect rect;
};

// Left, top, width, height in the client area, in pixels.
const Place kPlaces[] = {
    {"slot", {336, 0, 99, 95}},           {"slot_norm", {592, 208, 99, 95}},
    {"slot_in_in", {608, 352, 99, 95}},   {"slot_in", {520, 320, 99, 95}},
    {"Start", {344, 408, 81, 49}},        {"hold01", {112, 408, 65, 49}},
    {"hold02", {192, 408, 65, 49}},       {"hold03", {272, 408, 65, 49}},
    {"cancel", {24, 408, 81, 49}},        {"nudge_now_pic", {346, 256, 77, 38}},
    {"goes", {272, 32, 57, 49}},          {"nudge_pic2_2", {363, 111, 45, 40}},
    {"nudge_pic2_1", {368, 161, 47, 41}}, {"nudge_pic2_0", {374, 211, 31, 40}},
    {"stats", {163, 40, 98, 41}},         {"reel3bottom", {264, 240, 57, 57}},
    {"reel3top", {264, 128, 57, 57}},     {"reel3middle", {264, 184, 57, 57}},
    {"reel2bottom", {192, 240, 57, 57}},  {"reel2top", {192, 128, 57, 57}},
    {"reel2middle", {192, 184, 57, 57}},  {"reel1bottom", {120, 240, 57, 57}},
    {"reel1top", {120, 128, 57, 57}},     {"reel1middle", {120, 184, 57, 57}},
};

// ARGB32 is also what the fixture's shown() returns, so a comparison does not hang on the format
// the file was decoded to.
QImage image(const char* file) {
    return QImage(QString(":/assets/%1.png").arg(file)).convertToFormat(QImage::Format_ARGB32);
}

} // namespace

TEST_F(Form1Test, EveryControlStandsAtItsPlaceInCreationOrder) {
    open();
    QWidget* face = form->centralWidget();
    QStringList created;
    // Qt appends a child when it is created, but raise() and lower() reorder this list, so a
    // control restacked later would fail here as well. Children that are not widgets are passed
    // over.
    for (QObject* child : face->children())
        if (child->isWidgetType())
            created << child->objectName();
    QStringList expected;
    for (const Place& place : kPlaces) {
        expected << place.name;
        auto* control = face->findChild<QWidget*>(place.name);
        ASSERT_NE(control, nullptr) << place.name;
        EXPECT_EQ(control->geometry(), place.rect) << place.name;
    }
    EXPECT_EQ(created, expected);
}

TEST_F(Form1Test, WindowIsFixedWithItsCaptionIconAndClientArea) {
    open();
    EXPECT_EQ(form->windowTitle(), "Zestoria!");
    // Equal minimum and maximum sizes are what make the window fixed.
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    const Qt::WindowFlags flags = form->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));

    QWidget* face = form->centralWidget();
    EXPECT_EQ(face->size(), QSize(436, 463));
    // QRect::bottom() is the last row inside the rectangle, hence the + 1: the client area starts
    // on the row just below the menu bar, without gap or overlap.
    EXPECT_EQ(face->y(), form->menuBar()->geometry().bottom() + 1);
    EXPECT_EQ(form->height(), face->height() + form->menuBar()->height());
    EXPECT_EQ(form->width(), 436);

    // The balloon at 32 x 32, as drawn.
    EXPECT_EQ(form->windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
    // Pixmaps with alpha usually hold premultiplied colours, and turning those back to plain
    // ARGB32 can change the lowest bits of translucent pixels. Both sides are therefore compared
    // premultiplied.
    EXPECT_EQ(form->windowIcon().pixmap(32, 32).toImage().convertToFormat(
                  QImage::Format_ARGB32_Premultiplied),
              QImage(":/assets/balloon.png").convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

TEST_F(Form1Test, ClientAreaShowsTheCabinetOnBlack) {
    open();
    const QImage face =
        form->centralWidget()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage cabinet = image("cabinet");
    // The loops below read fixed coordinates up to (435, 462), so a wrong size has to stop the
    // test first.
    ASSERT_EQ(face.size(), QSize(436, 463));
    // A band that no control covers shows the picture itself.
    const QRect bare(0, 100, 110, 300);
    // The band covers x 0 to 109 and y 100 to 399. Its nearest neighbours are hold01 at x 112,
    // reel 1 at x 120 and cancel at y 408; a control moved into it would break this check.
    EXPECT_TRUE(same_image(face.copy(bare), cabinet.copy(bare)));
    // No control reaches the last column or the last three rows: slot ends at x 434 and the button
    // row at y 456. What shows there is the background.
    for (int y = 0; y < 463; ++y)
        ASSERT_EQ(face.pixelColor(435, y), QColor(Qt::black)) << y;
    for (int y = 460; y < 463; ++y)
        for (int x = 0; x < 436; ++x)
            ASSERT_EQ(face.pixelColor(x, y), QColor(Qt::black)) << x << "," << y;
}

TEST_F(Form1Test, StartUpShowsTheFirstPanel) {
    open();
    // Position 1 has code 3 in the middle window, so the win line opens with three equal symbols.
    for (int reel = 1; reel <= 3; ++reel)
        EXPECT_TRUE(reel_shows(reel, 1, false)) << reel;
    EXPECT_EQ(stats(), "00.00");
    EXPECT_EQ(goes(), "15");
    EXPECT_TRUE(form->Start->isEnabled());
    EXPECT_FALSE(form->cancel->isEnabled());
    EXPECT_FALSE(form->hold01->isEnabled());
    EXPECT_FALSE(form->hold02->isEnabled());
    EXPECT_FALSE(form->hold03->isEnabled());
    for (int lamp = 0; lamp < 3; ++lamp)
        EXPECT_FALSE(lamp_lit(lamp)) << lamp;
    EXPECT_FALSE(form->nudge_now_pic->isVisible());
    // Nothing runs until the player acts, the count-up included.
    for (TimerId id : zestoria::kAllTimers)
        EXPECT_FALSE(timers.enabled(id));
    EXPECT_TRUE(same_image(shown(form->slot), image("slot_rest")));
    // The three stars on the win line pay nothing.
    EXPECT_EQ(form->machine().state().won, 0);
}

TEST_F(Form1Test, StartUpSeedsFromTheTimeOfDayAndWritesTheCredits) {
    open();
    // Exactly one seeding, with the fixture's time of day. The value has an exact float form, so
    // plain equality works.
    EXPECT_EQ(seeded_with, std::vector<float>{43210.25f});
    // Asked before instance() is called, so the answer rests on what open() left behind.
    ASSERT_TRUE(zestoria::aboutform::exists());
    const QString credits = zestoria::aboutform::instance().credits_text();
    // Lines are parted by \r alone; a \n in its place would fail.
    EXPECT_EQ(credits, "Programming, UI graphics, documentation.\rTamsel\r\r"
                       "Additional coding, reel graphics, QA manager.\rOrwen\r\rFor Quilbeck.");
    EXPECT_FALSE(zestoria::aboutform::instance().isVisible());
}

TEST_F(Form1Test, DisplayLabelsUseGreenSerifFixedFonts) {
    open();
    struct Label {
        QLabel* label;
        int pixels;
        QSize size;
    };
    for (const Label& l : {Label{form->stats, 37, {98, 41}}, Label{form->goes, 48, {57, 49}}}) {
        const QFont font = l.label->font();
        // QFont gives the family that was asked for, QFontInfo the one the system found for it.
        // The second check needs a test machine whose substitute has Serif in its name.
        EXPECT_EQ(font.family(), "Times New Roman");
        EXPECT_EQ(font.pixelSize(), l.pixels);
        EXPECT_FALSE(font.bold());
        EXPECT_FALSE(font.italic());
        EXPECT_TRUE(QFontInfo(font).family().contains("Serif"))
            << QFontInfo(font).family().toStdString();
        EXPECT_EQ(l.label->palette().color(QPalette::WindowText), QColor(0, 192, 0));
        // Without a filled background the cabinet picture shows through behind the digits.
        EXPECT_FALSE(l.label->autoFillBackground());
        EXPECT_TRUE(l.label->alignment().testFlag(Qt::AlignLeft));
        EXPECT_EQ(l.label->size(), l.size);
    }
    // A long message keeps the label's size.
    form->stats->setText("Nudge Now");
    EXPECT_EQ(form->stats->size(), QSize(98, 41));
}

TEST_F(Form1Test, TabOrderRunsCancelHoldsFromTheRightThenStartThenTheSlot) {
    open();
    QList<QWidget*> order;
    // The focus chain is a ring, so the walk ends when it is back at cancel; the do loop lets
    // cancel itself be counted first. Cancel and the holds are disabled at this point but stay in
    // the chain, which is why the focus policy is tested and not whether they can take focus now.
    QWidget* w = form->cancel;
    do {
        if (w->focusPolicy() & Qt::TabFocus && form->centralWidget()->isAncestorOf(w))
            order << w;
        w = w->nextInFocusChain();
    } while (w != form->cancel);
    const QList<QWidget*> expected = {form->cancel, form->hold03, form->hold02,
                                      form->hold01, form->Start,  form->slot};
    EXPECT_EQ(order, expected);
}

TEST_F(Form1Test, CannotBeMinimisedOrResized) {
    open();
    form->show();
    const QSize size = form->size();
    form->setWindowState(Qt::WindowMinimized);
    EXPECT_FALSE(form->isMinimized());
    // The size limits clamp this request, so the old size must remain.
    form->resize(600, 600);
    EXPECT_EQ(form->size(), size);
    EXPECT_FALSE(form->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(form->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
}

TEST_F(Form1Test, EnterAndSpacePressTheFocusedButton) {
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        // Each key needs a new game, because a press uses up a play and leaves a spin running.
        open();
        form->show();
        form->Start->setFocus();
        QTest::keyClick(form->Start, key);
        EXPECT_EQ(goes(), "14") << key;
        EXPECT_TRUE(timers.enabled(TimerId::spin)) << key;
        // open() builds the new window before the old pointer is replaced. Without this reset two
        // windows would share the same seams for a moment.
        form.reset();
    }
}

TEST_F(Form1Test, PictureButtonsShowNormalPressedAndDisabledPictures) {
    open();
    // Focus is dropped so that a focus mark cannot get into the grabbed picture.
    form->Start->clearFocus();
    EXPECT_TRUE(same_image(form->Start->grab().toImage(), image("start")));
    EXPECT_TRUE(same_image(form->cancel->grab().toImage(), image("cancel_disabled")));
    EXPECT_TRUE(same_image(form->hold02->grab().toImage(), image("hold_disabled")));

    QTest::mousePress(form->Start, Qt::LeftButton);
    form->Start->clearFocus();
    EXPECT_TRUE(same_image(form->Start->grab().toImage(), image("start_pressed")));
    // Let go outside the button: no click.
    QTest::mouseRelease(form->Start, Qt::LeftButton, {}, QPoint(-5, -5));
    // A play is spent by a finished click, not by the press, so the count is still full.
    EXPECT_EQ(goes(), "15");
}

TEST_F(Form1Test, LampsAndSignShowTheirPictures) {
    open();
    // The lamps are hidden now, but shown() reads the label's pixmap and not the screen. The three
    // extra slot pictures stand at x 520 and beyond, outside the 436-pixel client area, and are
    // read the same way.
    EXPECT_TRUE(same_image(shown(form->nudge_pic2[0]), image("lamp1")));
    EXPECT_TRUE(same_image(shown(form->nudge_pic2[1]), image("lamp2")));
    EXPECT_TRUE(same_image(shown(form->nudge_pic2[2]), image("lamp3")));
    EXPECT_TRUE(same_image(shown(form->nudge_now_pic), image("nudge_now")));
    EXPECT_TRUE(same_image(shown(form->slot_norm), image("slot_rest")));
    EXPECT_TRUE(same_image(shown(form->slot_in), image("slot_press")));
    EXPECT_TRUE(same_image(shown(form->slot_in_in), image("slot_release")));
}
