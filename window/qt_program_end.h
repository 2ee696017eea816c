#pragma once

#include "window/program_end.h"

namespace zestoria {

// Hides every window without a close event and leaves the event loop with code 0.
// QCoreApplication::exit, unlike quit(), sends no close events. Before the event loop
// runs it does nothing, so main() must ask the game window whether it has ended.
class QtProgramEnd final : public ProgramEnd {
  public:
    void end_now() override;
};

} // namespace zestoria
