/*
 * Plays a three-reel fruit machine purely as changes to state_ and panel_, driven by clicks and
 * timer ticks; timers are switched on and off through the panel. Form_Load, new_game or restore
 * has to fill the reel strips before a spin, because they start empty. Start_Click starts the spin
 * timer, spin_Timer steps and stops the reels, and end_of_spin checks for a win and then offers
 * holds, nudges or a plain next play. Wins are paid out by winflash_Timer, while nudges are lit by
 * nudge_flash_on_Timer and spent in hold_Click.
 */
#include "machine/machine.h"

#include "machine/money.h"
#include "machine/reels.h"

#include <cmath>

namespace zestoria {

namespace {

int& hold_flag(GameState& s, int reel) {
    // A number other than 1 or 2 selects reel 3, so callers must keep to 1 to 3.
    return reel == 1 ? s.hold1 : reel == 2 ? s.hold2 : s.hold3;
}
int& reel_position(GameState& s, int reel) {
    return reel == 1 ? s.reel1 : reel == 2 ? s.reel2 : s.reel3;
}
const std::string& reel_strip(const GameState& s, int reel) {
    return reel == 1 ? s.reel1data : reel == 2 ? s.reel2data : s.reel3data;
}

// The prize in pounds for three of a symbol code.
double prize(int code) {
    double pounds = 0;
    if (code == 1)
        pounds = 1;
    if (code == 2)
        pounds = 5;
    if (code == 3)
        pounds = 15;
    return pounds;
}

} // namespace

void Machine::Form_Load() {
    state_.reel1data = kReelStrip;
    state_.reel2data = kReelStrip;
    state_.reel3data = kReelStrip;
    state_.reellength = static_cast<int>(state_.reel1data.size());

    state_.plays = kStartPlays;
    state_.bank = 0;

    state_.spin_length = kSpinLength;
    state_.nudge_flash_on_io = 1;
    state_.hold1 = state_.hold2 = state_.hold3 = 0;
    state_.r1spin = state_.r2spin = 1;
    state_.r3spin = 1;
    state_.spincount0 = state_.spincount = 1;
    state_.reel1 = state_.reel2 = state_.reel3 = 1;

    getreeln(state_.reel1, 1);
    getreeln(state_.reel2, 2);
    getreeln(state_.reel3, 3);

    panel_.cancel = false;
    holdsoff();
    nudgesoff();
    panel_.Start = true;
}

void Machine::new_game() {
    // The coin slot's picture and timer outlive the reset, so a coin picture still waiting for its
    // slot_end tick returns to rest.
    const SlotPicture slot = panel_.slot;
    const bool slot_end = panel_.timer(TimerId::slot_end);
    // Form_Load leaves fields such as nudges, cash and won alone, so they are cleared here first.
    state_ = GameState{};
    panel_ = Panel{};
    panel_.slot = slot;
    panel_.set_timer(TimerId::slot_end, slot_end);
    Form_Load();
}

// Copies both halves without checking them; checkforwin relies on each reel position lying between
// 1 and its strip's length.
void Machine::restore(const GameState& state, const Panel& panel) {
    state_ = state;
    panel_ = panel;
}

// --- panel operations -------------------------------------------------------------------

void Machine::holdson() {
    panel_.hold = {true, true, true};
}

void Machine::holdsoff() {
    panel_.hold = {false, false, false};
}

void Machine::nudgeson() {
    panel_.set_timer(TimerId::nudge_flash_on, true);
}

void Machine::nudgesoff() {
    panel_.nudge_pic2 = {false, false, false};
    panel_.nudge_now_pic = false;
    // This overwrites panel_.stats with the bank total, so a message such as "Hold now!" has to be
    // set after nudgesoff.
    screenstats();
}

void Machine::screenstats() {
    panel_.stats = money_text(state_.bank);
    panel_.goes = std::to_string(state_.plays);
}

// --- reels --------------------------------------------------------------------------------

void Machine::draw_reel(int valu, int reel__num, bool blurred) {
    if (reel__num < 1 || reel__num > 3)
        return;
    const Neighbours n = neighbours(valu, state_.reellength);
    const std::string& strip = reel_strip(state_, reel__num);
    auto& windows = panel_.reels[reel__num - 1];
    windows[0] = {blurred ? Sheet::topper_s : Sheet::topper, symbol_at(strip, n.top)};
    windows[1] = {blurred ? Sheet::normal_s : Sheet::normal, symbol_at(strip, valu)};
    windows[2] = {blurred ? Sheet::bottom_s : Sheet::bottom, symbol_at(strip, n.bottom)};
}

// --- spin cycle ---------------------------------------------------------------------------

void Machine::Start_Click() {
    state_.plays = state_.plays - 1;
    // The blurred stepping starts from where each reel now stands.
    state_.r1spin = state_.reel1;
    state_.r2spin = state_.reel2;
    state_.r3spin = static_cast<std::int16_t>(state_.reel3);
    panel_.Start = false;
    // Only the buttons go off here. The flags hold1 to hold3 must survive until end_of_spin, since
    // spin_Timer reads them to leave held reels still.
    holdsoff();
    panel_.cancel = false;
    nudgesoff();
    state_.holdnudge = 0;
    panel_.set_timer(TimerId::spin, true);
}

// Moves only the temporary spin position; reel1 to reel3 keep the last result until stop_reel
// writes a new one.
void Machine::step_reel(int reel, int reellength) {
    int position = 0;
    if (reel == 1)
        position = state_.r1spin = step_down(state_.r1spin, reellength);
    else if (reel == 2)
        position = state_.r2spin = step_down(state_.r2spin, reellength);
    else
        position = state_.r3spin = static_cast<std::int16_t>(step_down(state_.r3spin, reellength));
    getreelnb(position, reel);
}

void Machine::stop_reel(int reel, int reellength) {
    int& position = reel_position(state_, reel);
    // The stop is a fresh draw and does not depend on where the blurred stepping had got to.
    position = draw(*random_, reellength);
    getreeln(position, reel);
}

void Machine::spin_Timer() {
    state_.spincount0 = state_.spincount;
    const int t = state_.spincount0;
    const int reellength = state_.reellength;
    const int S = state_.spin_length;
    const int last = S + 7;

    // Each reel steps until one tick before its stop: reel 1 stops on S + 1, reel 2 on
    // S + 4, reel 3 on S + 7 (that one within the end of spin).
    const int stop_tick[3] = {S + 1, S + 4, last};
    // With spin_length 20, reel 1 steps on ticks 1 to 20 and stops on 21, reel 2 stops on 24 and
    // reel 3 on 27. A held reel neither steps nor uses up a draw.
    for (int reel = 1; reel <= 3; ++reel) {
        if (hold_flag(state_, reel) != 0)
            continue;
        if (t < stop_tick[reel - 1])
            step_reel(reel, reellength);
        else if (t == stop_tick[reel - 1] && reel != 3)
            stop_reel(reel, reellength);
    }

    // On the last tick end_of_spin puts the counter back to 1, ready for the next spin, so it is
    // not advanced here.
    if (t == last)
        end_of_spin(reellength);
    else
        state_.spincount0 = state_.spincount0 + 1;
    state_.spincount = state_.spincount0;
}

void Machine::end_of_spin(int reellength) {
    panel_.set_timer(TimerId::spin, false);
    if (state_.hold3 == 0)
        stop_reel(3, reellength);
    // Holds last for one spin; they are cleared only after hold3 has been tested above.
    state_.hold1 = state_.hold2 = state_.hold3 = 0;
    screenstats();
    state_.spincount0 = 1;
    // Must come before the offers below: a win sets cash to 1, which rules out both holds and
    // nudges.
    checkforwin();

    // The default of 1 means no hold. Only a draw of 9 or 10 offers one, with at least two plays
    // left and no win.
    int hold_draw = 1;
    if (state_.plays >= 2 && state_.cash == 0 && state_.nudges == 0)
        hold_draw = draw(*random_, 10);

    bool nudge_drawn_high = false;
    if (hold_draw > 8) {
        holdson();
        panel_.stats = "Hold now!";
    } else {
        holdsoff();
        const int nudge_draw = draw(*random_, 10);
        nudge_drawn_high = nudge_draw > 7;
        if (state_.plays >= 1 && nudge_drawn_high && state_.cash == 0) {
            panel_.stats = "Nudge Now";
            panel_.Start = false;
            nudgeson();
        } else {
            nudgesoff();
        }
    }

    // cash has done its work for this spin; won still marks a prize that is being counted up.
    state_.cash = 0;

    if (state_.plays >= 1) {
        panel_.Start = !nudge_drawn_high;
    } else {
        holdsoff();
        panel_.cancel = false;
        panel_.Start = false;
    }

    // Start stays off during the count-up, and winflash_Timer switches it back on at the end if
    // plays remain.
    if (state_.won > 0)
        panel_.Start = false;
}

// --- win check and count-up ---------------------------------------------------------------

void Machine::checkforwin() {
    const char a = state_.reel1data.at(static_cast<std::size_t>(state_.reel1 - 1));
    const char b = state_.reel2data.at(static_cast<std::size_t>(state_.reel2 - 1));
    const char c = state_.reel3data.at(static_cast<std::size_t>(state_.reel3 - 1));
    // Symbols are digit characters, and three of code 0 do not count as a win.
    if (!(a == b && b == c) || a - '0' < 1)
        return;

    // A win while nudging gives up the nudges that are left.
    state_.nudges = 0;
    holdsoff();
    nudgesoff();
    panel_.Start = false;
    state_.cash = 1;
    // The prize in steps of 0.10: 1 / 0.1, 5 / 0.1 and 15 / 0.1 are exactly 10, 50, 150.
    state_.won = static_cast<int>(std::lround(prize(a - '0') / 0.1));
    panel_.set_timer(TimerId::winflash, true);
}

void Machine::winflash_Timer() {
    // Each tick pays one step of 0.10. A prize of 5 pounds takes 50 paying ticks, and the 51st
    // closes the count-up.
    if (state_.wflash < state_.won) {
        state_.bank = state_.bank + 0.1;
        panel_.stats = money_text(state_.bank);
        state_.wflash = state_.wflash + 1;
        return;
    }
    state_.won = 0;
    state_.cash = 0;
    panel_.set_timer(TimerId::winflash, false);
    state_.wflash = 0;
    if (state_.plays >= 1)
        panel_.Start = true;
    screenstats();
}

// --- holds and nudges ---------------------------------------------------------------------

void Machine::hold_Click(int reel) {
    // holdnudge decides what the button means: 0 holds the reel for the next spin, otherwise a
    // click spends a nudge.
    if (state_.holdnudge == 0) {
        panel_.hold[reel - 1] = false;
        hold_flag(state_, reel) = 1;
        if (!panel_.cancel)
            panel_.cancel = true;
        return;
    }

    if (state_.nudges >= 1) {
        int& position = reel_position(state_, reel);
        position = step_down(position, state_.reellength);
        getreeln(position, reel);
        state_.nudges = state_.nudges - 1;
        // The count, already lowered, is the index of the lamp to put out: the first of three
        // nudges leaves 2 and clears nudge_pic2[2].
        panel_.nudge_pic2[state_.nudges] = false;
        if (state_.nudges == 0) {
            holdsoff();
            nudgesoff();
            panel_.Start = true;
        }
    }
    // Checked after Start is switched on, so that a win on the last nudge can switch it off again.
    checkforwin();
}

void Machine::cancel_Click() {
    state_.hold1 = state_.hold2 = state_.hold3 = 0;
    panel_.hold = {true, true, true};
    panel_.cancel = false;
}

void Machine::nudge_flash_on_Timer() {
    // Lights one lamp a tick; the three nudges are granted only on the third tick, when the hold
    // buttons come on as nudge buttons.
    switch (state_.nudge_flash_on_io) {
    case 1:
        panel_.nudge_pic2[0] = true;
        state_.nudge_flash_on_io = 2;
        break;
    case 2:
        panel_.nudge_pic2[1] = true;
        state_.nudge_flash_on_io = 3;
        break;
    case 3:
        panel_.nudge_pic2[2] = true;
        panel_.set_timer(TimerId::nudge_flash_on, false);
        state_.nudge_flash_on_io = 1;
        state_.nudges = 3;
        state_.holdnudge = 1;
        panel_.nudge_now_pic = true;
        holdson();
        break;
    default:
        break;
    }
}

// --- coin slot ----------------------------------------------------------------------------

void Machine::slot_MouseDown() {
    panel_.slot = SlotPicture::press;
}

void Machine::slot_MouseUp() {
    panel_.slot = SlotPicture::release;
    // The release picture stays until the single slot_end tick.
    panel_.set_timer(TimerId::slot_end, true);
}

void Machine::slot_end_Timer() {
    panel_.slot = SlotPicture::rest;
    panel_.set_timer(TimerId::slot_end, false);
}

} // namespace zestoria
