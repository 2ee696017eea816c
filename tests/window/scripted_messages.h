/*
 * Stands in for message boxes in tests, so that no dialog waits for a user.
 */
#pragma once

#include "window/message_boxes.h"

#include <deque>
#include <vector>

// Answers message boxes from a queue and keeps every question asked.
class ScriptedMessages final : public zestoria::MessageBoxes {
  public:
    zestoria::MessageAnswer ask(const zestoria::MessageRequest& request) override {
        asked.push_back(request);
        // With no answer queued the request's own default button is chosen, so tests need to queue
        // only other answers.
        if (answers.empty())
            return request.default_button;
        const zestoria::MessageAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::deque<zestoria::MessageAnswer> answers;
    std::vector<zestoria::MessageRequest> asked;
};
