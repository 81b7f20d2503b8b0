/*
 * Records the block system's classes in the engine's TypeRegistry under text names, so that a
 * class and its listed members can be reached by string. Control enters at RegisterBlockTypes,
 * which fetches the one registry and passes it by reference through a helper per group. Each
 * helper chains the fields, methods, properties and base of a type onto its Register call. The
 * groups run in an order that puts the shared instruction base ahead of the types naming it as
 * their base.
 */
#include "blocks/Pyx_BlockTypes.h"

#include "blocks/control/Pyx_Ins_BreakLoop.h"
#include "blocks/control/Pyx_Ins_If.h"
#include "blocks/control/Pyx_Ins_IfElse.h"
#include "blocks/control/Pyx_Ins_Repeat.h"
#include "blocks/control/Pyx_Ins_RepeatForever.h"
#include "blocks/control/Pyx_Ins_RepeatUntil.h"
#include "blocks/control/Pyx_Ins_Wait.h"
#include "blocks/control/Pyx_Ins_WhenJoystickKeyPressed.h"
#include "blocks/control/Pyx_Ins_WhenKeyPressed.h"
#include "blocks/control/Pyx_Ins_WhenPlayClicked.h"
#include "blocks/control/Pyx_VirtualJoystick.h"
#include "blocks/control/Pyx_VirtualJoystickButton.h"
#include "blocks/editor/Pyx_BlockSpots.h"
#include "blocks/editor/Pyx_EditorTypes.h"
#include "blocks/editor/Pyx_ProgramFileTypes.h"
#include "blocks/editor/Pyx_GhostBlock.h"
#include "blocks/execution/Pyx_BlocksStack.h"
#include "blocks/execution/Pyx_ExecutionManager.h"
#include "blocks/execution/Pyx_InstructionBase.h"
#include "blocks/model/Pyx_Block.h"
#include "blocks/model/Pyx_BlockSection.h"
#include "blocks/model/Pyx_BlockSectionBody.h"
#include "blocks/model/Pyx_BlockSectionHeader.h"
#include "blocks/model/Pyx_BlockSectionHeader_Dropdown.h"
#include "blocks/model/Pyx_BlockSectionHeader_InputField.h"
#include "blocks/model/Pyx_BlockSectionHeader_Label.h"
#include "blocks/model/Pyx_BlockSectionHeader_Operation.h"
#include "blocks/model/Pyx_BlockSectionHeader_VariableLabel.h"
#include "blocks/model/Pyx_BlockVerticalLayout.h"
#include "blocks/model/Pyx_DropdownDynamicResize.h"
#include "blocks/model/Pyx_EventsManager.h"
#include "blocks/model/Pyx_InputFieldDynamicResize.h"
#include "blocks/model/Pyx_ProgrammingEnv.h"
#include "blocks/model/Pyx_TargetObject.h"
#include "blocks/operations/Pyx_Operations.h"
#include "blocks/operations/Pyx_VariableStatement.h"
#include "blocks/operations/Pyx_VariablesManager.h"
#include "blocks/samples/Pyx_AudioManager.h"
#include "blocks/samples/Pyx_SampleBlocks.h"
#include "blocks/templates/Pyx_BlockTemplateImporter.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

using Corvel::TypeRegistry;

// Most entries here give a name alone. A type has members chained on only where they are to be
// reachable by name, so a new member stays out of the registry until it gets a line of its own.
void RegisterModel(TypeRegistry& r) {
  r.Register<Pyx_EventsManager>("Pyx_EventsManager");
  // The member pointer is checked by the compiler but the string beside it is not: renaming _type
  // in C++ stops the build here, while a changed string compiles and alters the name used for
  // lookup.
  r.Register<Pyx_Block>("Pyx_Block").Field("_type", &Pyx_Block::_type);
  // Declared under blocks/editor but registered with the model, not by RegisterEditorTypes.
  r.Register<Pyx_GhostBlock>("Pyx_GhostBlock");
  r.Register<Pyx_BlockVerticalLayout>("Pyx_BlockVerticalLayout")
      .Field("blockColor", &Pyx_BlockVerticalLayout::blockColor);
  r.Register<Pyx_BlockSection>("Pyx_BlockSection");
  r.Register<Pyx_BlockSectionHeader>("Pyx_BlockSectionHeader")
      .Field("minHeight", &Pyx_BlockSectionHeader::minHeight)
      .Method("UpdateItemsArray", &Pyx_BlockSectionHeader::UpdateItemsArray)
      .Method("UpdateInputsArray", &Pyx_BlockSectionHeader::UpdateInputsArray);
  r.Register<Pyx_BlockSectionBody>("Pyx_BlockSectionBody");
  r.Register<Pyx_BlockSectionHeader_Label>("Pyx_BlockSectionHeader_Label");
  r.Register<Pyx_BlockSectionHeader_InputField>("Pyx_BlockSectionHeader_InputField");
  r.Register<Pyx_BlockSectionHeader_Dropdown>("Pyx_BlockSectionHeader_Dropdown");
  r.Register<Pyx_BlockSectionHeader_VariableLabel>("Pyx_BlockSectionHeader_VariableLabel");
  r.Register<Pyx_BlockSectionHeader_Operation>("Pyx_BlockSectionHeader_Operation");
  r.Register<Pyx_InputFieldDynamicResize>("Pyx_InputFieldDynamicResize")
      .Field("_minWidth", &Pyx_InputFieldDynamicResize::_minWidth)
      .Field("_offset", &Pyx_InputFieldDynamicResize::_offset);
  r.Register<Pyx_DropdownDynamicResize>("Pyx_DropdownDynamicResize")
      .Field("_minWidth", &Pyx_DropdownDynamicResize::_minWidth)
      .Field("_offset", &Pyx_DropdownDynamicResize::_offset);
  // targetActor is exposed as data and the other two as calls; Field takes a pointer to a data
  // member, Method a pointer to a member function.
  r.Register<Pyx_ProgrammingEnv>("Pyx_ProgrammingEnv")
      .Field("targetActor", &Pyx_ProgrammingEnv::targetActor)
      .Method("UpdateBlocksList", &Pyx_ProgrammingEnv::UpdateBlocksList)
      .Method("ClearBlocks", &Pyx_ProgrammingEnv::ClearBlocks);
  r.Register<Pyx_TargetObject>("Pyx_TargetObject");
  r.Register<Pyx_SpotBlockBody>("Pyx_SpotBlockBody");
  r.Register<Pyx_SpotOuterArea>("Pyx_SpotOuterArea");
  r.Register<Pyx_SpotBlockInput>("Pyx_SpotBlockInput");
}

