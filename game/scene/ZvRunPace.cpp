#include "game/scene/ZvRunPace.h"

#include <cmath>

#include "blocks/execution/Pyx_CommandEvents.h"
#include "blocks/execution/Pyx_ExecutionManager.h"
#include "blocks/interfaces/I_Pyx_BlocksStack.h"
#include "blocks/interfaces/I_Pyx_Instruction.h"
#include "blocks/model/Pyx_EventsManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/text/Translations.h"
#include "engine/ui/Text.h"
#include "session/ZvNetDataCenter.h"

namespace Halvorn::Zarvo {

namespace {

constexpr Corvel::Color kMarkColour{1.0f, 0.6f, 0.15f, 1};
constexpr float kMarkGap = 6;

Corvel::SceneObject* BlockOf(I_Pyx_Instruction* instruction) {
  auto* component = dynamic_cast<Corvel::Component*>(instruction);
  return component ? component->Owner() : nullptr;
}

} // namespace

std::string ZvRunPace::SpeedName(float speed) {
  if (speed < 1.0f) return "½×";
  return std::to_string(static_cast<int>(std::lround(speed))) + "×";
}

// Its references are set after it is added, so what needs them waits.
void ZvRunPace::Start() { ShowSpeed(); }

void ZvRunPace::OnEnable() {
  Pyx_CommandEvents::Finished.AddListener({this, &ZvRunPace::OnCommandFinished});
  Pyx_EventsManager::StartListening(PyxEtenvTypes::OnStop, {this, &ZvRunPace::OnProgramStopped});
}

void ZvRunPace::OnDisable() {
  Owner()->GetWorld().SetSpeed(1.0f);
  Pyx_CommandEvents::Finished.RemoveListener({this, &ZvRunPace::OnCommandFinished});
  Pyx_EventsManager::StopListening(PyxEtenvTypes::OnStop, {this, &ZvRunPace::OnProgramStopped});
  _stepPending = false;
  LetGo();
}

void ZvRunPace::Update() {
  ApplyPace();
  PlaceMark();
}

// The clear or retry popup is on its way, or a popup has stopped time:
// the run is not the pupil's to change now.
bool ZvRunPace::AttemptOver() const {
  const eGameState state = ZvNetDataCenter::GameState;
  return state == eGameState::Result || state == eGameState::PopUp;
}

void ZvRunPace::OnClick_Speed() {
  if (AttemptOver()) return;
  _speedIndex = (_speedIndex + 1) % kSpeeds.size();
  ShowSpeed();
  ApplyPace();
}

void ZvRunPace::SetSpeed(float speed) {
  if (AttemptOver()) return;
  for (std::size_t i = 0; i < kSpeeds.size(); ++i) {
    if (kSpeeds[i] == speed) _speedIndex = i;
  }
  ShowSpeed();
  ApplyPace();
}

void ZvRunPace::ShowSpeed() {
  if (Corvel::Text* label = speedLabel.Get()) label->SetText(Corvel::TrFormat("속도 {0}", SpeedName(Speed())));
}

void ZvRunPace::OnClick_Step() {
  Pyx_ExecutionManager* runner = execution.Get();
  // Time stopped by someone else than the hold is a popup's.
  const bool frozen = Corvel::Time::timeScale() == 0 && !_held;
  if (!runner || AttemptOver() || frozen) return;
  if (_held) {
    LetGo();
  } else if (!runner->IsPlaying()) {
    runner->Play();
  }
  _stepPending = true;
  ApplyPace();
}

void ZvRunPace::OnClick_Play() {
  _stepPending = false;
  LetGo();
  ApplyPace();
}

// The block at the stack's pointer has its turn next. Past the end of the
// program there is nothing to hold for: the run ends as it would.
void ZvRunPace::OnCommandFinished(I_Pyx_Instruction&, I_Pyx_BlocksStack& stack) {
  if (!_stepPending) return;
  const int pointer = stack.Pointer();
  const auto& instructions = stack.InstructionsArray();
  if (pointer < 0 || pointer >= static_cast<int>(instructions.size())) return;
  _stepPending = false;
  HoldBefore(BlockOf(instructions[static_cast<std::size_t>(pointer)].Get()));
}

void ZvRunPace::OnProgramStopped() {
  _stepPending = false;
  LetGo();
}

void ZvRunPace::HoldBefore(Corvel::SceneObject* next) {
  if (Pyx_ExecutionManager* runner = execution.Get()) runner->Hold();
  _held = true;
  _next = next;
  // The rest of this frame has been counted already; the next stands still.
  Corvel::Time::SetTimeScale(0);
  _scaled = true;
  PlaceMark();
}

void ZvRunPace::LetGo() {
  if (_held) {
    if (Pyx_ExecutionManager* runner = execution.Get()) runner->LetGo();
  }
  _held = false;
  _next.Reset();
  _mark.Hide();
}

// Only a program playing runs at the chosen speed, in whole game frames
// (World::SetSpeed), so that every speed plays the same frames. A hold
// stops game time; the pause popup's frozen time is the popup's own.
void ZvRunPace::ApplyPace() {
  const eGameState state = ZvNetDataCenter::GameState;
  const bool playing = state == eGameState::Playing && !_held;
  if (Corvel::World* world = Owner() ? &Owner()->GetWorld() : nullptr) world->SetSpeed(playing ? Speed() : 1.0f);
  if (state == eGameState::PopUp) return;
  if (_held && state == eGameState::Playing) {
    Corvel::Time::SetTimeScale(0);
    _scaled = true;
  } else if (_scaled) {
    Corvel::Time::SetTimeScale(1);
    _scaled = false;
  }
}

void ZvRunPace::PlaceMark() {
  Corvel::SceneObject* next = _next.Get();
  if (!_held || !next || !next->ActiveInHierarchy()) {
    _mark.Hide();
    return;
  }
  const Corvel::RectTransform* rect = Pyx_UI_Badge::LineOf(*next);
  if (!rect) return;
  if (!_mark.Object() && markLayer) _mark = Pyx_UI_Badge::Make(markLayer->Owner(), "NextBlockMark");
  const Corvel::Rect r = rect->WorldRect();
  // Left of the block, pointing at it, where the live values on its right
  // leave room; its width is known once it has words.
  if (!_mark.Shown()) _mark.Show(kNextWord, kMarkColour, {r.x, r.y + r.height / 2});
  _mark.Show(kNextWord, kMarkColour, {r.x - kMarkGap - _mark.Width(), r.y + r.height / 2});
}

} // namespace Halvorn::Zarvo
