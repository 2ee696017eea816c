#include "window/savegame.h"

#include "phases.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace zestoria::testing {
namespace {

const QString kSamples = QStringLiteral(ZESTORIA_SAMPLES_DIR);

// The committed samples are what each phase saves today (rewrite them with save_samples
// when the format changes), and each loads back into that very game.
TEST(Samples, OnePerPhaseMatchesWhatTheGameSaves) {
    for (const PhaseRecipe& r : phase_recipes()) {
        Table t;
        r.reach(t);
        QFile f(kSamples + "/" + QString::fromStdString(r.name) + ".zestoria");
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
        const QByteArray bytes = f.readAll();
        EXPECT_EQ(bytes, savegame::encode(t.machine.state(), t.machine.panel())) << r.name;
        const savegame::Decoded d = savegame::decode(bytes);
        ASSERT_TRUE(d.game.has_value()) << r.name << ": " << d.error.toStdString();
        EXPECT_EQ(d.game->state, t.machine.state()) << r.name;
        EXPECT_EQ(d.game->panel, t.machine.panel()) << r.name;
    }
    EXPECT_EQ(QDir(kSamples).entryList({"*.zestoria"}, QDir::Files).size(),
              static_cast<qsizetype>(phase_recipes().size()));
}

} // namespace
} // namespace zestoria::testing
