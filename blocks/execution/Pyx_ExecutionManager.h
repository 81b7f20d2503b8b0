#pragma once
// The scene's runner of block programs. It knows every runnable stack (the
// top-level triggers of every programming environment) and lets each one
// run once a frame, in array order. It also carries the coding screen's
// buttons: Play, Stop, Pause, and the pair that hides and shows the two
// code panels.
#include "blocks/interfaces/I_Pyx_BlocksStack.h"
#include "blocks/interfaces/I_Pyx_ProgrammingEnv.h"
#include "blocks/interfaces/I_Pyx_TargetObject.h"
#include "blocks/interfaces/Pyx_RefArray.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Corvel {
class SceneObject;
}

class Pyx_ExecutionManager : public Corvel::Behaviour {
public:
  static inline Corvel::Ref<Pyx_ExecutionManager> instance;

  // The click, the playing music, then OnPlay, which starts the run.
  void Play();
  // OnStop: every stack rewinds and every block forgets its run.
  void Stop();
  // Freezes game time; Play does not undo it.
  void Pause();
  bool IsPlaying() const;
  // A held program keeps its place and its stacks active but runs no block
  // until it is let go; Stop lets it go too. Editing stays refused while
  // held, as while it runs.
  void Hold() { _held = true; }
  void LetGo() { _held = false; }
  bool IsHeld() const { return _held; }

  void UpdateBlocksStackList();
  // Registers a stack once; a stack already listed is left untouched.
  void AddToBlocksStackArray(I_Pyx_BlocksStack* blocksStack, I_Pyx_TargetObject* targetObject);
  void RemoveFromBlocksStackList(I_Pyx_BlocksStack* blocksStack);
  void UpdateTargetObjects();
  void UpdateProgrammingEnvsList();
  void ExecuteInstructions();

  // Both the hide and the show button are bound to this one. Hidden panels
  // are faded out and take no ray casts, so the pointer reaches the board.
  void OnClick_BlockPanel_Hide();

  const Pyx_RefArray<I_Pyx_BlocksStack>& BlocksStacksArray() const { return _blocksStacksArray; }
  const Pyx_RefArray<I_Pyx_TargetObject>& TargetObjectsList() const { return _targetObjectsList; }
  const Pyx_RefArray<I_Pyx_ProgrammingEnv>& ProgrammingEnvsList() const { return _programmingEnvsList; }

  // The coding screen's panels and buttons, set in the scene.
  Corvel::Ref<Corvel::SceneObject> CodeBlockPanel_1;
  Corvel::Ref<Corvel::SceneObject> CodeBlockPanel_2;
  Corvel::Ref<Corvel::SceneObject> HideButton;
  Corvel::Ref<Corvel::SceneObject> ShowButton;
  bool HidePanel = false;

protected:
  void Awake() override;
  void Start() override;
  void Update() override;

private:
  void SetUpPanelButtons();
  void ShowPanels(bool visible);

  Pyx_RefArray<I_Pyx_TargetObject> _targetObjectsList;
  Pyx_RefArray<I_Pyx_ProgrammingEnv> _programmingEnvsList;
  Pyx_RefArray<I_Pyx_BlocksStack> _blocksStacksArray;
  bool _held = false;
};
