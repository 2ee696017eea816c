/*
 * Drives the menu bar and the window's close request, with scripted answers in place of message
 * boxes. Exit and close ask the same question; the tests compare the whole list of questions
 * asked, so a missing or second one fails. Other tests follow the single About window through
 * being shown, hidden and unloaded, and start a new game from each phase the fixture can reach.
 */
#include "form1_fixture.h"

#include "about/aboutform.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

using zestoria::aboutform;
using zestoria::MessageAnswer;

namespace {

const zestoria::MessageRequest kExitQuestion{"Are you sure?", "Exit?",
                                             zestoria::MessageButtons::yes_no,
                                             zestoria::MessageIcon::question, MessageAnswer::no};

// Hidden windows are counted too, since topLevelWidgets() lists them as well. The cast gives null
// for other widgets, and each comparison adds 0 or 1.
int about_windows() {
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        count += qobject_cast<aboutform*>(w) != nullptr;
    return count;
}

} // namespace

TEST_F(Form1Test, MenuBarHoldsTheGameMenuAndTheAboutCommand) {
    open();
    const QList<QAction*> bar = form->menuBar()->actions();
    ASSERT_EQ(bar.size(), 2);
    // A menu stands on the bar as its menuAction(), so that is the action to compare. About is a
    // plain command without a menu.
    EXPECT_EQ(bar[0], form->mnu_game->menuAction());
    EXPECT_EQ(bar[0]->text(), "&Game");
    EXPECT_EQ(bar[1], form->mnu_help_about);
    EXPECT_EQ(bar[1]->text(), "&About");
    EXPECT_EQ(bar[1]->menu(), nullptr);

    const QList<QAction*> items = form->mnu_game->actions();
    // An empty caption stands for a separator. The size check that follows keeps captions[i] in
    // range.
    const QStringList captions = {"&New", "", "&Save", "&Load", "", "E&xit"};
    ASSERT_EQ(items.size(), captions.size());
    for (int i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i]->isSeparator(), captions[i].isEmpty()) << i;
        if (!items[i]->isSeparator()) {
            EXPECT_EQ(items[i]->text(), captions[i]) << i;
        }
    }
    for (QAction* a : items + bar) {
        EXPECT_TRUE(a->isEnabled());
        EXPECT_TRUE(a->isVisible());
        EXPECT_FALSE(a->isCheckable());
        EXPECT_TRUE(a->shortcut().isEmpty());
    }
}

TEST_F(Form1Test, ExitAskedNoChangesNothing) {
    open();
    // The snapshot holds button states, lamps, both texts and all nine reel windows, so any change
    // made by asking would show.
    const Seen before = seen();
    messages.answers = {MessageAnswer::no};
    form->mnu_game_exit->trigger();
    EXPECT_EQ(messages.asked, std::vector{kExitQuestion});
    EXPECT_EQ(end.ends, 0);
    EXPECT_FALSE(form->ended());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(seen(), before);
}

TEST_F(Form1Test, ExitAskedYesEndsAtOnceWithoutASecondQuestion) {
    open();
    random.push_stops(3, 4, 5);
    // The spin is left running on purpose, so that ending the game has a timer to stop.
    click(form->Start);
    messages.answers = {MessageAnswer::yes};
    form->mnu_game_exit->trigger();
    EXPECT_EQ(messages.asked, std::vector{kExitQuestion});
    EXPECT_EQ(end.ends, 1);
    EXPECT_TRUE(form->ended());
    EXPECT_FALSE(timers.enabled(TimerId::spin));
    // The About window is still loaded, and a close that follows asks nothing.
    EXPECT_TRUE(aboutform::exists());
    form->close();
    EXPECT_EQ(messages.asked.size(), 1u);
}

TEST_F(Form1Test, CloseRequestAskedNoKeepsBothWindowsAsTheyWere) {
    for (bool about_shown : {false, true}) {
        open();
        if (about_shown)
            form->mnu_help_about->trigger();
        // The recorder belongs to the fixture and outlives each window, so questions from the
        // first pass must not count in the second.
        messages.asked.clear();
        messages.answers = {MessageAnswer::no};
        // close() returns false when the window turns the request down.
        EXPECT_FALSE(form->close());
        EXPECT_EQ(messages.asked, std::vector{kExitQuestion});
        EXPECT_TRUE(form->isVisible());
        ASSERT_TRUE(aboutform::exists());
        EXPECT_EQ(aboutform::instance().isVisible(), about_shown);
        EXPECT_EQ(end.ends, 0);
        form.reset();
    }
}

