/*
 * Implements the file dialogs with QFileDialog.
 */
#pragma once

#include "window/file_dialogs.h"

class QWidget;

namespace zestoria {

class QtFileDialogs final : public FileDialogs {
  public:
    explicit QtFileDialogs(QWidget* parent) : parent_(parent) {}
    QString save_path(const FileDialogRequest& request) override;
    QString open_path(const FileDialogRequest& request) override;

  private:
    // Not owned; unless null, it must still exist whenever a dialog is opened.
    QWidget* parent_;
};

} // namespace zestoria
