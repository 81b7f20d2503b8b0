/*
 * Drives the scene's block programs: each frame it calls Execute on the listed stacks, unless the
 * run is held. The lists build on each other: Awake collects the environments, and Start then
 * finds the stacks among their direct children. Play and Stop change no stack directly; they raise
 * OnPlay and OnStop, and IsPlaying reads the result back from the stacks' own active flags.
 */
#include "blocks/execution/Pyx_ExecutionManager.h"

#include <algorithm>

#include "blocks/execution/Pyx_RunSettings.h"
#include "blocks/interfaces/I_Pyx_BlocksStack.h"
#include "blocks/interfaces/I_Pyx_ProgrammingEnv.h"
#include "blocks/interfaces/I_Pyx_TargetObject.h"
#include "blocks/model/Pyx_EventsManager.h"
#include "engine/core/FramePace.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "framework/sound/HSoundManager.h"

void Pyx_ExecutionManager::Awake() {
  SetUpPanelButtons();
  UpdateTargetObjects();
  UpdateProgrammingEnvsList();
  instance = this;
}

void Pyx_ExecutionManager::Start() { UpdateBlocksStackList(); }

// A running program is what the pupil watches: it keeps the full frame rate.
void Pyx_ExecutionManager::Update() {
  if (IsPlaying()) Corvel::FramePace::KeepFull();
  ExecuteInstructions();
}

// A stack may leave the array while the stacks run (a block that stops the
// program, a trigger destroyed): the walk goes over a snapshot. A hold taken
// while one stack runs keeps the stacks after it where they are too.
void Pyx_ExecutionManager::ExecuteInstructions() {
  Pyx_RefArray<I_Pyx_BlocksStack> stacks = _blocksStacksArray;
  for (const auto& stack : stacks) {
    if (_held) return;
    // A stack taken off the array earlier in this walk is still in the snapshot, so it can get one
    // more Execute this frame.
    if (stack) stack->Execute();
  }
}

void Pyx_ExecutionManager::Play() {
  const Pyx_RunSettings& settings = Pyx_RunSettings::Current();
  // Sound is optional: without a sound manager the run still starts.
  if (Halvorn::HSoundManager* sound = Halvorn::HSoundManager::Instance()) {
    sound->PlayEffectSync(settings.ButtonClickSoundName, 1.0f, 0);
    sound->PlayBGM(settings.GamePlayingSoundName, Halvorn::HSoundManager::BgmLoop::Yes,
                   Halvorn::HSoundManager::BgmFade::No);
  }
  Pyx_EventsManager::TriggerEvent(PyxEtenvTypes::OnPlay);
  if (Corvel::EventSystem* events = Corvel::EventSystem::Current()) events->SetSelectedGameObject(nullptr);
}

void Pyx_ExecutionManager::Stop() {
  // The hold goes before OnStop is raised, so listeners already see the program as let go and the
  // next Play does not begin held.
  _held = false;
  Pyx_EventsManager::TriggerEvent(PyxEtenvTypes::OnStop);
  if (Corvel::EventSystem* events = Corvel::EventSystem::Current()) events->SetSelectedGameObject(nullptr);
}

// Only the time scale changes; the stacks stay active, so IsPlaying answers as before.
void Pyx_ExecutionManager::Pause() { Corvel::Time::SetTimeScale(0); }

// One active stack is enough, and an empty array counts as not playing. A held program still
// counts as playing.
bool Pyx_ExecutionManager::IsPlaying() const {
  return std::any_of(_blocksStacksArray.begin(), _blocksStacksArray.end(),
                     [](const Corvel::Ref<I_Pyx_BlocksStack>& stack) { return stack && stack->IsActive(); });
}

