#pragma once
// Keeps one instance of T alive across engine scene loads. Instance finds the
// live one or makes a scene object named after T for it; every T that wakes
// up later, say a copy placed in the next scene, destroys its own object so
// the first instance and its state stay. A T that overrides Awake calls
// PersistentSingleton<T>::Awake first and returns when IsDuplicate().
//
//   class NetworkManager : public PersistentSingleton<NetworkManager> { … };
#include <mutex>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/reflection/Demangle.h"

template <class T>
class PersistentSingleton : public Corvel::Behaviour {
public:
  static T* Instance() {
    if (T* live = instance.Get()) return live;
    std::lock_guard lock(sync);
    if (!instance) {
      Corvel::SceneObject* holder = Corvel::SceneObject::Create(Corvel::ShortTypeName(typeid(T)));
      T* made = holder->AddComponent<T>();  // its Awake takes the place
      if (!instance) Adopt(made);
    }
    return instance.Get();
  }
  static bool HasInstance() { return static_cast<bool>(instance); }

protected:
  void Awake() override {
    T* self = static_cast<T*>(this);
    if (!instance) {
      Adopt(self);
    } else if (instance.Get() != self) {
      _duplicate = true;
      Corvel::Destroy(Owner());
    }
  }
  bool IsDuplicate() const { return _duplicate; }

private:
  static void Adopt(T* self) {
    instance = self;
    Corvel::World::Current().MarkPersistent(self->Owner());
  }

  // A weak handle: a world torn down (a test's) leaves it empty.
  static inline Corvel::Ref<T> instance;
  static inline std::recursive_mutex sync;
  bool _duplicate = false;
};