// Has to stay ahead of the control, operation and sample groups, because it registers the base
// that they name.
void RegisterExecution(TypeRegistry& r) {
  r.Register<Pyx_BlocksStack>("Pyx_BlocksStack").Field("markToAdd", &Pyx_BlocksStack::markToAdd);
  r.Register<Pyx_ExecutionManager>("Pyx_ExecutionManager")
      .Field("CodeBlockPanel_1", &Pyx_ExecutionManager::CodeBlockPanel_1)
      .Field("CodeBlockPanel_2", &Pyx_ExecutionManager::CodeBlockPanel_2)
      .Field("HideButton", &Pyx_ExecutionManager::HideButton)
      .Field("ShowButton", &Pyx_ExecutionManager::ShowButton)
      .Method("Play", &Pyx_ExecutionManager::Play)
      .Method("Stop", &Pyx_ExecutionManager::Stop)
      .Method("Pause", &Pyx_ExecutionManager::Pause)
      .Method("OnClick_BlockPanel_Hide", &Pyx_ExecutionManager::OnClick_BlockPanel_Hide);
  // Root of the instruction types: the later groups reach it either directly or through an
  // intermediate base such as Pyx_TextOperation.
  r.Register<Pyx_InstructionBase>("Pyx_InstructionBase");
}

// Shorthand for a type that sits directly on Pyx_InstructionBase and exposes no members. It
// returns nothing, so no Field or Method can be chained after it; a type that needs one, such as
// Pyx_Var_Number, is written out in full.
template <class T>
void Instruction(TypeRegistry& r, const char* name) {
  // The result of Register depends on T, so the template keyword is required; without it the
  // compiler would read the < after Base as a comparison.
  r.Register<T>(name).template Base<Pyx_InstructionBase>();
}

void RegisterControl(TypeRegistry& r) {
  Instruction<Pyx_Ins_WhenPlayClicked>(r, "Pyx_Ins_WhenPlayClicked");
  Instruction<Pyx_Ins_WhenKeyPressed>(r, "Pyx_Ins_WhenKeyPressed");
  Instruction<Pyx_Ins_WhenJoystickKeyPressed>(r, "Pyx_Ins_WhenJoystickKeyPressed");
  Instruction<Pyx_Ins_If>(r, "Pyx_Ins_If");
  Instruction<Pyx_Ins_IfElse>(r, "Pyx_Ins_IfElse");
  Instruction<Pyx_Ins_Repeat>(r, "Pyx_Ins_Repeat");
  Instruction<Pyx_Ins_RepeatForever>(r, "Pyx_Ins_RepeatForever");
  Instruction<Pyx_Ins_RepeatUntil>(r, "Pyx_Ins_RepeatUntil");
  Instruction<Pyx_Ins_BreakLoop>(r, "Pyx_Ins_BreakLoop");
  Instruction<Pyx_Ins_Wait>(r, "Pyx_Ins_Wait");
  r.Register<Pyx_VirtualJoystick>("Pyx_VirtualJoystick");
  // The one type here whose base belongs to the engine. This file doesn't register Corvel::Button
  // itself.
  r.Register<Pyx_VirtualJoystickButton>("Pyx_VirtualJoystickButton").Base<Corvel::Button>();
}

