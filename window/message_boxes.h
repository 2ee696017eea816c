/*
 * Describes a modal question as plain values and puts the asking behind an interface, so the
 * asking code needs no Qt dialog class.
 */
#pragma once

#include <QString>

namespace zestoria {

enum class MessageButtons { ok, yes_no };
enum class MessageIcon { none, question, warning };
enum class MessageAnswer { ok, yes, no };

struct MessageRequest {
    QString text;
    QString title;
    MessageButtons buttons = MessageButtons::ok;
    MessageIcon icon = MessageIcon::none;
    // A yes_no request must set this to yes or no, since that box has no ok button.
    MessageAnswer default_button = MessageAnswer::ok;

    bool operator==(const MessageRequest&) const = default;
};

// Modal message boxes: returns only once the user has answered.
class MessageBoxes {
  public:
    virtual ~MessageBoxes() = default;
    virtual MessageAnswer ask(const MessageRequest& request) = 0;
};

} // namespace zestoria
