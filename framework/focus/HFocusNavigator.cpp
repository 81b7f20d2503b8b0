#include "framework/focus/HFocusNavigator.h"

#include <algorithm>
#include <optional>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace Halvorn {

namespace {

using Corvel::Input;
using Corvel::KeyCode;

bool Held(KeyCode left, KeyCode right) { return Input::GetKey(left) || Input::GetKey(right); }

bool PointerPressed() {
  if (Input::GetMouseButtonDown(Corvel::MouseButton::Left) || Input::GetMouseButtonDown(Corvel::MouseButton::Right)) {
    return true;
  }
  for (const Corvel::Touch& touch : Input::Touches()) {
    if (touch.phase == Corvel::TouchPhase::Began) return true;
  }
  return false;
}

int StopIndex(const std::vector<HFocusNavigator::Stop>& stops, const Corvel::SceneObject* object) {
  for (std::size_t i = 0; i < stops.size(); ++i) {
    if (stops[i].object == object) return static_cast<int>(i);
  }
  return -1;
}

} // namespace

HFocusNavigator* HFocusNavigator::Ensure(Corvel::World& world) {
  if (HFocusNavigator* known = s_instance.Get(); known && &known->Owner()->GetWorld() == &world) return known;
  if (auto* found = world.FindObjectOfType<HFocusNavigator>(Corvel::IncludeInactive::Yes)) return found;
  return Corvel::SceneObject::Create("FocusNavigator")->AddComponent<HFocusNavigator>();
}

void HFocusNavigator::Awake() { s_instance = this; }

// Groups by order, a tie by hierarchy order (the order they are found in);
// while a modal group with a stop shows, only such modal groups of the
// highest order.
void HFocusNavigator::Collect(std::vector<Stop>* tabStops, std::vector<Stop>* members) const {
  struct Shown {
    HFocusGroup* group;
    std::vector<Corvel::SceneObject*> stops;
  };
  std::vector<Shown> shown;
  for (HFocusGroup* group : Groups()) {
    if (!group->Shows()) continue;
    Shown entry{group, {}};
    group->CollectStops(entry.stops);
    if (!entry.stops.empty()) shown.push_back(std::move(entry));
  }
  std::optional<int> topModal;
  for (const Shown& entry : shown) {
    if (entry.group->modal) topModal = std::max(topModal.value_or(entry.group->order), entry.group->order);
  }
  if (topModal) {
    std::erase_if(shown, [&](const Shown& e) { return !e.group->modal || e.group->order != *topModal; });
  }
  std::stable_sort(shown.begin(), shown.end(),
                   [](const Shown& a, const Shown& b) { return a.group->order < b.group->order; });
  for (const Shown& entry : shown) {
    for (Corvel::SceneObject* object : entry.stops) {
      if (members) members->push_back({entry.group, object});
    }
    if (!tabStops) continue;
    if (!entry.group->roving) {
      for (Corvel::SceneObject* object : entry.stops) tabStops->push_back({entry.group, object});
      continue;
    }
    Corvel::SceneObject* last = entry.group->lastFocused.Get();
    const bool kept = std::find(entry.stops.begin(), entry.stops.end(), last) != entry.stops.end();
    tabStops->push_back({entry.group, kept ? last : entry.stops.front()});
  }
}

// The world's groups, found again only once objects or components have
// come or gone: a shown ring looks at them every frame.
const std::vector<HFocusGroup*>& HFocusNavigator::Groups() const {
  Corvel::World& world = Owner()->GetWorld();
  if (!_groupsKnown || _groupsVersion != world.HierarchyVersion()) {
    _groups = world.FindObjectsOfType<HFocusGroup>(Corvel::IncludeInactive::Yes);
    _groupsVersion = world.HierarchyVersion();
    _groupsKnown = true;
  }
  return _groups;
}

// Whether the focused stop still takes part, without collecting every
// stop: its group shows and takes it, and no popup above it shows.
bool HFocusNavigator::FocusStands() const {
  HFocusGroup* group = _group.Get();
  Corvel::SceneObject* focused = _focused.Get();
  if (!group || !focused || focused->IsDestroyRequested() || !focused->ActiveInHierarchy()) return false;
  const bool inGroup = focused == group->Owner() || focused->IsDescendantOf(group->Owner());
  if (!group->Shows() || !inGroup) return false;
  if (group->StopKind(*focused) == eFocusStop::No) return false;
  std::vector<Corvel::SceneObject*> stops;
  for (HFocusGroup* other : Groups()) {
    if (other == group || !other->modal || !other->Shows()) continue;
    if (group->modal && other->order <= group->order) continue;
    stops.clear();
    other->CollectStops(stops);
    if (!stops.empty()) return false;
  }
  return true;
}

std::vector<HFocusNavigator::Stop> HFocusNavigator::Stops() const {
  std::vector<Stop> stops;
  Collect(&stops, nullptr);
  return stops;
}

std::vector<HFocusNavigator::Stop> HFocusNavigator::Members() const {
  std::vector<Stop> members;
  Collect(nullptr, &members);
  return members;
}

// While a modal group takes part, every stop is a modal group's.
bool HFocusNavigator::UnderModal(const Corvel::SceneObject* object) const {
  const std::vector<Stop> stops = Members();
  if (stops.empty() || !stops.front().group->modal) return false;
  return std::none_of(stops.begin(), stops.end(), [&](const Stop& stop) { return stop.object == object; });
}

