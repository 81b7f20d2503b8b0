#pragma once
// What every UI event carries: the event system that sent it, and whether a
// handler has used it up.
namespace Corvel {

class EventSystem;
class SceneObject;

class BaseEventData {
public:
  explicit BaseEventData(EventSystem* system = nullptr) : eventSystem(system) {}
  virtual ~BaseEventData() = default;

  void Use() { used = true; }
  void Reset() { used = false; }
  // The event system's current selection, or null.
  SceneObject* SelectedObject() const;

  EventSystem* eventSystem = nullptr;
  bool used = false;
};

} // namespace Corvel
