/*
 * Shows each request in a box of its own, keeping no state.
 */
#pragma once

#include "window/message_boxes.h"

namespace zestoria {

class QtMessageBoxes final : public MessageBoxes {
  public:
    MessageAnswer ask(const MessageRequest& request) override;
};

} // namespace zestoria
