#pragma once

#include <QString>

namespace zestoria {

struct FileDialogRequest {
    QString title;
    QString filter;       // e.g. "Zestoria saved games (*.zestoria)"
    QString default_path; // folder and file name the dialog opens with
    bool operator==(const FileDialogRequest&) const = default;
};

// The desktop's file dialogs, modal. Each returns the chosen path, or an empty one when
// the user cancelled.
class FileDialogs {
  public:
    virtual ~FileDialogs() = default;
    virtual QString save_path(const FileDialogRequest& request) = 0;
    virtual QString open_path(const FileDialogRequest& request) = 0;
};

} // namespace zestoria
