#pragma once
// What a block does when it runs: a statement's Function, or an operation's
// Operation, which returns its value as text.
#include <string>

class I_Pyx_InstructionBase;

class I_Pyx_Instruction {
public:
  virtual ~I_Pyx_Instruction() = default;

  virtual I_Pyx_InstructionBase* InstructionBase() = 0;
  // A block that needs more than one frame returns true; it is then only
  // ever entered through the stack pointer.
  virtual bool ExecuteInUpdate() const = 0;
  virtual std::string Operation() = 0;
  virtual void Function() = 0;
};
