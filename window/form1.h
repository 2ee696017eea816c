#pragma once

#include "machine/machine.h"
#include "window/cell_picker.h"
#include "window/file_dialogs.h"
#include "window/form1_seams.h"

#include <QMainWindow>

#include <array>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QMenu;

namespace zestoria {

class CoinSlot;
class PictureButton;

// The game window. It places itself, owns the machine and turns every click and tick
// into one call of the machine, then shows the machine's panel.
class Form1 final : public QMainWindow {
    Q_OBJECT
  public:
    explicit Form1(Form1Seams seams = {});
    ~Form1() override;

    // True once the program has been ended, also by start-up before the first show.
    bool ended() const { return ended_; }
    const Machine& machine() const { return *machine_; }
    bool loaded() const { return machine_.has_value(); }

    // Controls, under their own names.
    CoinSlot* slot = nullptr;
    QLabel* slot_norm = nullptr;
    QLabel* slot_in_in = nullptr;
    QLabel* slot_in = nullptr;
    PictureButton* Start = nullptr;
    PictureButton* hold01 = nullptr;
    PictureButton* hold02 = nullptr;
    PictureButton* hold03 = nullptr;
    PictureButton* cancel = nullptr;
    QLabel* nudge_now_pic = nullptr;
    QLabel* goes = nullptr;
    std::array<QLabel*, 3> nudge_pic2{};
    QLabel* stats = nullptr;
    // [reel 0..2][row top, middle, bottom]
    std::array<std::array<QLabel*, 3>, 3> reel_windows{};

    QMenu* mnu_game = nullptr;
    QAction* mnu_game_new = nullptr;
    QAction* mnu_game_gap1 = nullptr;
    QAction* mnu_game_save = nullptr;
    QAction* mnu_game_load = nullptr;
    QAction* mnu_game_gap2 = nullptr;
    QAction* mnu_game_exit = nullptr;
    QAction* mnu_help_about = nullptr;

    // Handlers.
    void Form_Load();
    void Form_QueryUnload(int& cancel, int UnloadMode);
    void Start_Click();
    void hold01_Click();
    void hold02_Click();
    void hold03_Click();
    void cancel_Click();
    void slot_MouseDown();
    void slot_MouseUp();
    void timer_Tick(TimerId id);
    void mnu_game_new_Click();
    void mnu_game_save_Click();
    void mnu_game_load_Click();
    void mnu_game_exit_Click();
    void mnu_help_about_Click();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void create_controls();
    void create_menu();
    void place_on_screen();
    void end_program();
    FileDialogRequest saved_game_dialog(const QString& title) const;
    void tell_failure(const QString& title, const QString& what, const QString& reason);

    // After every event: show what changed, then run exactly the timers the panel runs.
    void after_event();
    void show_panel(const Panel& panel);
    void sync_timers(const Panel& panel);
    const QPixmap& picture(const ReelCell& cell) const;
    QPixmap picture(SlotPicture slot_picture) const;

    Form1Seams seams_;
    std::unique_ptr<MessageBoxes> own_messages_;
    std::unique_ptr<ScreenMetrics> own_screen_;
    std::unique_ptr<ProgramEnd> own_end_;
    std::unique_ptr<TimerDriver> own_timers_;
    std::unique_ptr<FileDialogs> own_files_;

    // The image-cell pickers, one per symbol sheet.
    std::optional<CellPicker> topper, normal, bottom, topper_s, normal_s, bottom_s;

    std::unique_ptr<RandomSource> random_;
    std::optional<Machine> machine_;
    // What the controls show now; empty when they must all be shown afresh.
    std::optional<Panel> shown_;
    bool ended_ = false;
    // The saved game last written or read, where the file dialogs open next.
    QString last_saved_game_;
};

} // namespace zestoria
