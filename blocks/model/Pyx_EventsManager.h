#pragma once
// The block engine's event hub: parameterless listeners per event, invoked
// in the order they were added. Listeners are delegates (method plus
// target), so a component can remove exactly what it added. Without a hub
// in the scene, listening and raising do nothing.
#include <map>

#include "blocks/model/PyxEtenvTypes.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"

class Pyx_EventsManager : public Corvel::Behaviour {
public:
  using Listener = Corvel::Delegate<>;

  // The hub; found in the scene and initialised when none is set yet. May
  // be null.
  static Pyx_EventsManager* Instance();

  static void StartListening(PyxEtenvTypes eventName, Listener listener);
  static void StopListening(PyxEtenvTypes eventName, const Listener& listener);
  static void TriggerEvent(PyxEtenvTypes eventName);

  // Listeners currently on an event, for whoever needs to look.
  std::size_t ListenerCount(PyxEtenvTypes eventName) const;

protected:
  void Awake() override;

private:
  void Init();

  static inline Corvel::Ref<Pyx_EventsManager> instance;
  std::map<PyxEtenvTypes, Corvel::Event<>> eventDictionary;
  bool _initialised = false;
};
