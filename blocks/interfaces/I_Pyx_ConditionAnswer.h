#pragma once
// A block that decides by a truth (If, If-else, Repeat until) and keeps the
// answer it last read, so that a pupil watching the run can see which way
// it went. No answer before its first test of a run; Stop and the stack
// starting over forget it.
#include <optional>

class I_Pyx_ConditionAnswer {
public:
  virtual ~I_Pyx_ConditionAnswer() = default;
  virtual std::optional<bool> LastAnswer() const = 0;
};
