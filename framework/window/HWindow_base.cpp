/*
 * Gives windows their shared behaviour: visibility, timed button locks, button groups and focus
 * reports. A lock is an entry in _overlap_routines plus a routine waiting for its time-out;
 * whichever comes first, the time-out or ButtonUnlock, enables the buttons and removes the entry.
 * Groups are collected from the subtree on demand and kept by parent name, so DisableGroupButton
 * can switch off just the neighbours of the pressed button and EnableGroupButton can restore them.
 */
#include "framework/window/HWindow_base.h"

#include <memory>
#include <utility>

#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "framework/object/HUtil.h"
#include "framework/window/HWindowManager.h"

namespace Halvorn {

Corvel::RectTransform* HWindow_base::Rectangle() const {
  return dynamic_cast<Corvel::RectTransform*>(GetTransform());
}

void HWindow_base::Awake() {
  HObject::Awake();
  // SetPosition relies on this stored rectangle, so it has no effect before Awake or on a plain
  // transform.
  _rectTransform = Rectangle();
}

// ----- opening and closing

void HWindow_base::Open() { Owner()->SetActive(true); }

void HWindow_base::Close() {
  if (HWindowManager* windows = HWindowManager::Instance()) windows->CloseWindow(this, false);
}

bool HWindow_base::ToggleOpenClose() {
  Owner()->SetActive(!Owner()->ActiveSelf());
  return Owner()->ActiveSelf();
}

// For a visible object this returns true and leaves it hidden, while the overload without
// arguments returns false for the same flip.
bool HWindow_base::ToggleOpenClose(Corvel::SceneObject* go) {
  const bool before = go->ActiveSelf();
  go->SetActive(!before);
  return before;
}

void HWindow_base::SetPosition(Corvel::Vector2 pos) {
  if (Corvel::RectTransform* rect = _rectTransform.Get()) rect->SetAnchoredPosition(pos);
}

// ----- click locks

std::int64_t HWindow_base::ButtonLock(std::function<void()> error_action) {
  return ButtonLock(kDefaultLockSeconds, std::move(error_action));
}

std::int64_t HWindow_base::ButtonLock(float wait_time, std::function<void()> error_action) {
  const std::int64_t id = HUtil::CreateUniqueId();
  // The entry stands before the routine starts, since the routine runs at
  // once up to its wait; an object that cannot run routines keeps no lock.
  _overlap_routines[id] = {};
  OverlapInfo info{wait_time, std::move(error_action), id};
  Corvel::RoutineHandle handle = StartRoutine(OverlapButtonRoutine(std::move(info)));
  // Looked up again because a routine that has already run through has erased its entry; storing
  // the handle through operator[] would bring back a lock that nothing ends.
  if (auto it = _overlap_routines.find(id); it != _overlap_routines.end()) {
    if (handle) it->second = handle;
    else _overlap_routines.erase(it);
  }
  return id;
}

// Takes the info by value so the id and the action live in the coroutine across the wait. The
// entry is erased last, so HasButtonLock still answers true while the action runs.
Corvel::Routine HWindow_base::OverlapButtonRoutine(OverlapInfo info) {
  DisableButton();
  co_await Corvel::WaitForSeconds(info._wait_time);
  EnableButton();
  if (info._error_action) info._error_action();
  _overlap_routines.erase(info._routine_id);
}

// With a 10-second lock, an answer at 4 seconds gets false and the error action never runs; at 12
// seconds it gets true, because the time-out has already enabled the buttons and called the
// action.
bool HWindow_base::ButtonUnlock(std::int64_t routine_id, bool enable_button) {
  auto it = _overlap_routines.find(routine_id);
  if (it == _overlap_routines.end()) return true;
  StopRoutine(it->second);
  if (enable_button) EnableButton();
  _overlap_routines.erase(routine_id);
  return false;
}

void HWindow_base::DisableButton() {
  for (Corvel::Button* button : Owner()->GetComponentsInChildren<Corvel::Button>()) button->SetInteractable(false);
}

void HWindow_base::EnableButton() {
  for (Corvel::Button* button : Owner()->GetComponentsInChildren<Corvel::Button>()) button->SetInteractable(true);
}

// ----- button groups

void HWindow_base::SetGroupButton() {
  // Cleared first so a rebuild lists no button twice. Parents that share a name share one group,
  // and a button without a parent joins none.
  _button_groups.clear();
  for (Corvel::Button* button : Owner()->GetComponentsInChildren<Corvel::Button>()) {
    Corvel::SceneObject* parent = button->Owner()->Parent();
    if (!parent) continue;
    _button_groups[parent->Name()].emplace_back(button);
  }
}

void HWindow_base::DisableGroupButton() {
  Corvel::EventSystem* events = Corvel::EventSystem::Current();
  Corvel::SceneObject* selected = events ? events->CurrentSelectedObject() : nullptr;
  if (!selected || !selected->Parent()) return;
  const std::string name = selected->Parent()->Name();
  // Regroups only when the name is unknown; buttons added later under a known name join after the
  // next SetGroupButton.
  if (!_button_groups.contains(name)) SetGroupButton();
  SetGroupInteractable(name, false);
  _disable_group_name = name;
}

void HWindow_base::EnableGroupButton() {
  if (_disable_group_name) SetGroupInteractable(*_disable_group_name, true);
  // Forgetting the name makes a second call do nothing.
  _disable_group_name.reset();
}

void HWindow_base::SetGroupInteractable(const std::string& name, bool interactable) {
  auto it = _button_groups.find(name);
  if (it == _button_groups.end()) return;
  for (const auto& button : it->second) {
    // The groups outlive changes to the subtree, so a button destroyed since grouping reads as
    // empty and is skipped.
    if (button) button->SetInteractable(interactable);
  }
}

void HWindow_base::OnPointerDown(Corvel::PointerEventData&) {
  // The handler is tested too, since calling an empty std::function throws.
  if (UsingFocusWindow && OnFocusWindow) OnFocusWindow(this);
}

} // namespace Halvorn
