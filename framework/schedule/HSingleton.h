#pragma once
// Base of the framework's scene singletons (the window manager, the head-up
// display manager): Instance finds the one object of type T in the scene, or
// creates a scene object for it that survives engine scene loads. While the
// application quits, Instance is null, so shutdown creates no new objects.
//
//   class HWindowManager : public HSingleton<HWindowManager> { … };
//   if (auto* windows = HSingleton<HWindowManager>::Instance()) windows->…;
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/reflection/Demangle.h"
#include "framework/schedule/HLogger.h"

namespace Halvorn {

// "Halvorn::HWindowManager" reads "Halvorn.HWindowManager", the name of the
// scene object a created singleton lives on.
std::string HSingletonObjectName(const std::type_info& type);

template <class T>
class HSingleton : public Corvel::Behaviour {
public:
  static T* Instance();

protected:
  void OnApplicationQuit() override { _appIsClosing = true; }

private:
  static T* FindOrCreate();

  // A weak handle: a world torn down (a test's, an engine scene's) leaves it
  // empty and the next Instance looks again.
  static inline Corvel::Ref<T> _instance;
  // Recursive, because T's Awake runs inside the creation and may ask for
  // Instance itself.
  static inline std::recursive_mutex _syncobj;
  static inline bool _appIsClosing = false;
};

// ----- templates

template <class T>
T* HSingleton<T>::Instance() {
  if (_appIsClosing) {
    // The flag belongs to the run that quit; a new world is a new run.
    if (!Corvel::World::HasCurrent() || Corvel::World::Current().IsQuitting()) return nullptr;
    _appIsClosing = false;
  }
  std::lock_guard lock(_syncobj);
  if (!_instance) _instance = FindOrCreate();
  return _instance.Get();
}

template <class T>
T* HSingleton<T>::FindOrCreate() {
  Corvel::World& world = Corvel::World::Current();
  std::vector<T*> found = world.FindObjectsOfType<T>();
  if (!found.empty()) {
    if (found.size() > 1) {
      HLogger::WriteError("There is more than one {0} in the scene.", Corvel::ShortTypeName(typeid(T)));
    }
    return found.front();
  }
  const std::string name = HSingletonObjectName(typeid(T));
  Corvel::SceneObject* holder = world.Find(name);
  if (!holder) holder = Corvel::SceneObject::Create(name);
  world.MarkPersistent(holder);
  return holder->AddComponent<T>();
}

} // namespace Halvorn