void HFocusNavigator::Focus(HFocusGroup* group, Corvel::SceneObject* stop) {
  HFocusGroup* left = _group.Get();
  if (left && left != group && _focused) left->OnBlurred(_focused.Get());
  _focused = stop;
  _group = group;
  _shown = stop != nullptr;
  if (group) group->lastFocused = stop;
  Corvel::EventSystem* events = Corvel::EventSystem::Current();
  if (events && stop) {
    // A selectable takes the event system's selection as a press would; a
    // stop of another kind leaves whatever was selected, a field that was
    // being typed into included.
    if (stop->GetComponent<Corvel::Selectable>()) {
      if (events->CurrentSelectedObject() != stop) events->SetSelectedGameObject(stop);
      // What is typed next replaces the field's text, as a pupil expects
      // of a field reached by Tab.
      if (auto* field = stop->GetComponent<Corvel::InputField>(); field && field->IsFocused()) field->SelectAll();
    } else if (TypingIntoAField()) {
      events->SetSelectedGameObject(nullptr);
    }
    _selectionSeen = events->CurrentSelectedObject();
  }
  if (group && stop) group->OnFocused(stop);
}

void HFocusNavigator::Step(int direction) {
  const std::vector<Stop> stops = Stops();
  if (stops.empty()) {
    _shown = false;
    return;
  }
  const int count = static_cast<int>(stops.size());
  const int at = StopIndex(stops, _focused.Get());
  const int next = at < 0 ? (direction > 0 ? 0 : count - 1) : ((at + direction) % count + count) % count;
  Focus(stops[static_cast<std::size_t>(next)].group, stops[static_cast<std::size_t>(next)].object);
}

void HFocusNavigator::LateUpdate() {
  if (PointerPressed()) _shown = false;
  const bool tabSpent = TakeOverMovedSelection();
  HandleKeys(_typingSeen, tabSpent);
  if (_shown) Follow();
  DrawRing();
  _typingSeen = TypingIntoAField();
  Corvel::EventSystem* events = Corvel::EventSystem::Current();
  _selectionSeen = events ? events->CurrentSelectedObject() : nullptr;
}

// A panel that moves its own selection on its keys (a form's Tab) has
// done so in its Update: the focus goes where it went, and that Tab is
// spent. A selection made otherwise (a press) is where the next Tab starts.
bool HFocusNavigator::TakeOverMovedSelection() {
  Corvel::EventSystem* events = Corvel::EventSystem::Current();
  Corvel::SceneObject* selected = events ? events->CurrentSelectedObject() : nullptr;
  if (!selected || selected == _selectionSeen.Get() || selected == _focused.Get()) return false;
  for (const Stop& stop : Members()) {
    if (stop.object != selected) continue;
    _focused = selected;
    _group = stop.group;
    if (!Input::GetKeyDown(KeyCode::Tab)) return false;
    _shown = true;
    stop.group->lastFocused = selected;
    stop.group->OnFocused(selected);
    return true;
  }
  return false;
}

void HFocusNavigator::HandleKeys(bool typing, bool tabSpent) {
  if (Input::GetKeyDown(KeyCode::Tab)) {
    if (!tabSpent) Step(Held(KeyCode::LeftShift, KeyCode::RightShift) ? -1 : 1);
    return;
  }
  HFocusGroup* group = _group.Get();
  Corvel::SceneObject* focused = _focused.Get();
  // A panel with keys of its own answers Enter itself.
  if (typing || !focused || !group || group->ownKeys || !_shown) return;
  const bool control = Held(KeyCode::LeftControl, KeyCode::RightControl);
  const bool enter = Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter);
  if ((enter && !control) || Input::GetKeyDown(KeyCode::Space)) {
    group->Activate(focused);
    return;
  }
  struct KeyMeaning {
    KeyCode key;
    eFocusKey meaning;
  };
  static constexpr KeyMeaning kKeys[] = {{KeyCode::UpArrow, eFocusKey::Up},
                                         {KeyCode::DownArrow, eFocusKey::Down},
                                         {KeyCode::LeftArrow, eFocusKey::Left},
                                         {KeyCode::RightArrow, eFocusKey::Right},
                                         {KeyCode::Delete, eFocusKey::Delete},
                                         {KeyCode::Backspace, eFocusKey::Delete}};
  for (const KeyMeaning& k : kKeys) {
    if (!Input::GetKeyDown(k.key)) continue;
    Corvel::SceneObject* next = group->OnKey(focused, k.meaning);
    if (next != focused) {
      if (next) Focus(group, next);
      else _shown = false;
    }
    return;
  }
}

// The focused stop has gone (a popup closed, a block was removed) or a
// popup over it opened: the focus goes to the first stop that takes part.
void HFocusNavigator::Follow() {
  if (FocusStands()) return;
  const std::vector<Stop> members = Members();
  const int at = StopIndex(members, _focused.Get());
  if (at >= 0) {
    _group = members[static_cast<std::size_t>(at)].group;
    return;
  }
  const std::vector<Stop> stops = Stops();
  if (stops.empty()) {
    _shown = false;
    return;
  }
  Focus(stops.front().group, stops.front().object);
}

void HFocusNavigator::DrawRing() {
  Corvel::SceneObject* focused = _focused.Get();
  auto* rect = focused ? dynamic_cast<Corvel::RectTransform*>(focused->GetTransform()) : nullptr;
  if (!_shown || !rect || !focused->ActiveInHierarchy()) {
    if (_ring.Shown()) _ring.Hide();
    return;
  }
  _ring.Show(rect->WorldRect());
}

bool HFocusNavigator::TypingIntoAField() {
  Corvel::EventSystem* events = Corvel::EventSystem::Current();
  Corvel::SceneObject* selected = events ? events->CurrentSelectedObject() : nullptr;
  auto* field = selected ? selected->GetComponent<Corvel::InputField>() : nullptr;
  return field && field->IsFocused();
}

} // namespace Halvorn
