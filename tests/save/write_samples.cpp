// Writes one saved game per phase into the folder given, as tests/save/samples holds them.
#include "phases.h"
#include "window/savegame.h"

#include <QString>

#include <cstdio>

// The exit code is 2 for a wrong call, 1 as soon as one file cannot be written, and 0 when all
// are. Samples written before a failure stay in the folder.
int main(int argc, char** argv) {
    using namespace zestoria;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    for (const testing::PhaseRecipe& r : testing::phase_recipes()) {
        testing::Table t;
        r.reach(t);
        // With the folder out, the recipe nudging goes to out/nudging.zestoria.
        const QString path =
            QString::fromLocal8Bit(argv[1]) + "/" + QString::fromStdString(r.name) + ".zestoria";
        const QString error =
            savegame::save_to_file(path, savegame::encode(t.machine.state(), t.machine.panel()));
        if (!error.isEmpty()) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(error));
            return 1;
        }
    }
    return 0;
}
