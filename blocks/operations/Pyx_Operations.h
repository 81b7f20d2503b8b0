#pragma once
// The operation blocks. Each sits in an input of another block and computes
// its value, as text, when that block reads the input; the rules are
// Pyx_OperationRules'. Input 0 is the left operand, input 1 the right one.
// The _input and _v fields are scratch, overwritten on every evaluation.
#include <random>
#include <string>

#include "blocks/execution/Pyx_InstructionBase.h"
#include "blocks/interfaces/I_Pyx_BlockSectionHeaderInput.h"
#include "engine/input/KeyCode.h"

namespace Corvel {
class Dropdown;
class Text;
} // namespace Corvel
class Pyx_VirtualJoystick;

// Two operands read as texts.
class Pyx_TextOperation : public Pyx_InstructionBase {
protected:
  void ReadTexts();

  Corvel::Ref<I_Pyx_BlockSectionHeaderInput> _input0;
  Corvel::Ref<I_Pyx_BlockSectionHeaderInput> _input1;
  std::string _vs0;
  std::string _vs1;
};

// Two operands read as value records.
class Pyx_ValueOperation : public Pyx_InstructionBase {
protected:
  void ReadValues();

  Corvel::Ref<I_Pyx_BlockSectionHeaderInput> _input0;
  Corvel::Ref<I_Pyx_BlockSectionHeaderInput> _input1;
  Pyx_InputValues _v0;
  Pyx_InputValues _v1;
};

class Pyx_Op_And : public Pyx_TextOperation {
public:
  std::string Operation() override;
};
class Pyx_Op_Or : public Pyx_TextOperation {
public:
  std::string Operation() override;
};
class Pyx_Op_Nand : public Pyx_TextOperation {
public:
  std::string Operation() override;
};
class Pyx_Op_Nor : public Pyx_TextOperation {
public:
  std::string Operation() override;
};
class Pyx_Op_Xor : public Pyx_TextOperation {
public:
  std::string Operation() override;
};
class Pyx_Op_Xnor : public Pyx_TextOperation {
public:
  std::string Operation() override;
};

class Pyx_Op_Not : public Pyx_ValueOperation {
public:
  std::string Operation() override;
};
class Pyx_Op_Equal : public Pyx_ValueOperation {
public:
  std::string Operation() override;
};
class Pyx_Op_BiggerThan : public Pyx_ValueOperation {
public:
  std::string Operation() override;
};
class Pyx_Op_Sum : public Pyx_ValueOperation {
public:
  std::string Operation() override;
};
class Pyx_Op_Minus : public Pyx_ValueOperation {
public:
  std::string Operation() override;
};
class Pyx_Op_Multiply : public Pyx_ValueOperation {
public:
  std::string Operation() override;
};
class Pyx_Op_Division : public Pyx_ValueOperation {
public:
  std::string Operation() override;
};

// Every read is a fresh draw; the text and the number of one value record
// come from the same draw.
class Pyx_Op_Random : public Pyx_ValueOperation {
public:
  std::string Operation() override;

  // One generator for all random blocks; tests and replays seed it.
  static std::mt19937& Generator();
  static void Seed(std::uint32_t seed) { Generator().seed(seed); }
};

// The value of the variable named in input 0, or the empty text.
class Pyx_Op_Variable : public Pyx_InstructionBase {
public:
  std::string Operation() override;
  // The name it reads, as its input shows it now.
  std::string VariableName() { return StringOf(Input0(0)); }

private:
  Corvel::Ref<I_Pyx_BlockSectionHeaderInput> _input0;
  std::string _vs0;
};

// "1" while the keyboard key chosen in input 0 is held.
class Pyx_Op_KeyPressed : public Pyx_InstructionBase {
public:
  void OnStart() override;
  std::string Operation() override;

  Corvel::KeyCode Key() const { return _key; }

private:
  void ParseKey();
  void OnKeyChosen(int index);

  Corvel::Ref<Corvel::Dropdown> _dropdown;
  Corvel::KeyCode _key = Corvel::KeyCode::A;
};

// "1" while the pad button chosen in input 0 is held.
class Pyx_Op_JoystickKeyPressed : public Pyx_InstructionBase {
public:
  void OnStart() override;
  std::string Operation() override;

private:
  Corvel::Ref<Corvel::Dropdown> _dropdown;
  Corvel::Ref<Pyx_VirtualJoystick> _virtualJoystick;
};

// A constant: the text of its label.
class Pyx_Var_Number : public Pyx_InstructionBase {
public:
  std::string Operation() override;

  Corvel::Ref<Corvel::Text> Number;
};
