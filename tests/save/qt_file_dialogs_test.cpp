/*
 * Drives the Qt file dialogs without a user. The dialog calls block until the dialog closes, so
 * each test first schedules an answer on a timer. That timer fires in the event loop that runs
 * while the dialog is open, finds the dialog and accepts or rejects it, and the returned path is
 * then checked.
 */
#include "window/qt_file_dialogs.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs `answer` on the file dialog once it is open, trying for at most a second; then
// whatever modal window is open is closed, so that the test cannot hang.
void when_dialog_opens(std::function<void(QFileDialog&)> answer, int tries = 100) {
    // The answer is captured by value because this function has returned by the time the timer
    // fires. What the answer itself refers to must live until the dialog call returns.
    QTimer::singleShot(10, [answer, tries] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QFileDialog*>(w); dialog && dialog->isVisible()) {
                answer(*dialog);
                // Leaves without a new timer, so each dialog needs its own call.
                return;
            }
        if (tries > 0)
            when_dialog_opens(answer, tries - 1);
        else {
            ADD_FAILURE() << "no file dialog opened";
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        }
    });
}

zestoria::FileDialogRequest request(const QString& default_path) {
    return {"Save game", "Zestoria saved games (*.zestoria)", default_path};
}

TEST(QtFileDialogs, SaveDialogOpensOnTheDefaultAndAddsTheEnding) {
    QTemporaryDir dir;
    QWidget parent;
    zestoria::QtFileDialogs dialogs(&parent);
    QString title, filter;
    QStringList selected;
    when_dialog_opens([&](QFileDialog& d) {
        // Read before selectFile, so these are what the dialog opened with.
        title = d.windowTitle();
        filter = d.selectedNameFilter();
        selected = d.selectedFiles();
        // Given without an ending, so the path checked below shows that one was added.
        d.selectFile("mine");
        static_cast<QDialog&>(d).accept(); // QDialog's is public
    });
    const QString path = dialogs.save_path(request(dir.filePath("zestoria.zestoria")));
    EXPECT_EQ(title, "Save game");
    EXPECT_EQ(filter, "Zestoria saved games (*.zestoria)");
    EXPECT_EQ(selected, QStringList{dir.filePath("zestoria.zestoria")});
    EXPECT_EQ(path, dir.filePath("mine.zestoria"));
}

TEST(QtFileDialogs, CancelGivesNoPath) {
    QTemporaryDir dir;
    // The temporary QFile creates an empty file and closes it at the end of the statement, so
    // there is an existing file to open on.
    QFile(dir.filePath("a.zestoria")).open(QIODevice::WriteOnly);
    QWidget parent;
    zestoria::QtFileDialogs dialogs(&parent);
    when_dialog_opens([](QFileDialog& d) { d.reject(); });
    EXPECT_EQ(dialogs.open_path(request(dir.filePath("a.zestoria"))), "");
    when_dialog_opens([](QFileDialog& d) { d.reject(); });
    EXPECT_EQ(dialogs.save_path(request(dir.filePath("a.zestoria"))), "");
}

TEST(QtFileDialogs, OpenDialogGivesTheChosenFile) {
    QTemporaryDir dir;
    QFile(dir.filePath("a.zestoria")).open(QIODevice::WriteOnly);
    QWidget parent;
    zestoria::QtFileDialogs dialogs(&parent);
    // Selects nothing itself, so the path that comes back is the default one the dialog opened on.
    when_dialog_opens([](QFileDialog& d) { static_cast<QDialog&>(d).accept(); });
    EXPECT_EQ(dialogs.open_path(request(dir.filePath("a.zestoria"))), dir.filePath("a.zestoria"));
}

} // namespace
