#pragma once
// A component lives on exactly one scene object, which owns it. Plain
// components have no hooks; behaviours (Behaviour.h) add the lifecycle.
#include <string>
#include <vector>

#include "engine/core/EngineObject.h"

namespace Corvel {

class SceneObject;
class Transform;

class Component : public EngineObject {
public:
  Component() = default;
  ~Component() override = default;

  SceneObject* Owner() const { return _owner; }
  Transform* GetTransform() const;
  const std::string& Name() const;

  // The registered type name (TypeRegistry), or the C++ name when unregistered.
  std::string TypeName() const;

  template <class T> T* GetComponent() const;
  template <class T> std::vector<T*> GetComponents() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> T* GetComponentInParent() const;

  bool IsDestroyRequested() const { return _destroyRequested; }

private:
  friend class SceneObject;
  friend class World;
  SceneObject* _owner = nullptr;
  bool _destroyRequested = false;
};

} // namespace Corvel