// Intermediate bases come before their operators, giving chains of three: Pyx_Op_And, then
// Pyx_TextOperation, then Pyx_InstructionBase. The base named here should match the C++ class, so
// moving an operator to another parent means changing its line too.
void RegisterOperations(TypeRegistry& r) {
  r.Register<Pyx_TextOperation>("Pyx_TextOperation").Base<Pyx_InstructionBase>();
  r.Register<Pyx_ValueOperation>("Pyx_ValueOperation").Base<Pyx_InstructionBase>();
  r.Register<Pyx_Op_And>("Pyx_Op_And").Base<Pyx_TextOperation>();
  r.Register<Pyx_Op_Or>("Pyx_Op_Or").Base<Pyx_TextOperation>();
  r.Register<Pyx_Op_Nand>("Pyx_Op_Nand").Base<Pyx_TextOperation>();
  r.Register<Pyx_Op_Nor>("Pyx_Op_Nor").Base<Pyx_TextOperation>();
  r.Register<Pyx_Op_Xor>("Pyx_Op_Xor").Base<Pyx_TextOperation>();
  r.Register<Pyx_Op_Xnor>("Pyx_Op_Xnor").Base<Pyx_TextOperation>();
  // From here to Pyx_Op_Random the operators sit on Pyx_ValueOperation, including Not, which is
  // thereby apart from the other logic operators above.
  r.Register<Pyx_Op_Not>("Pyx_Op_Not").Base<Pyx_ValueOperation>();
  r.Register<Pyx_Op_Equal>("Pyx_Op_Equal").Base<Pyx_ValueOperation>();
  r.Register<Pyx_Op_BiggerThan>("Pyx_Op_BiggerThan").Base<Pyx_ValueOperation>();
  r.Register<Pyx_Op_Sum>("Pyx_Op_Sum").Base<Pyx_ValueOperation>();
  r.Register<Pyx_Op_Minus>("Pyx_Op_Minus").Base<Pyx_ValueOperation>();
  r.Register<Pyx_Op_Multiply>("Pyx_Op_Multiply").Base<Pyx_ValueOperation>();
  r.Register<Pyx_Op_Division>("Pyx_Op_Division").Base<Pyx_ValueOperation>();
  r.Register<Pyx_Op_Random>("Pyx_Op_Random").Base<Pyx_ValueOperation>();
  // These three skip both operation bases and sit directly on the instruction base.
  Instruction<Pyx_Op_Variable>(r, "Pyx_Op_Variable");
  Instruction<Pyx_Op_KeyPressed>(r, "Pyx_Op_KeyPressed");
  Instruction<Pyx_Op_JoystickKeyPressed>(r, "Pyx_Op_JoystickKeyPressed");
  r.Register<Pyx_Var_Number>("Pyx_Var_Number").Base<Pyx_InstructionBase>().Field("Number", &Pyx_Var_Number::Number);
  r.Register<Pyx_VariablesManager>("Pyx_VariablesManager")
      .Field("newVariablePanel", &Pyx_VariablesManager::newVariablePanel);
  // Registered before the set and add statements, which name it as their base in place of
  // Pyx_InstructionBase.
  r.Register<Pyx_VariableStatement>("Pyx_VariableStatement").Base<Pyx_InstructionBase>();
  r.Register<Pyx_Ins_SetVariable>("Pyx_Ins_SetVariable").Base<Pyx_VariableStatement>();
  r.Register<Pyx_Ins_AddVariable>("Pyx_Ins_AddVariable").Base<Pyx_VariableStatement>();
}

void RegisterSamples(TypeRegistry& r) {
  Instruction<Pyx_Ins_ChangeColor>(r, "Pyx_Ins_ChangeColor");
  Instruction<Pyx_Ins_RotateAxis>(r, "Pyx_Ins_RotateAxis");
  Instruction<Pyx_Ins_TranslateToPosition>(r, "Pyx_Ins_TranslateToPosition");
  Instruction<Pyx_Ins_PlaySound>(r, "Pyx_Ins_PlaySound");
  Instruction<Pyx_Ins_SlideForward>(r, "Pyx_Ins_SlideForward");
  // audiosArray is a property: reads go through ClipPaths and writes through SetClipPaths, so the
  // name need not match a data member. source, by contrast, is bound straight to its member.
  r.Register<Pyx_AudioManager>("Pyx_AudioManager")
      .Property("audiosArray", &Pyx_AudioManager::ClipPaths, &Pyx_AudioManager::SetClipPaths)
      .Field("source", &Pyx_AudioManager::source)
      .Method("PlaySound", &Pyx_AudioManager::PlaySound);
}

} // namespace

// The only function here visible outside the file; the helpers above have internal linkage. A new
// block type needs a line in one of the groups, after the line of its base. Nothing here remembers
// an earlier call, so calling it again repeats every registration.
void RegisterBlockTypes() {
  TypeRegistry& registry = TypeRegistry::Instance();
  RegisterModel(registry);
  RegisterExecution(registry);
  RegisterControl(registry);
  RegisterOperations(registry);
  RegisterSamples(registry);
  // This and the next call are defined elsewhere, and add to the same registry after the model and
  // instruction types are in place.
  RegisterEditorTypes(registry);
  RegisterProgramFileTypes(registry);
  // Takes no registry argument, unlike the calls above, and runs once all of them have finished.
  Pyx_BlockTemplateImporter::Register();
}
