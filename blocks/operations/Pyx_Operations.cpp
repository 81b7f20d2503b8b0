/*
 * Connects the operation blocks to their inputs and to the sources of their results. The logic,
 * comparison and arithmetic blocks read their operands afresh on each evaluation and pass them to
 * Pyx_OperationRules, while others ask the variables manager, the keyboard, the virtual joystick
 * or a label. The key and joystick blocks depend on OnStart, which finds their dropdown before
 * Operation uses what was set up there.
 */
#include "blocks/operations/Pyx_Operations.h"

#include "blocks/control/Pyx_KeyDropdown.h"
#include "blocks/control/Pyx_VirtualJoystick.h"
#include "blocks/interfaces/I_Pyx_BlockSectionHeaderInput.h"
#include "blocks/model/Pyx_Truth.h"
#include "blocks/operations/Pyx_OperationRules.h"
#include "blocks/operations/Pyx_VariablesManager.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// Gives null when the input, its transform or the dropdown component is missing, so callers test
// the result before using it.
Corvel::Dropdown* DropdownOf(I_Pyx_BlockSectionHeaderInput* input) {
  return input && input->Transform() ? input->Transform()->Owner()->GetComponent<Corvel::Dropdown>() : nullptr;
}

} // namespace

// Both operands are read before a rule runs, so the block in the right input is evaluated even
// when the left operand already decides an And or an Or.
void Pyx_TextOperation::ReadTexts() {
  _input0 = Input0(0);
  _input1 = Input0(1);
  _vs0 = StringOf(_input0.Get());
  _vs1 = StringOf(_input1.Get());
}

// Fills the records with text and number together, which lets each rule choose between them; like
// ReadTexts, it evaluates both inputs.
void Pyx_ValueOperation::ReadValues() {
  _input0 = Input0(0);
  _input1 = Input0(1);
  _v0 = ValuesOf(_input0.Get());
  _v1 = ValuesOf(_input1.Get());
}

std::string Pyx_Op_And::Operation() {
  ReadTexts();
  return Pyx_OperationRules::And(_vs0, _vs1);
}

std::string Pyx_Op_Or::Operation() {
  ReadTexts();
  return Pyx_OperationRules::Or(_vs0, _vs1);
}

std::string Pyx_Op_Nand::Operation() {
  ReadTexts();
  return Pyx_OperationRules::Nand(_vs0, _vs1);
}

std::string Pyx_Op_Nor::Operation() {
  ReadTexts();
  return Pyx_OperationRules::Nor(_vs0, _vs1);
}

std::string Pyx_Op_Xor::Operation() {
  ReadTexts();
  return Pyx_OperationRules::Xor(_vs0, _vs1);
}

std::string Pyx_Op_Xnor::Operation() {
  ReadTexts();
  return Pyx_OperationRules::Xnor(_vs0, _vs1);
}

// Reads input 0 alone instead of calling ReadValues, since this operation has one operand.
std::string Pyx_Op_Not::Operation() {
  _input0 = Input0(0);
  _v0 = ValuesOf(_input0.Get());
  return Pyx_OperationRules::Not(_v0);
}

std::string Pyx_Op_Equal::Operation() {
  ReadValues();
  return Pyx_OperationRules::Equal(_v0, _v1);
}

std::string Pyx_Op_BiggerThan::Operation() {
  ReadValues();
  return Pyx_OperationRules::BiggerThan(_v0, _v1);
}

std::string Pyx_Op_Sum::Operation() {
  ReadValues();
  return Pyx_OperationRules::Sum(_v0, _v1);
}

std::string Pyx_Op_Minus::Operation() {
  ReadValues();
  return Pyx_OperationRules::Minus(_v0, _v1);
}

std::string Pyx_Op_Multiply::Operation() {
  ReadValues();
  return Pyx_OperationRules::Multiply(_v0, _v1);
}

std::string Pyx_Op_Division::Operation() {
  ReadValues();
  return Pyx_OperationRules::Division(_v0, _v1);
}

std::mt19937& Pyx_Op_Random::Generator() {
  // Created and seeded from the random device on first use, then shared. Because all random blocks
  // draw from one sequence, a repeatable run needs the same seed and the same order of
  // evaluations.
  static std::mt19937 generator{std::random_device{}()};
  return generator;
}

std::string Pyx_Op_Random::Operation() {
  ReadValues();
  return Pyx_OperationRules::Random(_v0, _v1, Generator());
}

std::string Pyx_Op_Variable::Operation() {
  _input0 = Input0(0);
  _vs0 = StringOf(_input0.Get());
  // The manager is fetched on each evaluation rather than cached, and its absence gives the empty
  // text.
  Pyx_VariablesManager* variables = Pyx_VariablesManager::instance.Get();
  return variables ? variables->GetVariableStringValue(_vs0) : std::string();
}

void Pyx_Op_KeyPressed::OnStart() {
  _dropdown = DropdownOf(Input0(0));
  if (_dropdown) {
    // The options are filled in before the listener is added, so filling cannot trigger
    // OnKeyChosen.
    Pyx_KeyDropdown::Fill(*_dropdown);
    _dropdown->onValueChanged.AddListener({this, &Pyx_Op_KeyPressed::OnKeyChosen});
  }
  // The listener reacts only to later changes, so the key selected at the start is read here.
  ParseKey();
}

void Pyx_Op_KeyPressed::OnKeyChosen(int) { ParseKey(); }

void Pyx_Op_KeyPressed::ParseKey() {
  I_Pyx_BlockSectionHeaderInput* input = Input0(0);
  // The input is refreshed first so that the text parsed below belongs to the current choice.
  if (input) input->UpdateValues();
  _key = Pyx_KeyDropdown::ParseKey(StringOf(input));
}

// Uses the key cached by ParseKey, so evaluating the block does not read or parse the input again.
std::string Pyx_Op_KeyPressed::Operation() { return Pyx_Truth::FromBool(Corvel::Input::GetKey(_key)); }

void Pyx_Op_JoystickKeyPressed::OnStart() {
  _dropdown = DropdownOf(Input0(0));
  // Taken once at the start; a joystick registered later is not noticed until OnStart runs again.
  _virtualJoystick = Pyx_VirtualJoystick::instance;
}

std::string Pyx_Op_JoystickKeyPressed::Operation() {
  // The dropdown's value itself selects the button, not the option's text. A missing dropdown or
  // joystick counts as not pressed, giving "0".
  bool pressed = _dropdown && _virtualJoystick && _virtualJoystick->IsPressed(_dropdown->Value());
  return Pyx_Truth::FromBool(pressed);
}

// Without a label the constant is the empty text.
std::string Pyx_Var_Number::Operation() { return Number ? Number->GetText() : std::string(); }
