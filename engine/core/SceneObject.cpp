/*
 * Builds and edits the tree of scene objects and turns changes of active state into behaviour
 * hooks. Ownership sits in one list at a time: the parent's children, or the world's roots when
 * there is no parent. Edits to the tree or the component lists end in HierarchyChanged, since the
 * world reuses its update order until the hierarchy version moves. SetActive and SetParent compare
 * the effective active state before and after the change, and run PropagateActivation only when it
 * differs.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <cassert>

#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace Corvel {

SceneObject::SceneObject(World& world, std::string name) : _world(&world), _name(std::move(name)) {
  // The transform goes in before any other component, which keeps it at the front of the list, the
  // slot ReplaceTransform overwrites.
  auto transform = std::make_unique<Transform>();
  transform->_owner = this;
  _transform = transform.get();
  _components.push_back(std::move(transform));
}

SceneObject::~SceneObject() = default;

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
  World& world = parent ? parent->GetWorld() : World::Current();
  std::unique_ptr<SceneObject> object(new SceneObject(world, std::move(name)));
  SceneObject* raw = object.get();
  if (parent) {
    raw->_parent = parent;
    parent->_children.push_back(std::move(object));
  } else {
    world._roots.push_back(std::move(object));
  }
  world.HierarchyChanged();
  return raw;
}

// One inactive ancestor is enough to make the object inactive, whatever its own flag says.
bool SceneObject::ActiveInHierarchy() const {
  for (const SceneObject* o = this; o; o = o->_parent) {
    if (!o->_activeSelf) return false;
  }
  return !IsTornDown();
}

void SceneObject::SetActive(bool active) {
  if (_activeSelf == active || IsTornDown()) return;
  // Under an inactive parent the flag changes but the effective state stays false on both sides,
  // so no hook runs until that parent is activated.
  bool wasActive = ActiveInHierarchy();
  _activeSelf = active;
  if (wasActive != ActiveInHierarchy()) PropagateActivation(ActiveInHierarchy());
}

// Depth first in child order: this object's behaviours, then each child that
// is itself active. Hooks may change the hierarchy, so the walk re-checks the
// state before every call and walks snapshots.
void SceneObject::PropagateActivation(bool active) {
  for (Behaviour* b : World::BehavioursOf(*this)) {
    if (b->IsTornDown() || ActiveInHierarchy() != active) continue;
    if (active) {
      b->RunAwake();
      b->RunEnable();
    } else {
      b->RunDeactivate();
    }
  }
  // Weak references, because a hook run for one child may tear down or move a later sibling; such
  // a child then reads as empty or has another parent, and is skipped.
  std::vector<Ref<SceneObject>> children;
  children.reserve(_children.size());
  for (auto& child : _children) children.emplace_back(child.get());
  for (auto& ref : children) {
    SceneObject* child = ref.Get();
    // A child hidden by a disabled hook above it is still owed its own
    // disabled hooks, or it would never be enabled again.
    if (child && child->_parent == this && (child->_activeSelf || !active)) child->PropagateActivation(active);
  }
}

SceneObject* SceneObject::Root() {
  SceneObject* o = this;
  while (o->_parent) o = o->_parent;
  return o;
}

void SceneObject::SetParent(SceneObject* parent, KeepWorld keep) {
  if (parent == _parent || IsTornDown()) return;
  // A cycle would make the parent walks here endless, so the whole subtree is refused as a parent.
  if (parent && (parent == this || parent->IsDescendantOf(this))) {
    Log::Error("SceneObject.SetParent: '{0}' cannot become a child of its own subtree.", _name);
    return;
  }
  if (parent && &parent->GetWorld() != _world) {
    Log::Error("SceneObject.SetParent: '{0}' and its new parent belong to different worlds.", _name);
    return;
  }
  // World values are read before the move, because they are composed from the parent chain that is
  // about to change.
  Vector3 position = _transform->Position();
  Quaternion rotation = _transform->Rotation();
  Vector3 scale = _transform->LossyScale();
  bool wasActive = ActiveInHierarchy();

  // Detach finds the sibling list through _parent, so it has to run before _parent is reassigned.
  std::unique_ptr<SceneObject> self = _world->Detach(*this);
  _parent = parent;
  if (parent) parent->_children.push_back(std::move(self));
  else _world->_roots.push_back(std::move(self));
  _world->HierarchyChanged();

  // The setters convert through the new parent, already in place here. Scale is divided per axis:
  // world scale 6 under a parent of scale 2 gives local 3, and an axis where the parent scale is 0
  // keeps the world value.
  if (keep == KeepWorld::Yes) {
    _transform->SetPosition(position);
    _transform->SetRotation(rotation);
    Vector3 parentScale = parent ? parent->GetTransform()->LossyScale() : Vector3::One();
    auto div = [](float a, float b) { return b == 0.0f ? a : a / b; };
    _transform->SetLocalScale({div(scale.x, parentScale.x), div(scale.y, parentScale.y), div(scale.z, parentScale.z)});
  }
  _transform->OnParentChanged();
  // Hooks come last, so they see the final parent and placement.
  if (wasActive != ActiveInHierarchy()) PropagateActivation(ActiveInHierarchy());
}

SceneObject* SceneObject::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) return nullptr;
  return _children[static_cast<std::size_t>(index)].get();
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
  for (const auto& child : _children) {
    if (!child->IsTornDown() && child->_name == name) return child.get();
  }
  return nullptr;
}

// Consumes one name per pass: "a/b" looks up "a", then "b" below it. A missing name ends the loop
// with null, and an empty path returns this object itself.
SceneObject* SceneObject::FindPath(std::string_view path) const {
  const SceneObject* current = this;
  while (current && !path.empty()) {
    std::size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    current = current->FindChild(part);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<SceneObject*>(current);
}

// Tests a child's name, then its whole subtree, before the next sibling, so a deep match under the
// first child wins over a direct second child.
SceneObject* SceneObject::FindInDescendants(std::string_view name) const {
  for (const auto& child : _children) {
    if (child->IsTornDown()) continue;
    if (child->_name == name) return child.get();
    if (SceneObject* hit = child->FindInDescendants(name)) return hit;
  }
  return nullptr;
}

// Gives -1 when the object is in no list, as after teardown has detached it.
int SceneObject::GetSiblingIndex() const {
  const auto& siblings = _parent ? _parent->_children : _world->_roots;
  for (std::size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) return static_cast<int>(i);
  }
  return -1;
}

void SceneObject::SetSiblingIndex(int index) {
  auto& siblings = _parent ? _parent->_children : _world->_roots;
  int current = GetSiblingIndex();
  if (current < 0) return;
  int last = static_cast<int>(siblings.size()) - 1;
  index = std::clamp(index, 0, last);
  if (index == current) return;
  auto from = siblings.begin() + current;
  auto to = siblings.begin() + index;
  // Rotating shifts only the objects between both places and keeps their order. In A B C D, moving
  // D to 1 gives A D B C; moving A to 2 gives B C A D.
  if (index < current) std::rotate(to, from, from + 1);
  else std::rotate(from, from + 1, to + 1);
  _world->HierarchyChanged();
}

bool SceneObject::IsDescendantOf(const SceneObject* ancestor) const {
  for (const SceneObject* o = _parent; o; o = o->_parent) {
    if (o == ancestor) return true;
  }
  return false;
}

Component* SceneObject::AddComponent(std::unique_ptr<Component> component) {
  assert(component && "AddComponent needs a component");
  assert(!dynamic_cast<Transform*>(component.get()) && "A transform replaces the object's transform");
  component->_owner = this;
  Component* raw = component.get();
  _components.push_back(std::move(component));
  _world->HierarchyChanged();
  // On an inactive object the hooks wait for PropagateActivation. The owner and list entry are set
  // first, so Awake can already look up its sibling components.
  if (auto* b = dynamic_cast<Behaviour*>(raw); b && ActiveInHierarchy()) {
    b->RunAwake();
    b->RunEnable();
  }
  return raw;
}

// A UI object swaps its plain transform for a rectangle; the placement moves over.
void SceneObject::ReplaceTransform(std::unique_ptr<Transform> transform) {
  Transform* old = _transform;
  transform->_owner = this;
  transform->_localPosition = old->_localPosition;
  transform->_localRotation = old->_localRotation;
  transform->_localScale = old->_localScale;
  _transform = transform.get();
  // This assignment frees the old transform, so its placement must be copied before it.
  _components.front() = std::move(transform);
  _world->HierarchyChanged();
}

} // namespace Corvel
