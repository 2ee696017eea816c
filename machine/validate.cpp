/*
 * Decides whether a saved state and panel could both belong to one moment of play. The checks run
 * in a fixed order: single values, then timers, then the phase is derived, then state and panel
 * are each compared with what that phase permits. Later checks rely on earlier ones, since
 * phase_of and the bank arithmetic mean something only once ranges and timers hold. Each check
 * returns an empty string for success, and the first text found ends the work. The reel windows
 * are compared with a redraw by a scratch Machine, so the drawing rules are not repeated here.
 */
#include "machine/validate.h"

#include "machine/machine.h"
#include "machine/money.h"
#include "machine/reels.h"

#include <cmath>
#include <string_view>

namespace zestoria {

namespace {

// Taken from the strip itself, so position limits follow its length. One number serves all three
// reels because check_ranges insists that each reel carries this same strip.
constexpr int kPositions = static_cast<int>(std::string_view(kReelStrip).size());
constexpr int kLastTick = kSpinLength + 7;
// Reel 1 stops on tick S + 1, reel 2 on S + 4; reel 3 stops on the last tick, which
// also ends the spin, so a saved spin never has it stopped.
constexpr int kStopTick[3] = {kSpinLength + 1, kSpinLength + 4, kLastTick};

// A phase is never saved; phase_of works it out from the timers, the nudges and the panel. Adding
// one means revisiting words, check_state and check_panel, which all choose their rules by it.
enum class Phase { ready, hold_offer, spinning, lamp_sequence, nudging, count_up, out_of_plays };

// These phrases end the messages built by check_state and check_panel, so each must read well
// after words such as "Start is disabled".
const char* words(Phase phase) {
    switch (phase) {
    case Phase::ready:
        return "at rest";
    case Phase::hold_offer:
        return "during a hold offer";
    case Phase::spinning:
        return "while the reels spin";
    case Phase::lamp_sequence:
        return "while the nudge lamps light up";
    case Phase::nudging:
        return "while nudging";
    case Phase::count_up:
        return "while a win is counted up";
    case Phase::out_of_plays:
        return "with no play left";
    }
    return "";
}

std::string damaged(const std::string& what) {
    return "damaged: " + what;
}

// Reels are numbered 1 to 3 in these three lookups, and any other number falls through to reel 3.
// Arrays indexed from 0 need reel - 1 instead.
int hold_flag(const GameState& s, int reel) {
    return reel == 1 ? s.hold1 : reel == 2 ? s.hold2 : s.hold3;
}
int reel_position(const GameState& s, int reel) {
    return reel == 1 ? s.reel1 : reel == 2 ? s.reel2 : s.reel3;
}
int spin_position(const GameState& s, int reel) {
    return reel == 1 ? s.r1spin : reel == 2 ? s.r2spin : s.r3spin;
}
bool any_hold(const GameState& s) {
    return s.hold1 != 0 || s.hold2 != 0 || s.hold3 != 0;
}

// Tests each value on its own, apart from wflash, whose upper limit is won. Equal lo and hi, as
// for reellength and spin_length, mean the field may hold one value only.
std::string check_ranges(const GameState& s) {
    struct Field {
        const char* name;
        int value;
        int lo;
        int hi;
    };
    const Field fields[] = {
        {"spincount", s.spincount, 1, kLastTick},
        {"spincount0", s.spincount0, 1, kLastTick},
        {"hold1", s.hold1, 0, 1},
        {"hold2", s.hold2, 0, 1},
        {"hold3", s.hold3, 0, 1},
        {"reel1", s.reel1, 1, kPositions},
        {"reel2", s.reel2, 1, kPositions},
        {"reel3", s.reel3, 1, kPositions},
        {"reellength", s.reellength, kPositions, kPositions},
        {"nudges", s.nudges, 0, 3},
        {"cash", s.cash, 0, 1},
        {"holdnudge", s.holdnudge, 0, 1},
        {"plays", s.plays, 0, kStartPlays},
        {"wflash", s.wflash, 0, s.won},
        {"won", s.won, 0, 150},
        {"r1spin", s.r1spin, 1, kPositions},
        {"r2spin", s.r2spin, 1, kPositions},
        {"r3spin", s.r3spin, 1, kPositions},
        {"spin_length", s.spin_length, kSpinLength, kSpinLength},
        {"nudge_flash_on_io", s.nudge_flash_on_io, 1, 3},
    };
    // won first: wflash is bounded by it.
    if (s.won != 0 && s.won != 10 && s.won != 50 && s.won != 150)
        return damaged("won out of range");
    for (const Field& f : fields)
        if (f.value < f.lo || f.value > f.hi)
            return damaged(std::string(f.name) + " out of range");
    // Both counters have passed the same range, but only equal values are accepted, so later
    // checks read spincount alone.
    if (s.spincount0 != s.spincount)
        return damaged("spincount0 does not match spincount");

    const std::pair<const char*, const std::string*> strips[] = {
        {"reel1data", &s.reel1data}, {"reel2data", &s.reel2data}, {"reel3data", &s.reel3data}};
    for (const auto& [name, strip] : strips)
        if (*strip != kReelStrip)
            return damaged(std::string(name) + " is not the reel strip");

    // The finite test must come first: every comparison with NaN is false, so a NaN would slip
    // through both limits. The small margin admits rounding error at either end.
    if (!std::isfinite(s.bank) || s.bank < -1e-6 || s.bank > kMaxBank + 1e-6)
        return damaged("bank out of range");
    // Since 0.1 has no exact binary form, a bank built from such steps may be off by a tiny
    // amount. A bank of 1.3 gives tenths near 13 and passes, while 1.35 gives 13.5 and fails.
    const double tenths = s.bank * 10.0;
    if (std::fabs(tenths - std::round(tenths)) > 1e-6)
        return damaged("bank is not a whole number of 0.10 steps");
    return {};
}

// The order of these tests is the rule: a running timer outranks nudges, and nudges outrank the
// display text. A contradictory save still gets a phase, and the checks that follow reject it. For
// example, a save with a running count-up and two nudges becomes count_up, where check_state
// refuses any nudges.
Phase phase_of(const GameState& s, const Panel& p) {
    if (p.timer(TimerId::spin))
        return Phase::spinning;
    if (p.timer(TimerId::winflash))
        return Phase::count_up;
    if (p.timer(TimerId::nudge_flash_on))
        return Phase::lamp_sequence;
    if (s.nudges > 0)
        return Phase::nudging;
    // No state field marks a hold offer here, so the display text does. Changing that wording in
    // the game means changing it here and in check_panel too.
    if (p.stats == "Hold now!")
        return Phase::hold_offer;
    if (p.Start)
        return Phase::ready;
    // This is also where a save lands when Start is off for no visible reason; check_state then
    // refuses it if any plays are left.
    return Phase::out_of_plays;
}

// With at most one of these three timers running, the order in which phase_of looks at them cannot
// hide a second one. The slot's timer is left out of the count because it may run beside any of
// them.
std::string check_timers(const Panel& p) {
    const int running = int(p.timer(TimerId::spin)) + int(p.timer(TimerId::winflash)) +
                        int(p.timer(TimerId::nudge_flash_on));
    if (running > 1)
        return damaged("more than one of the spin, the count-up and the nudge lamps is running");
    // The slot's release picture always leaves its timer owed; the tick brings back rest.
    if (p.slot == SlotPicture::release && !p.timer(TimerId::slot_end))
        return damaged("the coin slot shows the coin going in, with its timer stopped");
    // The press picture is accepted with the timer running or stopped, so only rest and release
    // are tied to it.
    if (p.slot == SlotPicture::rest && p.timer(TimerId::slot_end))
        return damaged("the coin slot is at rest, with its timer running");
    return {};
}

// Fewest wins that pay `pounds`: the prizes 15, 5 and 1 divide each other, so the
// largest-first count is the least.
int fewest_wins(long long pounds) {
    // For 22 this gives 1 + 1 + 2 = 4 wins: 15, 5, 1 and 1. The last term can use pounds % 5
    // directly because 15 is a multiple of 5.
    return static_cast<int>(pounds / 15 + (pounds % 15) / 5 + pounds % 5);
}

// Compares the state's fields with the phase, then the plays, then the bank. Plays are settled
// before the bank because the number of possible wins is computed from them.
std::string check_state(const GameState& s, Phase phase) {
    const std::string when = words(phase);
    auto cannot = [&](const std::string& name, int value) {
        return damaged(name + " = " + std::to_string(value) + " cannot happen " + when);
    };
    const bool counting = phase == Phase::count_up;

    if (s.won > 0 && !counting)
        return damaged("a win is owed but its count-up is stopped");
    if (counting && s.won == 0)
        return damaged("the count-up runs with nothing owed");
    if (!counting && s.wflash != 0)
        return cannot("wflash", s.wflash);
    // A win found by a nudge keeps cash until its count-up ends; a spin clears it itself.
    if (s.cash != (counting ? s.holdnudge : 0))
        return cannot("cash", s.cash);
    if (phase != Phase::spinning && s.spincount != 1)
        return damaged("the spin counter stands mid-spin but the reels are not spinning");
    if (phase != Phase::nudging && s.nudges != 0)
        return cannot("nudges", s.nudges);
    if (phase != Phase::lamp_sequence && s.nudge_flash_on_io != 1)
        return cannot("nudge_flash_on_io", s.nudge_flash_on_io);
    // Holds are chosen during the offer and stay set through the spin that follows, so they are
    // accepted in those two phases alone.
    if (phase != Phase::hold_offer && phase != Phase::spinning && any_hold(s))
        return damaged("a reel is held " + when);

    // Nudge mode lasts from the grant of nudges to the next Start.
    const bool nudge_mode_allowed =
        phase == Phase::ready || phase == Phase::nudging || phase == Phase::count_up;
    if (phase == Phase::nudging && s.holdnudge != 1)
        return cannot("holdnudge", s.holdnudge);
    if (!nudge_mode_allowed && s.holdnudge != 0)
        return cannot("holdnudge", s.holdnudge);

    if ((phase == Phase::ready || phase == Phase::hold_offer) && s.plays == 0)
        return damaged("Start is enabled with no play left");
    if (phase == Phase::out_of_plays && s.plays != 0)
        return damaged("no button can be used with plays left");
    // Every phase but rest follows a Start; offers and a nudge's win need plays left.
    const bool after_start = phase != Phase::ready && phase != Phase::out_of_plays;
    int fewest_plays = 0;
    if (phase == Phase::hold_offer)
        fewest_plays = 2;
    if (phase == Phase::lamp_sequence || phase == Phase::nudging || (counting && s.cash == 1) ||
        (phase == Phase::spinning && any_hold(s)))
        fewest_plays = 1;
    // The second half refuses a full set of plays after a Start, because that Start has used one.
    // It also keeps wins_possible below from becoming negative.
    if (s.plays < fewest_plays || (after_start && s.plays == kStartPlays))
        return cannot("plays", s.plays);

    // The bank holds whole prizes, one at most per play taken, plus what is counted up.
    const long long tenths = std::llround(s.bank * 10.0);
    // won and wflash count in tenths, like this figure. With a bank of 1.3 and wflash at 3, 13 - 3
    // leaves 10, one whole pound from earlier wins. A negative result means more has been counted
    // up than the bank holds.
    const long long paid = tenths - (counting ? s.wflash : 0);
    if (paid < 0 || paid % 10 != 0)
        return damaged("bank does not add up to whole prizes");
    const int plays_taken = kStartPlays - s.plays;
    // Away from rest the last play has not won yet, or is being paid now.
    const int wins_possible = plays_taken - (after_start ? 1 : 0);
    // Using the fewest wins makes this a lower bound, so no reachable bank is refused. With three
    // plays taken and the reels spinning, two wins were possible: a paid total of 20 passes as 15
    // + 5, but 22 needs four wins and fails.
    if (fewest_wins(paid / 10) > wins_possible)
        return damaged("bank holds more than the plays taken can have won");
    return {};
}

// Machine's constructor requires a random source, so the scratch machine gets this fixed one.
struct NoDraws final : RandomSource {
    double next() override { return 0.0; }
};

// Ticks done, for a reel that moves: the steps it has shown so far, or -1 once it stopped.
int steps_shown(const GameState& s, int reel) {
    // spincount names the tick still to run, so one less have been done. Reel 3 never reaches its
    // stop tick here, because spincount is at most kLastTick.
    const int done = s.spincount - 1;
    if (hold_flag(s, reel) != 0)
        return 0;
    // Zero and -1 differ for the caller: zero still requires the spin position to equal the reel
    // position, while -1 leaves it unchecked.
    return done >= kStopTick[reel - 1] ? -1 : done;
}

std::string check_spin_positions(const GameState& s) {
    for (int reel = 1; reel <= 3; ++reel) {
        const int steps = steps_shown(s, reel);
        if (steps < 0)
            continue;
        int expected = reel_position(s, reel);
        // Replays the spin from the reel position. A reel at 2 after three steps goes to 1, to the
        // last position, then to the one before it.
        for (int i = 0; i < steps; ++i)
            expected = step_down(expected, kPositions);
        if (spin_position(s, reel) != expected)
            return damaged("r" + std::to_string(reel) + "spin does not match reel " +
                           std::to_string(reel) + " mid-spin");
    }
    return {};
}

// What the nine reel windows show for this state: drawn by the game's own procedures.
std::array<std::array<ReelCell, 3>, 3> expected_reels(const GameState& s, Phase phase) {
    NoDraws none;
    Machine scratch(none);
    // The saved state goes in with a fresh Panel, so nothing from the saved panel can reach the
    // picture it is compared with. The source is declared before the machine because the machine
    // keeps a pointer to it.
    scratch.restore(s, Panel{});
    for (int reel = 1; reel <= 3; ++reel) {
        // Only a reel that has moved and not yet stopped is blurred. Held reels, stopped reels and
        // a spin before its first tick show the still sheet at the reel position.
        if (phase == Phase::spinning && steps_shown(s, reel) > 0)
            scratch.getreelnb(spin_position(s, reel), reel);
        else
            scratch.getreeln(reel_position(s, reel), reel);
    }
    return scratch.panel().reels;
}

// Derives each control from phase and state and compares it with the saved one. It runs after
// check_state, so the fields it reads already agree with the phase.
std::string check_panel(const GameState& s, const Panel& p, Phase phase) {
    const std::string when = std::string(" ") + words(phase);
    auto enabled = [](bool on) { return on ? " is enabled" : " is disabled"; };

    const bool start = phase == Phase::ready || phase == Phase::hold_offer;
    if (p.Start != start)
        return damaged("Start" + std::string(enabled(p.Start)) + when);
    const bool cancel = phase == Phase::hold_offer && any_hold(s);
    if (p.cancel != cancel)
        return damaged("Cancel" + std::string(enabled(p.cancel)) + when);
    for (int reel = 1; reel <= 3; ++reel) {
        // In a hold offer a button goes dead once its reel is held; while nudging, all three work;
        // at other times none do.
        const bool hold =
            phase == Phase::hold_offer ? hold_flag(s, reel) == 0 : phase == Phase::nudging;
        if (p.hold[reel - 1] != hold)
            return damaged("Hold " + std::to_string(reel) + enabled(p.hold[reel - 1]) + when);
    }
    for (int lamp = 0; lamp < 3; ++lamp) {
        bool lit = false;
        // The counter runs one ahead of the lamps: 1 means none lit, 2 the first, 3 the first two.
        if (phase == Phase::lamp_sequence)
            lit = lamp < s.nudge_flash_on_io - 1;
        if (phase == Phase::nudging)
            lit = lamp < s.nudges;
        if (p.nudge_pic2[lamp] != lit)
            return damaged("nudge lamp " + std::to_string(lamp + 1) +
                           (p.nudge_pic2[lamp] ? " is lit" : " is out") + when);
    }
    if (p.nudge_now_pic != (phase == Phase::nudging))
        return damaged(std::string("the nudge sign is ") + (p.nudge_now_pic ? "lit" : "out") +
                       when);

    std::string stats = money_text(s.bank);
    if (phase == Phase::hold_offer)
        stats = "Hold now!";
    if (phase == Phase::lamp_sequence || phase == Phase::nudging)
        stats = "Nudge Now";
    if (p.stats != stats)
        return damaged("the bank display does not match the game");
    if (p.goes != std::to_string(s.plays))
        return damaged("the plays display does not match the plays left");

    // Checked before the windows are redrawn, because a moving reel is drawn at its spin position;
    // a wrong position is then named as such and not as a wrong picture.
    if (phase == Phase::spinning)
        if (std::string problem = check_spin_positions(s); !problem.empty())
            return problem;
    const auto reels = expected_reels(s, phase);
    static const char* const rows[3] = {"top", "middle", "bottom"};
    for (int reel = 0; reel < 3; ++reel)
        for (int row = 0; row < 3; ++row)
            if (p.reels[reel][row] != reels[reel][row])
                return damaged("reel" + std::to_string(reel + 1) + rows[row] +
                               " does not show what reel " + std::to_string(reel + 1) +
                               " stands at");
    return {};
}

} // namespace

// Returns the first problem found, so a save with several faults reports one. An empty text from
// check_panel, the last check, makes ok() true.
Validation validate(const GameState& state, const Panel& panel) {
    if (std::string problem = check_ranges(state); !problem.empty())
        return {problem};
    if (std::string problem = check_timers(panel); !problem.empty())
        return {problem};
    const Phase phase = phase_of(state, panel);
    if (std::string problem = check_state(state, phase); !problem.empty())
        return {problem};
    return {check_panel(state, panel, phase)};
}

} // namespace zestoria
