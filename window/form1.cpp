/*
 * Builds the game window and connects it to the machine, which holds the game's rules and state.
 * Each click, mouse event or timer tick is passed to the machine, and after_event() then copies
 * the resulting panel to the widgets and timers; the form makes no game decisions itself. Message
 * boxes, file dialogs, timers, screen metrics, the program's end, the clock and the random source
 * are reached through seams_, which the caller may fill in and the constructor completes with
 * defaults. shown_ remembers the last panel displayed so that only differences are applied, and it
 * must be reset when the whole game is replaced. ended_ marks a program that is shutting down and
 * suppresses the closing question.
 */
#include "window/form1.h"

#include "about/aboutform.h"
#include "window/cabinet_face.h"
#include "window/coin_slot.h"
#include "window/picture_button.h"
#include "window/qt_file_dialogs.h"
#include "window/qt_message_boxes.h"
#include "window/qt_program_end.h"
#include "window/qt_screen_metrics.h"
#include "window/qt_timer_driver.h"
#include "window/savegame.h"
#include "window/screen_width.h"

#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStandardPaths>
#include <QStringList>

namespace zestoria {

namespace {

// The size of the face alone; the constructor adds the menu bar's height to it.
constexpr int kClientWidth = 436;
constexpr int kClientHeight = 463;

QString credits_text() {
    return QStringList{"Programming, UI graphics, documentation.",
                       "Tamsel",
                       "",
                       "Additional coding, reel graphics, QA manager.",
                       "Orwen",
                       "",
                       "For Quilbeck."}
        .join('\r');
}

// Shared by the Exit entry and by closing the window, so both ask the same question.
MessageRequest exit_question() {
    return {"Are you sure?", "Exit?", MessageButtons::yes_no, MessageIcon::question,
            MessageAnswer::no};
}

QLabel* image(const QString& name, const QString& file, int x, int y, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    QPixmap pixmap(file);
    label->setPixmap(pixmap);
    // The label takes the picture's own size, so a picture that fails to load leaves a label of 0
    // x 0 that shows nothing.
    label->setGeometry(x, y, pixmap.width(), pixmap.height());
    return label;
}

// A picture box that only keeps a picture for the coin slot to take.
QLabel* picture_holder(const QString& name, const QString& file, int x, int y, QWidget* parent) {
    QLabel* holder = image(name, file, x, y, parent);
    QPalette palette = holder->palette();
    palette.setColor(QPalette::Window, Qt::white);
    holder->setPalette(palette);
    // Without this the palette's white window colour would not be painted behind the picture.
    holder->setAutoFillBackground(true);
    return holder;
}

QLabel* display(const QString& name, const QString& text, const QRect& place, int pixels,
                QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    QFont font("Times New Roman");
    // Sized in pixels rather than points, so the digits keep their height on screens with another
    // DPI and still fit their fixed rectangle.
    font.setPixelSize(pixels);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 192, 0));
    label->setPalette(palette);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

PictureButton* button(const QString& name, const QString& set, const QRect& place,
                      QWidget* parent) {
    // One set name yields three resource paths: "start" becomes start.png, start_pressed.png and
    // start_disabled.png under :/assets/, the names the art tool writes.
    const QString base = ":/assets/" + set;
    auto* b =
        new PictureButton(base + ".png", base + "_pressed.png", base + "_disabled.png", parent);
    b->setObjectName(name);
    b->setGeometry(place);
    return b;
}

QPixmap sheet(const char* name) {
    return QPixmap(QString(":/assets/%1.png").arg(name));
}

} // namespace

