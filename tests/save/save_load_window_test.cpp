/*
 * Runs the Game menu's Save and Load through the real window, with the dialogs, message boxes,
 * timers and draws scripted. A test brings the game to some moment, takes a snapshot of state,
 * panel, timers and screen, triggers a menu action and compares snapshots. A path for the dialog
 * has to be queued before the action, which asks for it while it runs. Files are real and live in
 * a temporary folder, so damaged ones can be written by hand and earlier ones read back.
 */
#include "form1_fixture.h"
#include "scripted_files.h"

#include "window/savegame.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

using zestoria::MessageAnswer;
using zestoria::MessageButtons;
using zestoria::MessageIcon;
using zestoria::MessageRequest;

namespace {

// The marker text keeps a file that cannot be opened from looking like an empty one.
QByteArray read_all(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

// The ASSERT leaves only this helper, so a caller goes on after a failed open. The bytes are
// flushed and the file closed when f goes out of scope.
void write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The title comes first here but second in MessageRequest, so the two swap places.
MessageRequest failure(const QString& title, const QString& text) {
    return {text, title, MessageButtons::ok, MessageIcon::warning, MessageAnswer::ok};
}

// The Game menu's Save and Load on a window with scripted dialogs, boxes, timers and draws.
class SaveLoadTest : public Form1Test {
  protected:
    // The window is built here, after the scripted dialogs are put among its seams, since the form
    // takes them when it is constructed.
    void SetUp() override {
        zestoria::Form1Seams s = seams();
        s.files = &files;
        form = std::make_unique<zestoria::Form1>(s);
        form->show();
    }

    void save_as(const QString& path) {
        files.answers.push_back(path);
        form->mnu_game_save->trigger();
    }
    void load_from(const QString& path) {
        files.answers.push_back(path);
        form->mnu_game_load->trigger();
    }
    QString in_dir(const char* name) const { return dir.filePath(name); }

    // The whole game: the machine's values, which timers run and what the player sees.
    struct Game {
        zestoria::GameState state;
        zestoria::Panel panel;
        std::vector<bool> running;
        // What is on screen is compared as well, so a load that restores the machine but does not
        // repaint the window is caught.
        Seen shown;
        bool operator==(const Game&) const = default;
    };
    Game now() const {
        Game g{form->machine().state(), form->machine().panel(), {}, seen()};
        // Asks the timers themselves, which could differ from what the panel says is running. The
        // fixed order of kAllTimers makes two snapshots comparable.
        for (TimerId id : zestoria::kAllTimers)
            g.running.push_back(timers.enabled(id));
        return g;
    }

    // A few more plays, the same clicks and ticks whatever the game stands at.
    void play_on() {
        for (int round = 0; round < 3; ++round) {
            // Finishes whatever is under way, in the order a play goes through it: spin, count-up,
            // nudge lamps. This lets the same steps start from any of the saved phases.
            timers.run(TimerId::spin);
            timers.run(TimerId::winflash);
            timers.run(TimerId::nudge_flash_on);
            // Goes on until no nudge is left. A nudge can bring a win, so the count-up is run once
            // more afterwards.
            while (form->machine().state().nudges > 0)
                click(form->hold03);
            timers.run(TimerId::winflash);
            if (form->Start->isEnabled()) {
                // Three stops are queued even when a held reel will not use its own. The leftover
                // does not upset the comparison, because both runs start from the same queue.
                random.push_stops(2, 5, 8);
                click(form->Start);
            }
        }
        timers.run(TimerId::spin);
        timers.run(TimerId::winflash);
        // A coin into the slot, which works even with no play left.
        form->slot_MouseDown();
        form->slot_MouseUp();
    }

    // Ends a spin without a win, with a hold offer (9) or a nudge offer (1, then 8).
    void losing_spin(std::initializer_list<int> end_draws) {
        // The draws must be queued before the click and in this order: stops first, then those for
        // the end of the spin.
        random.push_stops(3, 4, 5);
        for (int d : end_draws)
            random.push(d, 10);
        click(form->Start);
        timers.run(TimerId::spin);
    }

    QTemporaryDir dir;
    ScriptedFiles files;
};

TEST_F(SaveLoadTest, SaveWritesTheGameAsItStandsWhereThePlayerChose) {
    losing_spin({9});
    click(form->hold02);
    save_as(in_dir("mine.zestoria"));

    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    ASSERT_EQ(files.asked.size(), 1u);
    EXPECT_TRUE(files.asked[0].save);
    EXPECT_EQ(files.asked[0].request,
              (zestoria::FileDialogRequest{"Save game", "Zestoria saved games (*.zestoria)",
                                           QDir(documents).filePath("zestoria.zestoria")}));
    // Compared with a fresh encoding of the live game, so saving must also have left the game as
    // it was.
    EXPECT_EQ(read_all(in_dir("mine.zestoria")),
              zestoria::savegame::encode(form->machine().state(), form->machine().panel()));
    EXPECT_TRUE(messages.asked.empty());

    // The next dialog, for saving or loading, opens on the file just written.
    form->mnu_game_load->trigger();
    ASSERT_EQ(files.asked.size(), 2u);
    EXPECT_FALSE(files.asked[1].save);
    EXPECT_EQ(files.asked[1].request.title, "Load game");
    EXPECT_EQ(files.asked[1].request.default_path, in_dir("mine.zestoria"));
}

TEST_F(SaveLoadTest, CancelledDialogsDoNothing) {
    random.push_stops(3, 4, 5);
    click(form->Start);
    // One tick puts the game mid-spin, where a dialog that disturbed the timers or the reels would
    // show.
    timers.fire(TimerId::spin);
    const Game before = now();
    // Two empty paths, one for each dialog, stand for Cancel.
    files.answers = {"", ""};
    form->mnu_game_save->trigger();
    form->mnu_game_load->trigger();
    EXPECT_EQ(files.asked.size(), 2u);
    EXPECT_EQ(now(), before);
    EXPECT_TRUE(messages.asked.empty());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

// Saved in each phase, played on, then loaded: the game is back where it was saved, on
// the screen too, and plays on exactly as it did the first time.
TEST_F(SaveLoadTest, LoadedGameGoesOnExactlyAsTheSavedOne) {
    struct Case {
        const char* phase;
        std::function<void()> reach;
    };
    // Each entry starts from a new game and ends at the moment to save. The spins that are cut off
    // get 22 or 10 ticks, fewer than a whole one takes. In the spin with reel 2 held only two
    // stops are pushed, for reels 1 and 3.
    const Case cases[] = {
        {"at rest", [] {}},
        {"hold offer with a hold",
         [this] {
             losing_spin({9});
             click(form->hold01);
         }},
        {"mid-spin with a hold",
         [this] {
             losing_spin({9});
             click(form->hold02);
             random.push(6, 16);
             random.push(7, 16);
             click(form->Start);
             for (int i = 0; i < 22; ++i)
                 timers.fire(TimerId::spin);
         }},
        {"mid-spin",
         [this] {
             random.push_stops(6, 7, 8);
             click(form->Start);
             for (int i = 0; i < 10; ++i)
                 timers.fire(TimerId::spin);
         }},
        {"mid-count-up",
         [this] {
             spin(1, 1, 1);
             for (int i = 0; i < 60; ++i)
                 timers.fire(TimerId::winflash);
         }},
        {"lamp sequence",
         [this] {
             losing_spin({1, 8});
             timers.fire(TimerId::nudge_flash_on);
         }},
        {"nudging",
         [this] {
             losing_spin({1, 8});
             timers.run(TimerId::nudge_flash_on);
             click(form->hold01);
         }},
        {"out of plays",
         [this] {
             for (int play = 0; play < 15; ++play)
                 spin(3, 4, 5);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        // The cases share one window, so each begins with New to clear what the last one left
        // behind.
        form->mnu_game_new->trigger();
        timers.run(TimerId::slot_end); // the slot at rest, so that playing on moves it
        c.reach();
        save_as(in_dir("game.zestoria"));
        const Game saved = now();
        // The queued draws are not part of the save. They are copied here and put back after the
        // load, so that both runs of play_on draw the same numbers.
        const std::deque<double> draws = random.values;

        play_on();
        const Game played = now();
        // Without a real change in between, a load that did nothing would pass the checks below.
        ASSERT_NE(played, saved);

        load_from(in_dir("game.zestoria"));
        EXPECT_TRUE(messages.asked.empty());
        EXPECT_EQ(now(), saved);
        random.values = draws;
        // Equal snapshots could still hide a difference that matters later, so the loaded game
        // must also reach the same end as the first run.
        play_on();
        EXPECT_EQ(now(), played);
    }
}

TEST_F(SaveLoadTest, LoadReplacesAGameInAnotherPhaseTimersIncluded) {
    save_as(in_dir("at-rest.zestoria"));
    const Game at_rest = now();
    // A winning spin leaves the count-up running, so the load has to stop a timer as well as put
    // back the values.
    spin(1, 1, 1);
    timers.fire(TimerId::winflash);
    ASSERT_TRUE(timers.enabled(TimerId::winflash));

    load_from(in_dir("at-rest.zestoria"));
    EXPECT_EQ(now(), at_rest);
    EXPECT_FALSE(timers.enabled(TimerId::winflash));
    EXPECT_TRUE(form->Start->isEnabled());
    EXPECT_EQ(stats(), "00.00");
    EXPECT_EQ(goes(), "15");
    EXPECT_TRUE(reel_shows(1, 1, false));
}

// Whatever is wrong with the file, the player is told why and the game goes on untouched.
TEST_F(SaveLoadTest, RefusedLoadTellsWhyAndLeavesTheGame) {
    save_as(in_dir("good.zestoria"));
    const QByteArray good = read_all(in_dir("good.zestoria"));
    // These edits depend on the exact text of the save, such as the space after each colon. If the
    // text is not found the copy stays good, the load succeeds and the case fails.
    QByteArray bad_plays = good;
    bad_plays.replace("\"plays\": 15", "\"plays\": 16");
    QByteArray newer = good;
    newer.replace("\"version\": 1", "\"version\": 2");
    QByteArray start_without_plays = good;
    // Both the plays and their display go to 0. With the display left at 15 the two would
    // disagree, and the rule about Start would not be the only one broken.
    start_without_plays.replace("\"plays\": 15", "\"plays\": 0")
        .replace("\"goes\": \"15\"", "\"goes\": \"0\"");
    QByteArray no_bank = good;
    no_bank.replace("\"bank\": 0,", "");

    // The reasons are the decoder's messages with a capital and a full stop. The \x7f is a literal
    // of its own because the E after it is a hex digit and would be read as part of the escape.
    const std::pair<QByteArray, const char*> cases[] = {
        {"", "Not a saved Zestoria game."},
        {"\x7f"
         "ELF\x02\x01\x01",
         "Not a saved Zestoria game."},
        {R"({"format": "solitaire", "version": 1})", "Not a saved Zestoria game."},
        {newer, "Saved by a newer version of Zestoria."},
        {bad_plays, "Damaged: plays out of range."},
        {no_bank, "Damaged: bank missing."},
        {start_without_plays, "Damaged: Start is enabled with no play left."},
        {QByteArray(zestoria::savegame::kMaxBytes + 1, ' '),
         "Too large to be a saved Zestoria game."},
    };
    // The game is left mid-spin, so a refused load that stopped a timer or moved a reel would
    // change the snapshot.
    random.push_stops(6, 7, 8);
    click(form->Start);
    timers.fire(TimerId::spin);
    const Game before = now();
    const QString path = in_dir("bad.zestoria");
    for (const auto& [bytes, reason] : cases) {
        write(path, bytes);
        // Cleared for each case, so exactly one box must come from this load.
        messages.asked.clear();
        load_from(path);
        EXPECT_EQ(messages.asked,
                  std::vector{failure("Load failed", "The game could not be loaded from " +
                                                         QDir::toNativeSeparators(path) + ".\n\n" +
                                                         reason)})
            << reason;
        EXPECT_EQ(now(), before) << reason;
    }

    messages.asked.clear();
    // Here the reading fails and not the decoding, and the player gets the system's reason in the
    // same kind of box.
    load_from(in_dir("gone.zestoria"));
    ASSERT_EQ(messages.asked.size(), 1u);
    EXPECT_TRUE(messages.asked[0].text.endsWith("\n\nNo such file or directory."))
        << messages.asked[0].text.toStdString();
    EXPECT_EQ(now(), before);
}

TEST_F(SaveLoadTest, SaveIntoAFolderThatCannotBeWrittenTellsWhyAndKeepsTheEarlierFile) {
    save_as(in_dir("earlier.zestoria"));
    const QByteArray earlier = read_all(in_dir("earlier.zestoria"));
    write(in_dir("plain-file"), "not a folder");
    // Changes the game after the first save, so a failed save that wrote to the earlier file would
    // leave different bytes there.
    spin(3, 4, 5);
    const Game before = now();

    // The first path runs through a plain file and the second through a folder that does not
    // exist.
    const std::pair<QString, const char*> cases[] = {
        {in_dir("plain-file/zestoria.zestoria"), "Not a directory."},
        {in_dir("vanished/zestoria.zestoria"), "No such file or directory."},
    };
    for (const auto& [path, reason] : cases) {
        messages.asked.clear();
        save_as(path);
        EXPECT_EQ(messages.asked,
                  std::vector{failure("Save failed", "The game could not be saved to " +
                                                         QDir::toNativeSeparators(path) + ".\n\n" +
                                                         reason)});
        EXPECT_EQ(read_all(in_dir("earlier.zestoria")), earlier);
        EXPECT_EQ(now(), before);
    }
    // A failed save does not become the place the next dialog opens on.
    form->mnu_game_save->trigger();
    EXPECT_EQ(files.asked.back().request.default_path, in_dir("earlier.zestoria"));
}

} // namespace