TEST_F(Form1Test, CloseRequestAskedYesUnloadsTheAboutWindowAndCloses) {
    for (bool about_shown : {false, true}) {
        open();
        if (about_shown)
            form->mnu_help_about->trigger();
        messages.asked.clear();
        messages.answers = {MessageAnswer::yes};
        EXPECT_TRUE(form->close());
        EXPECT_EQ(messages.asked, std::vector{kExitQuestion});
        EXPECT_FALSE(form->isVisible());
        EXPECT_FALSE(aboutform::exists());
        // The About window must be destroyed and not just hidden, as a hidden one would still be
        // counted.
        EXPECT_EQ(about_windows(), 0);
        form.reset();
    }
}

TEST_F(Form1Test, NoToTheQuestionDuringASpinOrCountUpLetsItFinish) {
    open();
    random.push_stops(2, 5, 8); // a win of 1.00
    click(form->Start);
    for (int t = 0; t < 10; ++t)
        timers.fire(TimerId::spin);
    // One answer for the Exit command and one for the close request.
    messages.answers = {MessageAnswer::no, MessageAnswer::no};
    form->mnu_game_exit->trigger();
    EXPECT_FALSE(form->close());
    // 10 ticks before the questions and 17 after make the usual 27, so asking neither loses nor
    // repeats a tick.
    EXPECT_EQ(timers.run(TimerId::spin), 17);
    EXPECT_TRUE(reel_shows(1, 2, false));
    EXPECT_TRUE(reel_shows(2, 5, false));
    EXPECT_TRUE(reel_shows(3, 8, false));

    for (int t = 0; t < 4; ++t)
        timers.fire(TimerId::winflash);
    messages.answers = {MessageAnswer::no, MessageAnswer::no};
    form->mnu_game_exit->trigger();
    EXPECT_FALSE(form->close());
    // Likewise 4 and 7 make the 11 ticks of a full count-up to 1.00.
    EXPECT_EQ(timers.run(TimerId::winflash), 7);
    EXPECT_EQ(stats(), "01.00");
    EXPECT_EQ(goes(), "14");
    EXPECT_TRUE(form->Start->isEnabled());
}

TEST_F(Form1Test, AboutCommandShowsTheOneAboutWindowAgainAfterOk) {
    open();
    form->mnu_help_about->trigger();
    form->mnu_help_about->trigger();
    EXPECT_EQ(about_windows(), 1);
    aboutform& about = aboutform::instance();
    EXPECT_TRUE(about.isVisible());
    // With no parent and no modality, the game stays usable while About is open.
    EXPECT_EQ(about.parentWidget(), nullptr);
    EXPECT_FALSE(about.isModal());
    const QString text = about.credits->text();

    click(about.finished);
    EXPECT_FALSE(about.isVisible());
    EXPECT_TRUE(aboutform::exists());
    EXPECT_TRUE(form->isVisible());

    form->mnu_help_about->trigger();
    EXPECT_TRUE(aboutform::instance().isVisible());
    // OK only hides the window: the command must bring back the same object, not a new one with
    // the same text.
    EXPECT_EQ(&aboutform::instance(), &about);
    EXPECT_EQ(about.credits->text(), text);
    EXPECT_EQ(about_windows(), 1);
}

TEST_F(Form1Test, NewGameInEveryPhaseGoesBackToTheFirstPanel) {
    // 15360 / 15 gives a screen 1024 pixels wide in place of the fixture's 1000, the width at
    // which the window stays put. The placements can then be compared before and after New.
    screen = ScriptedScreen(15360, 11520, 15);
    for (Phase phase : kPhases) {
        open();
        const Seen first = seen();
        const std::vector<ScriptedScreen::Placement> placed = screen.placed;
        form->mnu_help_about->trigger();
        go_to(phase);
        // Draws the phase queued but did not use would otherwise be taken by the spin below.
        random.values.clear();
        form->mnu_game_new->trigger();

        EXPECT_EQ(seen(), first) << phase;
        for (TimerId id : {TimerId::spin, TimerId::winflash, TimerId::nudge_flash_on})
            EXPECT_FALSE(timers.enabled(id)) << phase;
        EXPECT_EQ(screen.placed, placed) << phase;
        // New goes on with the same random source; only opening the window seeds one.
        EXPECT_EQ(seeded_with.size(), 1u) << phase;
        EXPECT_TRUE(aboutform::instance().isVisible()) << phase;

        // And the new game plays.
        spin(6, 7, 8);
        EXPECT_EQ(goes(), "14") << phase;
        EXPECT_TRUE(reel_shows(2, 7, false)) << phase;
        form.reset();
        // These records live in the fixture, so they are emptied for the next phase, whose checks
        // count from a fresh window.
        seeded_with.clear();
        screen.placed.clear();
    }
}