Form1::Form1(Form1Seams seams)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                               Qt::MSWindowsFixedSizeDialogHint),
      seams_(std::move(seams)) {
    // The pointers in seams_ do not own anything. A null one gets a default object kept alive by
    // the matching own_ member; one supplied by the caller has to outlive its use by this form.
    if (seams_.messages == nullptr) {
        own_messages_ = std::make_unique<QtMessageBoxes>();
        seams_.messages = own_messages_.get();
    }
    if (seams_.screen == nullptr) {
        own_screen_ = std::make_unique<QtScreenMetrics>();
        seams_.screen = own_screen_.get();
    }
    if (seams_.end == nullptr) {
        own_end_ = std::make_unique<QtProgramEnd>();
        seams_.end = own_end_.get();
    }
    if (seams_.timers == nullptr) {
        own_timers_ = std::make_unique<QtTimerDriver>();
        seams_.timers = own_timers_.get();
    }
    if (seams_.files == nullptr) {
        own_files_ = std::make_unique<QtFileDialogs>(this);
        seams_.files = own_files_.get();
    }
    // The clock and the random source are callables, so an empty one is filled with a lambda and
    // needs no owner.
    if (!seams_.time_of_day)
        seams_.time_of_day = [] { return seconds_since_midnight(); };
    if (!seams_.seed_random)
        seams_.seed_random = [](float seconds) {
            return std::make_unique<TimeOfDayRandom>(seconds);
        };

    setWindowTitle("Zestoria!");
    // The 32 x 32 balloon only: the larger one is for the desktop entry, and decoding it
    // here would slow the first frame.
    setWindowIcon(QIcon(":/assets/balloon.png"));

    create_controls();
    create_menu();
    // Done after create_menu(), because the menu bar's height hint depends on its entries.
    setFixedSize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());

    // Installed before Form_Load(), which may already enable timers through after_event().
    seams_.timers->set_tick_handler([this](TimerId id) { timer_Tick(id); });
    Form_Load();
}

// The About window lives as long as the program, which is as long as this window.
Form1::~Form1() {
    aboutform::unload();
}

