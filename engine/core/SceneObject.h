#pragma once
// A scene object: a name, an own active flag, a layer, one Transform (always
// its first component), further components in order, and ordered children.
// The world owns root objects; each object owns its components and children.
// Code never deletes one: it calls Destroy, which takes effect at the end of
// the frame, or DestroyImmediate.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace Corvel {

class World;

enum class IncludeInactive : bool { No = false, Yes = true };

class SceneObject final : public EngineObject {
public:
  // Creates an active object under `parent` (a root of the current world when
  // none). Components added later run their hooks as the object is active.
  static SceneObject* Create(std::string name, SceneObject* parent = nullptr);
  ~SceneObject() override;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  int Layer() const { return _layer; }
  void SetLayer(int layer) { _layer = layer; }
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }

  bool ActiveSelf() const { return _activeSelf; }
  bool ActiveInHierarchy() const;
  // Runs OnEnable (and Awake the first time) or OnDisable on the whole
  // subtree, depth first in child order, before it returns.
  void SetActive(bool active);

  Transform* GetTransform() const { return _transform; }
  World& GetWorld() const { return *_world; }

  // ----- hierarchy
  SceneObject* Parent() const { return _parent; }
  SceneObject* Root();
  void SetParent(SceneObject* parent, KeepWorld keep = KeepWorld::Yes);
  const std::vector<std::unique_ptr<SceneObject>>& Children() const { return _children; }
  int ChildCount() const { return static_cast<int>(_children.size()); }
  SceneObject* GetChild(int index) const;
  SceneObject* FindChild(std::string_view name) const;
  // A path of child names separated by "/", inactive children included.
  SceneObject* FindPath(std::string_view path) const;
  // The first object of that name in the subtree (this one excluded), depth first.
  SceneObject* FindInDescendants(std::string_view name) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  bool IsDescendantOf(const SceneObject* ancestor) const;

  // ----- components
  template <class T, class... A> T* AddComponent(A&&... args);
  Component* AddComponent(std::unique_ptr<Component> component);
  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
  template <class T> T* GetComponent() const;
  template <class T> std::vector<T*> GetComponents() const;
  template <class T> T* GetComponentInChildren(IncludeInactive inactive = IncludeInactive::No) const;
  template <class T> std::vector<T*> GetComponentsInChildren(IncludeInactive inactive = IncludeInactive::No) const;
  template <class T> T* GetComponentInParent() const;

  // ----- lifetime
  bool IsDestroyRequested() const { return _destroyRequested; }
  // Survives the replacement of the engine scene (World::ReplaceScene).
  bool IsPersistent() const { return _persistent; }

private:
  friend class World;
  friend class Transform;
  friend class Component;
  friend class Behaviour;
  SceneObject(World& world, std::string name);

  void ReplaceTransform(std::unique_ptr<Transform> transform);
  void PropagateActivation(bool active);
  template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

  World* _world;
  std::string _name;
  std::string _tag;
  int _layer = 0;
  bool _activeSelf = true;
  bool _destroyRequested = false;
  bool _persistent = false;
  SceneObject* _parent = nullptr;
  Transform* _transform = nullptr;
  std::vector<std::unique_ptr<Component>> _components;
  std::vector<std::unique_ptr<SceneObject>> _children;
};

// ----- templates

template <class T, class... A>
T* SceneObject::AddComponent(A&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a component type");
  auto component = std::make_unique<T>(std::forward<A>(args)...);
  T* raw = component.get();
  if constexpr (std::is_base_of_v<Transform, T>) {
    ReplaceTransform(std::move(component));
  } else {
    AddComponent(std::unique_ptr<Component>(std::move(component)));
  }
  return raw;
}

template <class T>
T* SceneObject::GetComponent() const {
  for (const auto& c : _components) {
    if (c->IsTornDown()) continue;
    if (auto* hit = dynamic_cast<T*>(c.get())) return hit;
  }
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : _components) {
    if (c->IsTornDown()) continue;
    if (auto* hit = dynamic_cast<T*>(c.get())) out.push_back(hit);
  }
  return out;
}

template <class T>
void SceneObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
  if (!includeInactive && !ActiveInHierarchy()) return;
  for (const auto& c : _components) {
    if (c->IsTornDown()) continue;
    if (auto* hit = dynamic_cast<T*>(c.get())) {
      out.push_back(hit);
      if (firstOnly) return;
    }
  }
  for (const auto& child : _children) {
    if (child->IsTornDown()) continue;
    child->CollectInChildren(out, includeInactive, firstOnly);
    if (firstOnly && !out.empty()) return;
  }
}

template <class T>
T* SceneObject::GetComponentInChildren(IncludeInactive inactive) const {
  std::vector<T*> out;
  CollectInChildren(out, inactive == IncludeInactive::Yes, true);
  return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(IncludeInactive inactive) const {
  std::vector<T*> out;
  CollectInChildren(out, inactive == IncludeInactive::Yes, false);
  return out;
}

template <class T>
T* SceneObject::GetComponentInParent() const {
  for (const SceneObject* o = this; o; o = o->_parent) {
    if (auto* hit = o->GetComponent<T>()) return hit;
  }
  return nullptr;
}

template <class T> T* Component::GetComponent() const { return _owner->GetComponent<T>(); }
template <class T> std::vector<T*> Component::GetComponents() const { return _owner->GetComponents<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
  return _owner->GetComponentInChildren<T>(includeInactive ? IncludeInactive::Yes : IncludeInactive::No);
}
template <class T> T* Component::GetComponentInParent() const { return _owner->GetComponentInParent<T>(); }

} // namespace Corvel
