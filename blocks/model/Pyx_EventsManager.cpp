/*
 * Passes parameterless events from the code that raises them to the listeners, through one shared
 * hub. The static calls reach it through Instance, which returns the hub registered by Awake or
 * searches the current world. Only StartListening creates an event's entry; the other calls look
 * it up and do nothing when it is absent.
 */
#include "blocks/model/Pyx_EventsManager.h"

#include "engine/core/World.h"

Pyx_EventsManager* Pyx_EventsManager::Instance() {
  if (!instance && Corvel::World::HasCurrent()) {
    Pyx_EventsManager* found = Corvel::World::Current().FindObjectOfType<Pyx_EventsManager>();
    if (found) {
      // The search may find a hub whose Awake has not run yet, so it is initialised before it is
      // handed out.
      found->Init();
      instance = found;
    }
  }
  return instance.Get();
}

void Pyx_EventsManager::Awake() {
  instance = this;
  Init();
}

void Pyx_EventsManager::Init() {
  // Awake calls Init again on a hub that Instance found earlier; without this guard the clear
  // would drop listeners added in between.
  if (_initialised) return;
  eventDictionary.clear();
  _initialised = true;
}

void Pyx_EventsManager::StartListening(PyxEtenvTypes eventName, Listener listener) {
  Pyx_EventsManager* hub = Instance();
  if (!hub) return;
  hub->eventDictionary[eventName].AddListener(std::move(listener));
}

void Pyx_EventsManager::StopListening(PyxEtenvTypes eventName, const Listener& listener) {
  Pyx_EventsManager* hub = Instance();
  if (!hub) return;
  auto it = hub->eventDictionary.find(eventName);
  if (it != hub->eventDictionary.end()) it->second.RemoveListener(listener);
}

void Pyx_EventsManager::TriggerEvent(PyxEtenvTypes eventName) {
  Pyx_EventsManager* hub = Instance();
  if (!hub) return;
  auto it = hub->eventDictionary.find(eventName);
  if (it != hub->eventDictionary.end()) it->second.Invoke();
}

std::size_t Pyx_EventsManager::ListenerCount(PyxEtenvTypes eventName) const {
  auto it = eventDictionary.find(eventName);
  return it == eventDictionary.end() ? 0 : it->second.ListenerCount();
}