// Creates the widgets as children of the face, so their coordinates are relative to it and Qt
// deletes them with it. Creation order matters where widgets overlap, because a later sibling lies
// above an earlier one.
void Form1::create_controls() {
    auto* face = new CabinetFace(":/assets/cabinet.png", this);
    face->setObjectName("face");
    face->setFixedSize(kClientWidth, kClientHeight);
    setCentralWidget(face);

    slot = new CoinSlot(face);
    slot->setObjectName("slot");
    slot->setGeometry(336, 0, 99, 95);
    QPalette white = slot->palette();
    white.setColor(QPalette::Window, Qt::white);
    slot->setPalette(white);
    slot->setAutoFillBackground(true);
    slot->setPixmap(QPixmap(":/assets/slot_rest.png"));
    // A stop of its own in the tab order, after Start; no key does anything there.
    slot->setFocusPolicy(Qt::TabFocus);
    connect(slot, &CoinSlot::mouse_down, this, &Form1::slot_MouseDown);
    connect(slot, &CoinSlot::mouse_up, this, &Form1::slot_MouseUp);

    // These three lie at x = 520 and beyond, outside the 436-pixel face, so they are not seen.
    // They exist to keep the slot's pictures loaded for picture(SlotPicture).
    slot_norm = picture_holder("slot_norm", ":/assets/slot_rest.png", 592, 208, face);
    slot_in_in = picture_holder("slot_in_in", ":/assets/slot_release.png", 608, 352, face);
    slot_in = picture_holder("slot_in", ":/assets/slot_press.png", 520, 320, face);

    // Each sheet is cut into its four cells here, once, so showing a moving reel needs no further
    // decoding or copying from a sheet.
    topper.emplace(sheet("topper"), 2, 2);

    Start = button("Start", "start", QRect(344, 408, 81, 49), face);
    hold01 = button("hold01", "hold", QRect(112, 408, 65, 49), face);
    hold02 = button("hold02", "hold", QRect(192, 408, 65, 49), face);
    hold03 = button("hold03", "hold", QRect(272, 408, 65, 49), face);
    cancel = button("cancel", "cancel", QRect(24, 408, 81, 49), face);
    connect(Start, &QAbstractButton::clicked, this, &Form1::Start_Click);
    connect(hold01, &QAbstractButton::clicked, this, &Form1::hold01_Click);
    connect(hold02, &QAbstractButton::clicked, this, &Form1::hold02_Click);
    connect(hold03, &QAbstractButton::clicked, this, &Form1::hold03_Click);
    connect(cancel, &QAbstractButton::clicked, this, &Form1::cancel_Click);

    normal.emplace(sheet("normal"), 2, 2);
    bottom.emplace(sheet("bottom"), 2, 2);
    topper_s.emplace(sheet("topper_s"), 2, 2);
    normal_s.emplace(sheet("normal_s"), 2, 2);
    bottom_s.emplace(sheet("bottom_s"), 2, 2);

    nudge_now_pic = image("nudge_now_pic", ":/assets/nudge_now.png", 346, 256, face);
    nudge_now_pic->hide();
    // The text is a placeholder; the first show_panel() replaces it with the machine's value.
    goes = display("goes", "50", QRect(272, 32, 57, 49), 48, face);
    // Element i holds the lamp for the number i + 1, the same indexing as the panel's nudge_pic2.
    nudge_pic2[2] = image("nudge_pic2_2", ":/assets/lamp3.png", 363, 111, face);
    nudge_pic2[2]->hide();
    nudge_pic2[1] = image("nudge_pic2_1", ":/assets/lamp2.png", 368, 161, face);
    nudge_pic2[0] = image("nudge_pic2_0", ":/assets/lamp1.png", 374, 211, face);
    stats = display("stats", "00.00", QRect(163, 40, 98, 41), 37, face);

    const int left[3] = {120, 192, 264};
    const int top[3] = {128, 184, 240};
    const char* row_name[3] = {"top", "middle", "bottom"};
    for (int reel = 3; reel >= 1; --reel) {
        // The middle row is created last on purpose. Windows are 57 high but 56 apart, so
        // neighbours share a pixel line, at y = 184 and y = 240, and the last one created lies on
        // top: the middle symbol is shown whole.
        for (int row : {2, 0, 1}) {
            auto* window = new QLabel(face);
            // Object names count reels from 1 while the array counts from 0: "reel1top" is
            // reel_windows[0][0].
            window->setObjectName(QString("reel%1%2").arg(reel).arg(row_name[row]));
            window->setGeometry(left[reel - 1], top[row], 57, 57);
            reel_windows[reel - 1][row] = window;
        }
    }

    // Each call places its second widget right after its first, so the calls must run in chain
    // order. Tab then goes from Cancel through the Hold buttons, right to left, to Start and the
    // slot.
    setTabOrder(cancel, hold03);
    setTabOrder(hold03, hold02);
    setTabOrder(hold02, hold01);
    setTabOrder(hold01, Start);
    setTabOrder(Start, slot);
}

void Form1::create_menu() {
    QMenuBar* bar = menuBar();
    mnu_game = bar->addMenu("&Game");
    mnu_game->setObjectName("mnu_game");
    mnu_game_new = mnu_game->addAction("&New");
    mnu_game_gap1 = mnu_game->addSeparator();
    mnu_game_save = mnu_game->addAction("&Save");
    mnu_game_load = mnu_game->addAction("&Load");
    mnu_game_gap2 = mnu_game->addSeparator();
    mnu_game_exit = mnu_game->addAction("E&xit");
    // About is an action placed directly on the bar, so it triggers at once instead of opening a
    // menu.
    mnu_help_about = bar->addAction("&About");

    mnu_game_new->setObjectName("mnu_game_new");
    mnu_game_gap1->setObjectName("mnu_game_gap1");
    mnu_game_save->setObjectName("mnu_game_save");
    mnu_game_load->setObjectName("mnu_game_load");
    mnu_game_gap2->setObjectName("mnu_game_gap2");
    mnu_game_exit->setObjectName("mnu_game_exit");
    mnu_help_about->setObjectName("mnu_help_about");

    connect(mnu_game_new, &QAction::triggered, this, &Form1::mnu_game_new_Click);
    connect(mnu_game_save, &QAction::triggered, this, &Form1::mnu_game_save_Click);
    connect(mnu_game_load, &QAction::triggered, this, &Form1::mnu_game_load_Click);
    connect(mnu_game_exit, &QAction::triggered, this, &Form1::mnu_game_exit_Click);
    connect(mnu_help_about, &QAction::triggered, this, &Form1::mnu_help_about_Click);
}

