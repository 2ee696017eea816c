#pragma once

#include "window/program_end.h"

// Counts the ends of the program instead of ending the test.
class ScriptedEnd final : public zestoria::ProgramEnd {
  public:
    void end_now() override { ++ends; }
    int ends = 0;
};