// Only the top-level triggers of an environment run: a trigger nested
// deeper is never a stack of its own.
void Pyx_ExecutionManager::UpdateBlocksStackList() {
  // Rebuilt from nothing, so a stack added by AddToBlocksStackArray stays only if it is found
  // again below. The order of environments, then of their children, becomes the order of
  // execution.
  _blocksStacksArray.clear();
  for (const auto& envRef : _programmingEnvsList) {
    I_Pyx_ProgrammingEnv* env = envRef.Get();
    if (!env || !env->Transform()) continue;
    Corvel::SceneObject* envObject = env->Transform()->Owner();
    for (const auto& child : envObject->Children()) {
      // A child on its way to destruction can still be among the children; listing it would bring
      // a dying trigger back into the run.
      if (child->IsTornDown() || child->IsDestroyRequested()) continue;
      if (auto* stack = child->GetComponent<I_Pyx_BlocksStack>()) {
        _blocksStacksArray.emplace_back(stack);
        stack->SetTargetObject(env->TargetObject());
      }
    }
  }
}

void Pyx_ExecutionManager::AddToBlocksStackArray(I_Pyx_BlocksStack* blocksStack, I_Pyx_TargetObject* targetObject) {
  if (!blocksStack) return;
  auto found = std::find_if(_blocksStacksArray.begin(), _blocksStacksArray.end(),
                            [blocksStack](const Corvel::Ref<I_Pyx_BlocksStack>& s) { return s.Get() == blocksStack; });
  if (found != _blocksStacksArray.end()) return;
  // Added at the end, so it runs after the stacks already listed.
  _blocksStacksArray.emplace_back(blocksStack);
  blocksStack->SetTargetObject(targetObject);
  blocksStack->SetMarkToAdd(false);
}

// Removing a stack that is not listed does nothing. A null argument removes the entries whose
// reference reads as null.
void Pyx_ExecutionManager::RemoveFromBlocksStackList(I_Pyx_BlocksStack* blocksStack) {
  std::erase_if(_blocksStacksArray,
                [blocksStack](const Corvel::Ref<I_Pyx_BlocksStack>& s) { return s.Get() == blocksStack; });
}

void Pyx_ExecutionManager::UpdateTargetObjects() {
  _targetObjectsList.clear();
  for (I_Pyx_TargetObject* target : Owner()->GetWorld().FindObjectsOfType<I_Pyx_TargetObject>()) {
    _targetObjectsList.emplace_back(target);
  }
}

// UpdateBlocksStackList walks this list, so after environments come or go this must be called
// before it.
void Pyx_ExecutionManager::UpdateProgrammingEnvsList() {
  _programmingEnvsList.clear();
  for (I_Pyx_ProgrammingEnv* env : Owner()->GetWorld().FindObjectsOfType<I_Pyx_ProgrammingEnv>()) {
    _programmingEnvsList.emplace_back(env);
  }
}

void Pyx_ExecutionManager::SetUpPanelButtons() {
  HidePanel = false;
  if (HideButton) HideButton->SetActive(true);
  if (ShowButton) ShowButton->SetActive(false);
}

void Pyx_ExecutionManager::OnClick_BlockPanel_Hide() {
  // From the starting state, the first click turns HidePanel true and calls ShowPanels(false); the
  // second turns both back.
  HidePanel = !HidePanel;
  ShowPanels(!HidePanel);
}

void Pyx_ExecutionManager::ShowPanels(bool visible) {
  for (const auto& panel : {CodeBlockPanel_1, CodeBlockPanel_2}) {
    if (!panel) continue;
    auto* group = panel->GetComponent<Corvel::CanvasGroup>();
    // A panel without a CanvasGroup is left as it is, but the two buttons below still swap.
    if (!group) continue;
    group->SetAlpha(visible ? 1.0f : 0.0f);
    // An invisible panel must not keep the pointer from the board and the
    // stage camera behind it.
    group->SetBlocksRaycasts(visible);
  }
  if (HideButton) HideButton->SetActive(visible);
  if (ShowButton) ShowButton->SetActive(!visible);
}