// --- start-up and placement ------------------------------------------------------------

void Form1::Form_Load() {
    // The generator is made first because the machine is constructed from it, and this form keeps
    // ownership of it.
    random_ = seams_.seed_random(seams_.time_of_day());
    aboutform::instance().set_credits(credits_text());
    place_on_screen();
    // On an unsupported screen end_program() has already run. Returning here leaves machine_ empty
    // and keeps the timers off.
    if (ended_)
        return;
    machine_.emplace(*random_);
    machine_->Form_Load();
    // With nothing remembered as shown, after_event() sets every control and so replaces the
    // placeholders from create_controls().
    shown_.reset();
    after_event();
}

// Decides by the screen's width in pixels: 640 ends the program, 800 puts the window in the
// corner, and 1024 or more centres it. Other widths leave the placement to the window system.
void Form1::place_on_screen() {
    ScreenMetrics& screen = *seams_.screen;
    const long w = screen_width_pixels(screen.width_twips(), screen.twips_per_pixel_x());
    if (w == 640) {
        seams_.messages->ask({"This resolution is not supported", "Resolution error",
                              MessageButtons::ok, MessageIcon::none, MessageAnswer::ok});
        end_program();
    } else if (w == 800) {
        screen.set_window_left(*this, 0);
        screen.set_window_top(*this, 0);
    } else if (w >= 1024) {
        // Positions and sizes are in twips, so both operands share a unit: on a screen 28800 twips
        // wide, a window of 6540 gets a left edge of (28800 - 6540) / 2 = 11130.
        screen.set_window_top(*this,
                              (screen.height_twips() - screen.window_height_twips(*this)) / 2);
        screen.set_window_left(*this,
                               (screen.width_twips() - screen.window_width_twips(*this)) / 2);
    }
}

void Form1::end_program() {
    // Set before anything else, so that a close event arriving during the shutdown is accepted
    // without a question and Form_Load() can tell that it must stop.
    ended_ = true;
    for (TimerId id : kAllTimers)
        seams_.timers->set_enabled(id, false);
    seams_.end->end_now();
}

// --- events ------------------------------------------------------------------------------

void Form1::Start_Click() {
    // The handlers below share this pattern: the machine reacts first and after_event() then shows
    // the result. Leaving out the second call would keep both the display and the timers at their
    // old state.
    machine_->Start_Click();
    after_event();
}

void Form1::hold01_Click() {
    machine_->hold01_Click();
    after_event();
}

void Form1::hold02_Click() {
    machine_->hold02_Click();
    after_event();
}

void Form1::hold03_Click() {
    machine_->hold03_Click();
    after_event();
}

void Form1::cancel_Click() {
    machine_->cancel_Click();
    after_event();
}

void Form1::slot_MouseDown() {
    machine_->slot_MouseDown();
    after_event();
}

void Form1::slot_MouseUp() {
    machine_->slot_MouseUp();
    after_event();
}

// All timers arrive through this one handler and are told apart by id. The switch has no default,
// so a new TimerId needs its own case or its ticks would only refresh the panel.
void Form1::timer_Tick(TimerId id) {
    switch (id) {
    case TimerId::spin:
        machine_->spin_Timer();
        break;
    case TimerId::winflash:
        machine_->winflash_Timer();
        break;
    case TimerId::nudge_flash_on:
        machine_->nudge_flash_on_Timer();
        break;
    case TimerId::slot_end:
        machine_->slot_end_Timer();
        break;
    }
    after_event();
}

// --- menus and closing -----------------------------------------------------------------

void Form1::mnu_game_new_Click() {
    machine_->new_game();
    // Forces a complete redraw, as the new game's panel has no relation to the one on display.
    shown_.reset();
    after_event();
}

FileDialogRequest Form1::saved_game_dialog(const QString& title) const {
    // Offers the last file saved or loaded successfully, or else a standard name in the user's
    // documents folder.
    QString path = last_saved_game_;
    if (path.isEmpty())
        path = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                   .filePath("zestoria.zestoria");
    return {title, "Zestoria saved games (*.zestoria)", path};
}

