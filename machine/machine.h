#pragma once

#include "machine/game_state.h"
#include "machine/panel.h"
#include "machine/random_source.h"

namespace zestoria {

// The whole game of the window: its state, its panel and every rule, as plain data and
// functions. The window turns each click and tick into exactly one call here.
class Machine {
  public:
    explicit Machine(RandomSource& random) : random_(&random) {}

    const GameState& state() const { return state_; }
    const Panel& panel() const { return panel_; }

    // Start-up's game steps, after the window has placed itself.
    void Form_Load();
    // New game: start-up's game steps again; the coin slot's own sequence is left alone.
    void new_game();
    // Replaces the game with a checked saved one (see validate.h).
    void restore(const GameState& state, const Panel& panel);

    // Events.
    void Start_Click();
    void spin_Timer();
    void winflash_Timer();
    void hold01_Click() { hold_Click(1); }
    void hold02_Click() { hold_Click(2); }
    void hold03_Click() { hold_Click(3); }
    void cancel_Click();
    void nudge_flash_on_Timer();
    void slot_MouseDown();
    void slot_MouseUp();
    void slot_end_Timer();

    // Procedures the events share; public so that each can be tried on its own.
    void checkforwin();
    void getreeln(int valu, int reel__num) { draw_reel(valu, reel__num, false); }
    void getreelnb(int valu, int reel__num) { draw_reel(valu, reel__num, true); }
    void holdson();
    void holdsoff();
    void nudgeson();
    void nudgesoff();
    void screenstats();

  private:
    void hold_Click(int reel);
    void draw_reel(int valu, int reel__num, bool blurred);
    void step_reel(int reel, int reellength);
    void stop_reel(int reel, int reellength);
    void end_of_spin(int reellength);

    RandomSource* random_;
    GameState state_;
    Panel panel_;
};

} // namespace zestoria
