#include "window/savegame.h"

#include "game_driver.h"
#include "machine/validate.h"
#include "phases.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace zestoria::testing {
namespace {

// Saved in each phase and loaded into a fresh game, the game goes on exactly as the one
// that was never saved, given the same draws and the same clicks and ticks.
TEST(SaveGame, LoadedGamePlaysOnLikeTheSavedOne) {
    for (const PhaseRecipe& r : phase_recipes()) {
        Table played;
        r.reach(played);
        const savegame::Decoded back =
            savegame::decode(savegame::encode(played.machine.state(), played.machine.panel()));
        ASSERT_TRUE(back.game.has_value()) << r.name << ": " << back.error.toStdString();

        Table loaded;
        loaded.random = played.random;
        loaded.machine.restore(back.game->state, back.game->panel);

        EventChooser chooser(7);
        for (int n = 0; n < 3000; ++n) {
            ASSERT_EQ(loaded.machine.state(), played.machine.state()) << r.name << " event " << n;
            ASSERT_EQ(loaded.machine.panel(), played.machine.panel()) << r.name << " event " << n;
            const Event e = chooser.pick(played.machine.panel());
            apply(played.machine, e);
            apply(loaded.machine, e);
        }
    }
}

TEST(SaveGame, FileStartsWithFormatAndVersionAndUsesTheGamesNames) {
    Table t;
    lose_spin(t, Offer::hold);
    t.machine.hold02_Click();
    const QByteArray text = savegame::encode(t.machine.state(), t.machine.panel());
    EXPECT_TRUE(text.startsWith("{\n    \"format\": \"zestoria-save\",\n    \"version\": 1,\n"))
        << text.toStdString();

    const QJsonObject o = QJsonDocument::fromJson(text).object();
    EXPECT_EQ(o.value("plays").toInt(), 14);
    EXPECT_EQ(o.value("hold2").toInt(), 1);
    EXPECT_EQ(o.value("reel2data").toString(), "3102100100100121");
    const QJsonObject panel = o.value("panel").toObject();
    EXPECT_EQ(panel.value("stats").toString(), "Hold now!");
    EXPECT_FALSE(panel.value("hold02").toBool());
    EXPECT_TRUE(panel.value("cancel").toBool());
    EXPECT_EQ(panel.value("reel2middle").toObject().value("sheet").toString(), "normal");
    EXPECT_EQ(panel.value("reel2middle").toObject().value("cell").toInt(), 2); // BAR at 4
    EXPECT_FALSE(panel.value("timers").toObject().value("spin").toBool());
    EXPECT_EQ(panel.value("slot").toString(), "rest");
}

// The bank after many steps of 0.1 is no round number; it must come back to the last bit.
TEST(SaveGame, BankComesBackExactly) {
    Table t;
    t.random.set_low_share(1.0);
    t.machine.Start_Click();
    tick(t, &Machine::spin_Timer, 27);
    tick(t, &Machine::winflash_Timer, 137);
    ASSERT_NE(t.machine.state().bank, 13.7);
    const savegame::Decoded back =
        savegame::decode(savegame::encode(t.machine.state(), t.machine.panel()));
    ASSERT_TRUE(back.game.has_value()) << back.error.toStdString();
    EXPECT_EQ(back.game->state.bank, t.machine.state().bank);
}

} // namespace
} // namespace zestoria::testing