// Expects a reason without a final full stop: "disk full" is shown as "Disk full." in a paragraph
// of its own. The emptiness test protects the access to the first character.
void Form1::tell_failure(const QString& title, const QString& what, const QString& reason) {
    QString because = reason;
    if (!because.isEmpty())
        because[0] = because[0].toUpper();
    seams_.messages->ask({what + "\n\n" + because + ".", title, MessageButtons::ok,
                          MessageIcon::warning, MessageAnswer::ok});
}

// The game as it stands when the file is written; the timers may have ticked while the
// dialog was open.
void Form1::mnu_game_save_Click() {
    const QString path = seams_.files->save_path(saved_game_dialog("Save game"));
    if (path.isEmpty())
        return;
    // Both state and panel are written, because loading hands both back to restore(). An empty
    // reason means success.
    const QString reason =
        savegame::save_to_file(path, savegame::encode(machine_->state(), machine_->panel()));
    if (!reason.isEmpty()) {
        tell_failure("Save failed",
                     "The game could not be saved to " + QDir::toNativeSeparators(path) + ".",
                     reason);
        return;
    }
    // Reached only after a successful write, so a failed save does not change the path offered
    // next time.
    last_saved_game_ = path;
}

// Nothing of the game changes unless the whole file passes every check.
void Form1::mnu_game_load_Click() {
    const QString path = seams_.files->open_path(saved_game_dialog("Load game"));
    if (path.isEmpty())
        return;
    const savegame::Loaded file = savegame::load_from_file(path);
    // If reading fails, decode() is skipped and `decoded.game` stays empty, so the single test
    // below covers unreadable and invalid files alike. The message then prefers the read error.
    savegame::Decoded decoded;
    if (file.error.isEmpty())
        decoded = savegame::decode(file.bytes);
    if (!decoded.game) {
        tell_failure("Load failed",
                     "The game could not be loaded from " + QDir::toNativeSeparators(path) + ".",
                     file.error.isEmpty() ? decoded.error : file.error);
        return;
    }
    last_saved_game_ = path;
    // The restored panel also carries the timer settings, so after_event() brings back running
    // timers along with the picture.
    machine_->restore(decoded.game->state, decoded.game->panel);
    shown_.reset();
    after_event();
}

void Form1::mnu_game_exit_Click() {
    // Ends the program directly and does not pass through Form_QueryUnload(), so the question is
    // asked once.
    if (seams_.messages->ask(exit_question()) == MessageAnswer::yes)
        end_program();
}

void Form1::mnu_help_about_Click() {
    aboutform& about = aboutform::instance();
    // The same About window is reused each time, so it may be minimised or hidden behind others;
    // the flag is cleared first and the window is then shown, raised and focused.
    about.setWindowState(about.windowState() & ~Qt::WindowMinimized);
    about.show();
    about.raise();
    about.activateWindow();
}

void Form1::Form_QueryUnload(int& cancel, int /*UnloadMode*/) {
    // The parameter `cancel` hides the button member of that name here. Setting it to 1 tells
    // closeEvent() to keep the window open, and the About window is unloaded only once closing is
    // certain.
    if (seams_.messages->ask(exit_question()) == MessageAnswer::no) {
        cancel = 1;
        return;
    }
    aboutform::unload();
}

// The window has no minimise button; a window manager that minimises it anyway is undone.
void Form1::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Clearing the flag can cause another state change event, but the test then fails, so this
    // does not loop.
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized))
        setWindowState(windowState() & ~Qt::WindowMinimized);
}

void Form1::closeEvent(QCloseEvent* event) {
    // end_program() has already settled the matter, so no second question is asked.
    if (ended_) {
        event->accept();
        return;
    }
    int refuse = 0;
    Form_QueryUnload(refuse, 0);
    if (refuse != 0) {
        event->ignore();
        return;
    }
    // The window closes with its timers.
    for (TimerId id : kAllTimers)
        seams_.timers->set_enabled(id, false);
    event->accept();
}

