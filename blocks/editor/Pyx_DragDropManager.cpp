#include "blocks/editor/Pyx_DragDropManager.h"

#include <algorithm>

#include "blocks/editor/Pyx_EditingRule.h"
#include "blocks/editor/Pyx_Pointer.h"
#include "blocks/editor/Pyx_Raycaster.h"
#include "blocks/editor/Pyx_UI_ContextMenuManager.h"
#include "blocks/execution/Pyx_RunSettings.h"
#include "blocks/model/Pyx_EventsManager.h"
#include "blocks/model/Pyx_ProgrammingEnv.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "framework/sound/HSoundManager.h"

using Corvel::Input;
using Corvel::MouseButton;

void Pyx_DragDropManager::Awake() {
  if (draggedObjectsTransform) _pointer = draggedObjectsTransform->GetComponent<Pyx_Pointer>();
  _raycaster = GetComponent<Pyx_Raycaster>();
  _programmingEnv = Owner()->GetWorld().FindObjectOfType<Pyx_ProgrammingEnv>(Corvel::IncludeInactive::Yes);
}

void Pyx_DragDropManager::OnEnable() { instance = this; }

// Nothing may reach a manager that has gone, even during teardown.
void Pyx_DragDropManager::OnDisable() {
  if (instance.Get() == this) instance.Reset();
}

void Pyx_DragDropManager::Start() { _contextMenuManager = Pyx_UI_ContextMenuManager::instance.Get(); }

// An index entry counts only while its entry still reaches the spot: a
// spot's address can come back for a new one after the old one has gone.
void Pyx_DragDropManager::AddToSpotsList(I_Pyx_Spot* spot) {
  if (!spot) return;
  auto [entry, added] = _spotIndex.try_emplace(spot, _spotsList.size());
  if (!added && _spotsList[entry->second].Get() == spot) return;
  entry->second = _spotsList.size();
  _spotsList.emplace_back(spot);
}

void Pyx_DragDropManager::RemoveFromSpotsList(I_Pyx_Spot* spot) {
  auto entry = _spotIndex.find(spot);
  if (entry == _spotIndex.end()) return;
  Corvel::Ref<I_Pyx_Spot>& listed = _spotsList[entry->second];
  if (listed.Get() == spot) listed.Reset();
  _spotIndex.erase(entry);
  ++_spotGaps;
  SweepSpotGaps();
}

// A few gaps cost the ray cast nothing; once they outnumber the spots the
// list is closed up, gone spots included, and the index made again.
void Pyx_DragDropManager::SweepSpotGaps() {
  if (_spotGaps < 32 || _spotGaps < _spotIndex.size()) return;
  std::erase_if(_spotsList, [](const Corvel::Ref<I_Pyx_Spot>& listed) { return !listed; });
  _spotIndex.clear();
  for (std::size_t at = 0; at < _spotsList.size(); ++at) _spotIndex[_spotsList[at].Get()] = at;
  _spotGaps = 0;
}

Corvel::Vector2 Pyx_DragDropManager::PointerPosition() const { return Input::MousePosition(); }

Corvel::Transform* Pyx_DragDropManager::GhostBlockTransform() const {
  return _ghostBlock ? _ghostBlock->GetTransform() : nullptr;
}

bool Pyx_DragDropManager::IsContextMenuOpen() const {
  return _contextMenuManager && _contextMenuManager->IsActive();
}

void Pyx_DragDropManager::Update() {
  if (!_contextMenuManager) _contextMenuManager = Pyx_UI_ContextMenuManager::instance.Get();
  if (Input::GetMouseButtonDown(MouseButton::Left)) OnPointerDown();
  if (Input::GetMouseButtonDown(MouseButton::Right)) OnRightPointerDownOrHold();
  ProcessHold();
  if (Input::GetMouseButton(MouseButton::Left)) ProcessDrag();
  if (Input::GetMouseButtonUp(MouseButton::Left)) {
    OnPointerUp();
    _holdCounter = 0;
  }
  _lastPosition = PointerPosition();
}

// The press is handled in the frame it happens, before this frame's
// release: a click that goes down and up within one frame leaves no drag
// behind for the next press.
void Pyx_DragDropManager::MovePointerContainer() {
  if (_pointer) _pointer->MoveToPointer();
}

void Pyx_DragDropManager::OnPointerDown() {
  MovePointerContainer();
  _pressPosition = PointerPosition();
  // Moves count from the press: a finger that lands away from where the
  // last one lifted has not dragged anything.
  _lastPosition = _pressPosition;
  // A press on an open menu or on its catcher takes no block.
  bool menu = _contextMenuManager && _contextMenuManager->WasActiveThisFrame();
  _currentDrag = _raycaster && !menu ? _raycaster->GetDragAtPosition(PointerPosition()) : nullptr;
  isDragging = false;
  _holdCounter = 0;
  if (_currentDrag) _currentDrag->OnPointerDown();
}

// No menu for a block that is being carried: the release may destroy it.
void Pyx_DragDropManager::OnRightPointerDownOrHold() {
  if (isDragging || !_raycaster) return;
  if (I_Pyx_Drag* drag = _raycaster->GetDragAtPosition(PointerPosition())) drag->OnRightPointerDownOrHold();
}

void Pyx_DragDropManager::ProcessHold() {
  if (!_currentDrag || isDragging) return;
  _holdCounter += Corvel::Time::unscaledDeltaTime();
  if (_holdCounter > kHoldSeconds) {
    OnRightPointerDownOrHold();
    _holdCounter = 0;
  }
}

void Pyx_DragDropManager::ProcessDrag() {
  Corvel::Vector2 moved = PointerPosition() - _lastPosition;
  if (moved.Magnitude() <= kMoveThreshold || IsContextMenuOpen()) return;
  OnDrag();
}

// A running program is not edited: a block pressed meanwhile, on the
// canvas or in the palette, is let go of instead of carried.
void Pyx_DragDropManager::OnDrag() {
  if (_currentDrag && !isDragging && !Pyx_EditingRule::MayEditProgram()) _currentDrag.Reset();
  if (_currentDrag) {
    _currentDrag->OnDrag();
    isDragging = true;
  }
  Pyx_EventsManager::TriggerEvent(PyxEtenvTypes::OnDrag);
}

void Pyx_DragDropManager::OnPointerUp() {
  if (_currentDrag && isDragging) {
    PlayDropSound();
    _currentDrag->OnPointerUp();
  }
  _currentDrag.Reset();
  _currentSpot.Reset();
  _preview.Leave();
  isDragging = false;
  Pyx_EventsManager::TriggerEvent(PyxEtenvTypes::OnPointerUpEnd);
}

void Pyx_DragDropManager::PlayDropSound() {
  if (Halvorn::HSoundManager* sound = Halvorn::HSoundManager::Instance()) {
    sound->PlayEffectSync(Pyx_RunSettings::Current().CodingBlockSoundName, 1.0f, 0);
  }
}
