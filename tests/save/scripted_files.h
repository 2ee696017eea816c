/*
 * Lets tests run file commands without a dialog on screen: saving and opening both end in one
 * private method, so they share one queue of answers and one log, in call order.
 */
#pragma once

#include "window/file_dialogs.h"

#include <deque>
#include <vector>

// Answers the file dialogs from a queue (an empty path cancels) and keeps every request.
class ScriptedFiles final : public zestoria::FileDialogs {
  public:
    struct Asked {
        bool save = false;
        zestoria::FileDialogRequest request;
        bool operator==(const Asked&) const = default;
    };

    QString save_path(const zestoria::FileDialogRequest& request) override {
        return answer(true, request);
    }
    QString open_path(const zestoria::FileDialogRequest& request) override {
        return answer(false, request);
    }

    std::deque<QString> answers;
    std::vector<Asked> asked;

  private:
    QString answer(bool save, const zestoria::FileDialogRequest& request) {
        // Logged before the queue is checked, so a request that finds no answer left, and so
        // counts as cancelled, is kept too.
        asked.push_back({save, request});
        if (answers.empty())
            return {};
        const QString path = answers.front();
        answers.pop_front();
        return path;
    }
};
