/*
 * Plays a machine for a long run of random events and checks its state and panel after each one.
 * The test picks only among events the panel currently allows, calls the matching handler, updates
 * the fixture's own record of prizes and ended spins, and then calls check, which compares that
 * record with the machine. The record must be updated first, or the bank would not match at the
 * end of a prize. Draws and event choices come from two seeded generators, so the same seed and
 * event count repeat the same run.
 */
#include "machine/machine.h"
#include "machine/money.h"
#include "machine/validate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace zestoria;

class Mt final : public RandomSource {
  public:
    explicit Mt(std::uint64_t seed) : engine_(seed) {}
    // Dropping 11 of the 64 bits leaves 53, as many as a double holds exactly.
    double next() override { return TimeOfDayRandom::unit_from_bits(engine_() >> 11); }

  private:
    std::mt19937_64 engine_;
};

// Base 0 accepts decimal, 0x hexadecimal and leading-zero octal. The fallback applies only when
// the variable is unset; text that is not a number reads as 0.
std::uint64_t env_or(const char* name, std::uint64_t fallback) {
    const char* v = std::getenv(name);
    return v ? std::strtoull(v, nullptr, 0) : fallback;
}

enum class Event { start, hold1, hold2, hold3, cancel, spin, winflash, lamps, down, up, slot_end };

// Plays random games: every event the window could deliver, in any phase, checking the
// game's invariants after each. Longer or other runs: ZESTORIA_LONG_RUN_SEED and
// ZESTORIA_LONG_RUN_EVENTS.
class LongRun : public ::testing::Test {
  protected:
    void check(const Machine& m, Event e, long event_no) {
        const GameState& s = m.state();
        const Panel& p = m.panel();
        // Added to each failure below, so that the run can be repeated up to the failing event.
        SCOPED_TRACE("event " + std::to_string(event_no) + ", seed " + std::to_string(seed_));

        ASSERT_GE(s.plays, 0);
        ASSERT_LE(s.plays, 15);
        for (int v : {s.reel1, s.reel2, s.reel3, s.r1spin, s.r2spin, int(s.r3spin)}) {
            ASSERT_GE(v, 1);
            ASSERT_LE(v, 16);
        }
        // The bank is a double, so it is rounded to whole tenths before comparing. With 10 tenths
        // from earlier prizes and 3 of the current one counted, a bank of 1.3 gives 13 = 10 + 3.
        ASSERT_EQ(std::lround(s.bank * 10), banked_tenths_ + s.wflash);

        const bool spin = p.timer(TimerId::spin);
        const bool count = p.timer(TimerId::winflash);
        const bool lamps = p.timer(TimerId::nudge_flash_on);
        // Spinning, counting up a prize and running the lamps exclude one another.
        ASSERT_LE(int(spin) + int(count) + int(lamps), 1);
        if (p.Start) {
            ASSERT_GE(s.plays, 1);
            ASSERT_FALSE(spin || count || lamps);
            ASSERT_EQ(s.nudges, 0);
        }
        if (!count) {
            ASSERT_EQ(s.won, 0);
        }
        ASSERT_GE(s.nudges, 0);
        ASSERT_LE(s.nudges, 3);
        if (s.holdnudge == 1 && s.nudges > 0) {
            // One lamp is lit for each nudge owed, and the first lamp is the last to go out.
            const int lit = int(p.nudge_pic2[0]) + int(p.nudge_pic2[1]) + int(p.nudge_pic2[2]);
            ASSERT_EQ(lit, s.nudges);
            ASSERT_TRUE(p.nudge_pic2[0] || s.nudges == 0);
        }
        if (s.hold1 || s.hold2 || s.hold3) {
            ASSERT_EQ(s.holdnudge, 0);
        }
        if (spin) {
            ASSERT_EQ(s.nudges, 0);
        }
        if (lamps) {
            ASSERT_EQ(s.nudges, 0);
            ASSERT_FALSE(p.Start);
            ASSERT_EQ(p.hold, (std::array<bool, 3>{false, false, false}));
        }
        if (!spin) {
            ASSERT_EQ(s.spincount, 1);
        }
        ASSERT_EQ(s.spincount, s.spincount0);
        if (e == Event::start) {
            ASSERT_EQ(s.nudges, 0) << "a spin began with nudges owed";
        }
        if (spin_ended_) {
            ASSERT_EQ(s.nudges, 0) << "a spin ended with nudges owed";
        }
        if (count && s.wflash < s.won) {
            ASSERT_EQ(p.stats, money_text(s.bank));
        }
        // The goes display may differ from plays only while the reels spin.
        ASSERT_EQ(p.goes == std::to_string(s.plays) || spin, true);
        // Every moment the game reaches is one a saved game may hold.
        const Validation v = validate(s, p);
        ASSERT_TRUE(v.ok()) << v.problem;
    }

