// Loading a saved game, short of the file dialog: any bytes either become a game that
// the window installs whole, shows and plays on, or are refused with a reason and leave
// the game as it was. A loaded game written out again reads back as the same game.
#include "bench/manual_timers.h"
#include "bench/still_screen.h"
#include "machine/validate.h"
#include "window/file_dialogs.h"
#include "window/form1.h"
#include "window/message_boxes.h"
#include "window/picture_button.h"
#include "window/program_end.h"
#include "window/savegame.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

using namespace zestoria;

// Every dialog answered at once: the file chosen is the fuzzer's, message boxes are
// remembered, the screen is a 1024 x 768 one that places nothing.
class FuzzSeams final : public FileDialogs,
                        public MessageBoxes,
                        public StillScreen,
                        public ProgramEnd {
  public:
    QString path;
    std::optional<MessageRequest> told;

    QString save_path(const FileDialogRequest&) override { return {}; }
    QString open_path(const FileDialogRequest&) override { return path; }
    MessageAnswer ask(const MessageRequest& request) override {
        told = request;
        return MessageAnswer::ok;
    }
    void end_now() override {}
};

// The input goes through a real file, in memory where the system has a place for that.
QString scratch_folder() {
    return QFileInfo("/dev/shm").isWritable() ? "/dev/shm/zestoria-fuzz-XXXXXX"
                                              : QDir::tempPath() + "/zestoria-fuzz-XXXXXX";
}

struct Harness {
    QTemporaryDir folder{scratch_folder()};
    FuzzSeams seams;
    ManualTimers timers;
    std::unique_ptr<Form1> form;

    Harness() {
        seams.path = folder.filePath("game.zestoria");
        Form1Seams s;
        s.files = &seams;
        s.messages = &seams;
        s.screen = &seams;
        s.end = &seams;
        s.timers = &timers;
        form = std::make_unique<Form1>(s);
        form->show();
    }
};

Harness* harness = nullptr;

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "load fuzzer: %s\n", what);
    std::abort();
}

// Plays on from a loaded game for a while: every running timer ticks, and with none
// running the player presses what is enabled. A game the check let in must play.
void play_on(Form1& form, ManualTimers& timers) {
    for (int event = 0; event < 64; ++event) {
        bool ticked = false;
        for (TimerId id : kAllTimers) {
            if (timers.enabled(id)) {
                timers.tick(id);
                ticked = true;
            }
        }
        if (ticked)
            continue;
        const Panel& p = form.machine().panel();
        PictureButton* press = p.hold[event % 3] ? (event % 3 == 0   ? form.hold01
                                                    : event % 3 == 1 ? form.hold02
                                                                     : form.hold03)
                               : p.Start         ? form.Start
                               : p.cancel        ? form.cancel
                                                 : nullptr;
        if (press == nullptr)
            return;
        press->click();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    harness = new Harness;
    // Before the application goes, so the window and the scratch folder go first.
    std::atexit([] { delete harness; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    // The reader alone.
    const savegame::Decoded decoded = savegame::decode(bytes);
    if (decoded.game) {
        if (!decoded.error.isEmpty())
            fail("a loaded game came with a refusal");
        if (!validate(decoded.game->state, decoded.game->panel).ok())
            fail("a loaded game fails the check");
        const savegame::Decoded again =
            savegame::decode(savegame::encode(decoded.game->state, decoded.game->panel));
        if (!again.game || !(*again.game == *decoded.game))
            fail("a loaded game written out again reads back different");
    } else if (decoded.error.isEmpty()) {
        fail("a refusal without a reason");
    }

    // The window's Load command on the same bytes, from a file.
    Harness& h = *harness;
    {
        QFile file(h.seams.path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(bytes) != bytes.size())
            fail("cannot write the input file");
    }
    Form1& form = *h.form;
    const savegame::Game before{form.machine().state(), form.machine().panel()};
    h.seams.told.reset();
    form.mnu_game_load_Click();
    const savegame::Game after{form.machine().state(), form.machine().panel()};
    if (decoded.game) {
        if (h.seams.told)
            fail("a loaded game was refused by the window");
        if (!(after == *decoded.game))
            fail("the window installed a different game");
        QCoreApplication::sendPostedEvents();
        play_on(form, h.timers);
    } else {
        if (!h.seams.told || h.seams.told->text.isEmpty())
            fail("the window refused without a message");
        if (!h.seams.told->text.contains(decoded.error, Qt::CaseInsensitive))
            fail("the window's message leaves out the reason");
        if (!(after == before))
            fail("a refused file changed the game");
    }
    return 0;
}
