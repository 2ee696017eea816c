/*
 * Runs a modal Qt file dialog for saving or opening and returns the chosen path. Both methods
 * share one helper and differ only in the accept mode; an empty string means that nothing was
 * chosen.
 */
#include "window/qt_file_dialogs.h"

#include <QFileDialog>
#include <QFileInfo>

namespace zestoria {

namespace {

QString ask(QWidget* parent, const FileDialogRequest& request, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent, request.title);
    dialog.setAcceptMode(mode);
    // Saving may name a new file, while opening accepts only one that exists.
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                       : QFileDialog::ExistingFile);
    dialog.setNameFilter(request.filter);
    // A name typed without the ending still makes a file the open dialog lists.
    dialog.setDefaultSuffix(QFileInfo(request.default_path).suffix());
    // A default path of /games/one.sav opens /games with one.sav selected and sav as the suffix.
    dialog.setDirectory(QFileInfo(request.default_path).absolutePath());
    dialog.selectFile(QFileInfo(request.default_path).fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

QString QtFileDialogs::save_path(const FileDialogRequest& request) {
    return ask(parent_, request, QFileDialog::AcceptSave);
}

QString QtFileDialogs::open_path(const FileDialogRequest& request) {
    return ask(parent_, request, QFileDialog::AcceptOpen);
}

} // namespace zestoria
