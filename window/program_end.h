#pragma once

namespace zestoria {

// Ends the program at once: every window goes, and no close request reaches any window.
class ProgramEnd {
  public:
    virtual ~ProgramEnd() = default;
    virtual void end_now() = 0;
};

} // namespace zestoria
