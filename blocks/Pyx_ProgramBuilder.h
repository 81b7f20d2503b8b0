#pragma once
// Assembles block programs the way the editor leaves them, for tests and
// the headless runner: a scene with the block engine's managers and one
// programming environment, blocks instantiated from their templates and
// parented into place, inputs filled, and the drop event raised.
//
//   Pyx_ProgramBuilder program;
//   SceneObject* play = program.AddBlock("Blocks/WhenPlayClicked");
//   SceneObject* repeat = program.AddBlock("Blocks/Repeat", play);
//   program.SetInput(repeat, 0, 0, "3");
//   world.Step();       // the blocks start listening before their first frame
//   program.Drop();     // every stack flattens its script again
//   program.Execution()->Play();
//
// A saved program comes in whole with LoadProgram("mycode.Pyx").
//
// Blocks subscribe to the drop event before their first frame, so a
// program built in one go is stepped once before Drop.
#include <filesystem>
#include <string>
#include <string_view>

#include "blocks/execution/Pyx_ExecutionManager.h"
#include "blocks/interfaces/I_Pyx_BlockSectionHeader.h"
#include "blocks/interfaces/I_Pyx_BlockSectionHeaderInput.h"
#include "blocks/model/Pyx_EventsManager.h"
#include "blocks/model/Pyx_ProgrammingEnv.h"
#include "blocks/model/Pyx_TargetObject.h"
#include "blocks/operations/Pyx_VariablesManager.h"
#include "blocks/serializer/Pyx_ProgramFile.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/resources/Template.h"

class Pyx_ProgramBuilder {
public:
  // Creates, under `parent` (a root when null): the event hub, the
  // variables manager, the target object, the programming environment aimed
  // at it, and last the execution manager, which finds the environment.
  explicit Pyx_ProgramBuilder(Corvel::SceneObject* parent = nullptr);
  // Builds into a block engine made elsewhere (an editor's canvas): blocks
  // go into `env` and trigger stacks register with `execution`. The event
  // hub is the current one; the variables manager and the target are
  // whatever that engine has, so Variables() and Target() are null here.
  Pyx_ProgramBuilder(Pyx_ProgrammingEnv& env, Pyx_ExecutionManager& execution);

  // A block from the resource store (or a template made in code) at the top
  // level of the environment; a trigger's stack is registered with the
  // execution manager, as a trigger dropped from the palette is. Null when
  // the template does not load.
  Corvel::SceneObject* AddBlock(std::string_view templatePath);
  Corvel::SceneObject* AddBlock(const Corvel::Template& blockTemplate);
  // A block appended to the body of section `section` of `into`.
  Corvel::SceneObject* AddBlock(std::string_view templatePath, Corvel::SceneObject* into, int section = 0);
  Corvel::SceneObject* AddBlock(const Corvel::Template& blockTemplate, Corvel::SceneObject* into, int section = 0);
  // An operation block in the place of input `input` of section `section`:
  // it takes the input's place in the header and the input is switched off,
  // as an operation dropped on it.
  Corvel::SceneObject* FillInput(std::string_view templatePath, Corvel::SceneObject* block, int section, int input);
  Corvel::SceneObject* FillInput(const Corvel::Template& operationTemplate, Corvel::SceneObject* block, int section,
                                 int input);
  // Types `text` into an input field, or chooses the dropdown option of that
  // text (none when no option has it). False when there is no such input.
  bool SetInput(Corvel::SceneObject* block, int section, int input, const std::string& text);
  // The pointer release at the end of every edit: OnPointerUpEnd.
  void Drop();
  // Every block of a saved program file, as top-level blocks of the
  // environment, through the block serializer. A file that breaks part-way
  // keeps the blocks before the break and reports where it broke.
  Pyx_LoadReport LoadProgram(const std::filesystem::path& file);

  Pyx_EventsManager* Events() const { return _events.Get(); }
  Pyx_VariablesManager* Variables() const { return _variables.Get(); }
  // The manager and the environment are there for the builder's whole life.
  Pyx_ExecutionManager* Execution() const { return &*_execution; }
  Pyx_ProgrammingEnv* Env() const { return &*_env; }
  Pyx_TargetObject* Target() const { return _target.Get(); }
  Corvel::SceneObject* Root() const { return _root.Get(); }

  // The parts of a block by the structure every block has.
  static Corvel::SceneObject* BodyOf(Corvel::SceneObject* block, int section);
  static I_Pyx_BlockSectionHeader* HeaderOf(Corvel::SceneObject* block, int section);
  static I_Pyx_BlockSectionHeaderInput* InputOf(Corvel::SceneObject* block, int section, int input);

private:
  Corvel::SceneObject* Placed(Corvel::SceneObject* block);

  Corvel::Ref<Corvel::SceneObject> _root;
  Corvel::Ref<Pyx_EventsManager> _events;
  Corvel::Ref<Pyx_VariablesManager> _variables;
  Corvel::Ref<Pyx_ExecutionManager> _execution;
  Corvel::Ref<Pyx_ProgrammingEnv> _env;
  Corvel::Ref<Pyx_TargetObject> _target;
};
