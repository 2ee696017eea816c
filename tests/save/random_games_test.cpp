/*
 * Plays 120 games of weighted random events and checks the game after each event. The state and
 * panel must validate, and at many of those moments they must also come back equal from encode and
 * decode. Both the draws and the choice of events come from fixed seeds, so the seed, the share
 * and the last events in a failure message lead back to the moment. The run also records which
 * rarer moments it reached, so that it cannot pass by missing them.
 */
#include "game_driver.h"
#include "machine/validate.h"
#include "test_random.h"
#include "window/savegame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

namespace zestoria::testing {
namespace {

std::string last_events(const std::vector<Event>& history) {
    std::ostringstream out;
    // Keeps at most the last 40 names: 100 events start at index 60. The size is tested first
    // because the subtraction is unsigned and would wrap for a short history.
    const std::size_t from = history.size() > 40 ? history.size() - 40 : 0;
    for (std::size_t i = from; i < history.size(); ++i)
        out << name(history[i]) << (i + 1 < history.size() ? ", " : "");
    return out.str();
}

bool is_tick(Event e) {
    return e == Event::spin_tick || e == Event::winflash_tick || e == Event::nudge_flash_on_tick ||
           e == Event::slot_end_tick;
}

// True when the coin slot is all that still responds: no button is enabled, and neither the spin,
// the count-up nor the lamp timer runs.
bool game_over(const Panel& p) {
    const std::vector<Event> events = possible_events(p);
    return std::none_of(events.begin(), events.end(), [](Event e) {
        return e != Event::slot_down && e != Event::slot_up && e != Event::slot_end_tick;
    });
}

// Many games of random clicks and ticks: every moment the game reaches must pass the
// checks a loaded file gets, and come back from its saved text unchanged.
TEST(RandomGames, EveryMomentReachedValidatesAndSurvivesASave) {
    std::set<std::string> seen; // which moments the games got to, so the run proves its reach
    double biggest_bank = 0;
    for (unsigned seed = 1; seed <= 30; ++seed)
        for (double share : {0.0, 0.15, 0.5, 1.0}) {
            ScriptedRandom random(seed);
            random.set_low_share(share);
            Machine machine(random);
            machine.Form_Load();
            // Gives each game its own event sequence: seed 1 with share 0.15 gives 31 + 15 = 46,
            // and no two pairs in these loops give the same number.
            EventChooser chooser(seed * 31 + static_cast<unsigned>(share * 100));
            std::vector<Event> history;
            // idle counts the events that leave the game over and is not set back, so a game
            // revived by New goes on with what remains of the 30.
            for (int n = 0, idle = 0; n < 20000 && idle < 30; ++n) {
                const Event e = chooser.pick(machine.panel());
                apply(machine, e);
                history.push_back(e);

                const GameState& s = machine.state();
                const Panel& p = machine.panel();
                const Validation verdict = validate(s, p);
                ASSERT_TRUE(verdict.ok()) << verdict.problem << "\nseed " << seed << " share "
                                          << share << ", after: " << last_events(history);
                // Saving is slower than a tick: every click, every 16th tick.
                if (!is_tick(e) || n % 16 == 0) {
                    const savegame::Decoded back = savegame::decode(savegame::encode(s, p));
                    ASSERT_TRUE(back.game.has_value()) << back.error.toStdString();
                    ASSERT_TRUE(back.game->state == s && back.game->panel == p)
                        << "seed " << seed << ", after: " << last_events(history);
                }

                if (p.timer(TimerId::spin) && (s.hold1 | s.hold2 | s.hold3))
                    seen.insert("spin with holds");
                if (p.cancel)
                    seen.insert("holding");
                if (s.nudges > 0)
                    seen.insert("nudging");
                if (p.timer(TimerId::nudge_flash_on))
                    seen.insert("lamps");
                if (s.cash == 1)
                    seen.insert("nudge win");
                if (p.timer(TimerId::winflash) && s.plays == 0)
                    seen.insert("last play win");
                if (s.holdnudge == 1 && p.Start)
                    seen.insert("after nudging");
                biggest_bank = std::max(biggest_bank, s.bank);
                if (game_over(p))
                    ++idle;
            }
        }
    // One for each label above, so a moment that the games no longer reach fails here.
    EXPECT_EQ(seen.size(), 7u);
    EXPECT_GT(biggest_bank, 200.0);
}

} // namespace
} // namespace zestoria::testing