    std::uint64_t seed_ = env_or("ZESTORIA_LONG_RUN_SEED", 20261221);
    // Tenths from prizes fully counted in this game; the prize still being counted is left out.
    long banked_tenths_ = 0;
    // True only for the event that stopped the spin timer.
    bool spin_ended_ = false;
};

TEST_F(LongRun, InvariantsHoldThroughAMillionEvents) {
    const long events = static_cast<long>(env_or("ZESTORIA_LONG_RUN_EVENTS", 1000000));
    Mt draws(seed_);
    // The changed seed gives the choices a sequence of their own; with the same seed they would
    // repeat the numbers behind the machine's draws.
    std::mt19937_64 chooser(seed_ ^ 0x9e3779b97f4a7c15ull);
    Machine m(draws);
    m.Form_Load();

    long spins = 0, wins = 0, nudge_offers = 0, hold_offers = 0, games = 0;
    std::vector<Event> possible;
    for (long n = 0; n < events; ++n) {
        const Panel& p = m.panel();
        possible.clear();
        if (p.Start)
            possible.push_back(Event::start);
        if (p.hold[0])
            possible.push_back(Event::hold1);
        if (p.hold[1])
            possible.push_back(Event::hold2);
        if (p.hold[2])
            possible.push_back(Event::hold3);
        if (p.cancel)
            possible.push_back(Event::cancel);
        if (p.timer(TimerId::spin))
            possible.push_back(Event::spin);
        if (p.timer(TimerId::winflash))
            possible.push_back(Event::winflash);
        if (p.timer(TimerId::nudge_flash_on))
            possible.push_back(Event::lamps);
        if (p.timer(TimerId::slot_end))
            possible.push_back(Event::slot_end);
        possible.push_back(Event::down);
        possible.push_back(Event::up);
        // Down and up are always in the list, so a size of 2 means nothing else is enabled.
        // Restarting only one time in four lets mouse events reach a finished game too.
        if (possible.size() == 2 && m.state().plays == 0 && chooser() % 4 == 0) {
            m.new_game(); // the game is over: play another
            // The new game's bank starts from zero, so the record must as well.
            banked_tenths_ = 0;
            ++games;
            continue;
        }

        const Event e = possible[chooser() % possible.size()];
        const int won_before = m.state().won;
        // Read before the handler runs, because the end of a spin shows only as a change from
        // running to stopped.
        const bool spinning = p.timer(TimerId::spin);
        switch (e) {
        case Event::start:
            m.Start_Click();
            ++spins;
            break;
        case Event::hold1:
            m.hold01_Click();
            break;
        case Event::hold2:
            m.hold02_Click();
            break;
        case Event::hold3:
            m.hold03_Click();
            break;
        case Event::cancel:
            m.cancel_Click();
            break;
        case Event::spin:
            m.spin_Timer();
            break;
        case Event::winflash:
            m.winflash_Timer();
            break;
        case Event::lamps:
            m.nudge_flash_on_Timer();
            break;
        case Event::down:
            m.slot_MouseDown();
            break;
        case Event::up:
            m.slot_MouseUp();
            break;
        case Event::slot_end:
            m.slot_end_Timer();
            break;
        }
        const GameState& s = m.state();
        spin_ended_ = spinning && !m.panel().timer(TimerId::spin);
        if (spin_ended_) {
            hold_offers += m.panel().stats == "Hold now!";
            nudge_offers += m.panel().stats == "Nudge Now";
        }
        if (won_before == 0 && s.won > 0) {
            ++wins;
            // A prize only for three equal paying symbols on the line, at its table value.
            const char a = s.reel1data[s.reel1 - 1];
            // Positions run from 1 to 16 and the reel data from index 0, hence the minus one.
            ASSERT_EQ(a, s.reel2data[s.reel2 - 1]);
            ASSERT_EQ(a, s.reel3data[s.reel3 - 1]);
            // Indexed by the symbol's digit, in tenths: '3' gives 150, or 15.00. Symbol '0' pays
            // nothing, so a win on it fails here.
            const int prize[] = {0, 10, 50, 150};
            ASSERT_EQ(s.won, prize[a - '0']);
        }
        // won falls back to 0 when the count is over, and the whole prize then moves into the
        // record.
        if (won_before > 0 && s.won == 0)
            banked_tenths_ += won_before;
        check(m, e, n);
        // A failed ASSERT in check returns only from check, so the loop has to stop itself.
        if (HasFatalFailure())
            return;
    }
    // The run must have reached every phase, or it proved little.
    EXPECT_GT(spins, 1000);
    // A run shortened through ZESTORIA_LONG_RUN_EVENTS can miss these minimums and fail.
    EXPECT_GT(wins, 10);
    EXPECT_GT(hold_offers, 10);
    EXPECT_GT(nudge_offers, 10);
    EXPECT_GT(games, 10);
}

} // namespace