// --- showing the panel -------------------------------------------------------------------

void Form1::after_event() {
    // Widgets and timers are both set from the machine's current panel, so they cannot drift
    // apart. Everything that changes the machine has to end here.
    show_panel(machine_->panel());
    sync_timers(machine_->panel());
}

void Form1::show_panel(const Panel& panel) {
    // Null on the first display and after shown_.reset(), in which case each comparison below
    // counts as a change. Otherwise only differing controls are touched, which spares needless
    // repaints on every timer tick.
    const Panel* was = shown_ ? &*shown_ : nullptr;
    // Takes a pointer to a Panel member, so one test serves fields of different types. The arrays
    // are compared element by element instead, so that one changed lamp or reel cell does not
    // refresh the others.
    const auto changed = [&](auto member) {
        return was == nullptr || was->*member != panel.*member;
    };

    if (changed(&Panel::Start))
        Start->setEnabled(panel.Start);
    if (changed(&Panel::cancel))
        cancel->setEnabled(panel.cancel);
    const std::array<PictureButton*, 3> holds = {hold01, hold02, hold03};
    for (std::size_t i = 0; i < 3; ++i) {
        if (was == nullptr || was->hold[i] != panel.hold[i])
            holds[i]->setEnabled(panel.hold[i]);
        if (was == nullptr || was->nudge_pic2[i] != panel.nudge_pic2[i])
            nudge_pic2[i]->setVisible(panel.nudge_pic2[i]);
    }
    if (changed(&Panel::nudge_now_pic))
        nudge_now_pic->setVisible(panel.nudge_now_pic);
    if (changed(&Panel::stats))
        stats->setText(QString::fromStdString(panel.stats));
    if (changed(&Panel::goes))
        goes->setText(QString::fromStdString(panel.goes));
    for (std::size_t reel = 0; reel < 3; ++reel) {
        for (std::size_t row = 0; row < 3; ++row) {
            const ReelCell& cell = panel.reels[reel][row];
            if (was != nullptr && was->reels[reel][row] == cell)
                continue;
            // Sheet::none means an empty window and must be handled here, because picture() has no
            // picker for it.
            if (cell.sheet == Sheet::none)
                reel_windows[reel][row]->clear();
            else
                reel_windows[reel][row]->setPixmap(picture(cell));
        }
    }
    if (changed(&Panel::slot))
        slot->setPixmap(picture(panel.slot));
    // Has to come last: `was` points into shown_, so assigning earlier would make the remaining
    // comparisons see no change.
    shown_ = panel;
}

// The only place where the form may switch a timer on; which ones run is decided by the panel.
void Form1::sync_timers(const Panel& panel) {
    for (TimerId id : kAllTimers)
        seams_.timers->set_enabled(id, panel.timer(id));
}

// Must not be called with Sheet::none, for which the picker stays null. The returned reference
// points into the picker's own cells, so it stays valid as long as that picker does; a cell number
// outside 0 to 3 makes at() throw.
const QPixmap& Form1::picture(const ReelCell& cell) const {
    const CellPicker* picker = nullptr;
    switch (cell.sheet) {
    case Sheet::topper:
        picker = &*topper;
        break;
    case Sheet::normal:
        picker = &*normal;
        break;
    case Sheet::bottom:
        picker = &*bottom;
        break;
    case Sheet::topper_s:
        picker = &*topper_s;
        break;
    case Sheet::normal_s:
        picker = &*normal_s;
        break;
    case Sheet::bottom_s:
        picker = &*bottom_s;
        break;
    case Sheet::none:
        break;
    }
    return picker->cell(cell.cell);
}

// Maps each state to the hidden label that holds its picture. The rest state leaves the switch and
// uses the return at the end, which also gives every path a value.
QPixmap Form1::picture(SlotPicture slot_picture) const {
    switch (slot_picture) {
    case SlotPicture::press:
        return slot_in->pixmap();
    case SlotPicture::release:
        return slot_in_in->pixmap();
    case SlotPicture::rest:
        break;
    }
    return slot_norm->pixmap();
}

} // namespace zestoria
