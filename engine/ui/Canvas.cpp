/*
 * Keeps root canvases fitted to the screen and puts a world's canvases in drawing order. Enabled
 * canvases enter a shared registry in OnEnable and leave it in OnDisable; SortedUnits filters that
 * registry by world. Whether a canvas is a root is not stored but found by walking up its parents
 * on each query, so moving an object or disabling a canvas above it takes effect at once.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace Corvel {

namespace {

// Enabled canvases of every world; entries of torn-down worlds read empty.
std::vector<Ref<Canvas>>& Registry() {
  static std::vector<Ref<Canvas>> canvases;
  return canvases;
}

// Sibling indices from the topmost ancestor down to the object. Compared lexicographically they
// give hierarchy order, with a parent before its children: {0, 2} < {0, 2, 1} < {1}.
std::vector<int> HierarchyPath(const SceneObject* object) {
  std::vector<int> path;
  for (; object; object = object->Parent()) path.push_back(object->GetSiblingIndex());
  std::reverse(path.begin(), path.end());
  return path;
}

Canvas* EnabledCanvasOn(const SceneObject& object) {
  if (auto* rect = AsRectTransform(object.GetTransform())) return rect->Parts().canvas;
  Canvas* canvas = object.GetComponent<Canvas>();
  return canvas && canvas->IsActiveAndEnabled() ? canvas : nullptr;
}

// The nearest enabled canvas strictly above this one; disabled ones are looked through. The canvas
// must have an owner.
Canvas* ParentCanvas(const Canvas& canvas) {
  for (SceneObject* o = canvas.Owner()->Parent(); o; o = o->Parent()) {
    if (Canvas* found = EnabledCanvasOn(*o)) return found;
  }
  return nullptr;
}

} // namespace

void Canvas::SetOverrideSorting(bool value) { _overrideSorting = value; }

void Canvas::SetScaleFactor(float factor) {
  // RefreshScreenRect divides by the scale, so zero, negative and NaN factors become 1.
  _scaleFactor = factor > 0.0f ? factor : 1.0f;
  RefreshScreenRect();
}

bool Canvas::IsRootCanvas() const { return Owner() && !ParentCanvas(*this); }

Canvas* Canvas::RootCanvas() {
  Canvas* canvas = this;
  while (Canvas* parent = ParentCanvas(*canvas)) canvas = parent;
  return canvas;
}

bool Canvas::IsSortingUnit() const { return _overrideSorting || IsRootCanvas(); }

int Canvas::EffectiveSortingOrder() const {
  // A nested canvas that is no unit takes the order of the nearest unit above: its own 9 under a
  // parent's 2 counts as 2.
  if (IsSortingUnit()) return _sortingOrder;
  Canvas* parent = ParentCanvas(*this);
  return parent ? parent->EffectiveSortingOrder() : _sortingOrder;
}

float Canvas::CurrentScale() const {
  const auto* scaler = GetComponent<CanvasScaler>();
  if (scaler && scaler->IsActiveAndEnabled()) return scaler->ScaleFor(Screen::Size());
  return _scaleFactor;
}

void Canvas::RefreshScreenRect() {
  RectTransform* rect = GetRectTransform();
  if (!rect || !IsActiveAndEnabled() || !IsRootCanvas()) return;
  Vector2 screen = Screen::Size();
  float scale = CurrentScale();
  // At 1280 x 720 and scale 2/3 the size is 1920 x 1080 units, centred at (640, 360). With the
  // pivot in the middle, that covers the screen exactly.
  Vector2 size = screen / scale;
  Vector3 center{screen.x * 0.5f, screen.y * 0.5f, 0.0f};
  Vector3 scale3{scale, scale, 1.0f};
  // This runs every frame, so each setter is called only when its value differs.
  if (rect->LocalScale() != scale3) rect->SetLocalScale(scale3);
  if (rect->LocalRotation() != Quaternion::Identity()) rect->SetLocalRotation(Quaternion::Identity());
  if (rect->Pivot() != Vector2{0.5f, 0.5f}) rect->SetPivot({0.5f, 0.5f});
  if (rect->SizeDelta() != size) rect->SetSizeDelta(size);
  if (rect->LocalPosition() != center) rect->SetLocalPosition(center);
}

std::vector<Canvas*> Canvas::SortedUnits(World& world) {
  std::vector<Canvas*> units;
  std::erase_if(Registry(), [](const Ref<Canvas>& ref) { return !ref; });
  for (const Ref<Canvas>& ref : Registry()) {
    Canvas* canvas = ref.Get();
    if (!canvas || !canvas->Owner()) continue;
    if (&canvas->Owner()->GetWorld() != &world || !canvas->IsActiveAndEnabled()) continue;
    canvas->RefreshScreenRect();
    if (canvas->IsSortingUnit()) units.push_back(canvas);
  }
  if (units.size() < 2) return units;
  // Paths are built once per canvas here, not again in every comparison.
  std::vector<std::pair<std::vector<int>, Canvas*>> keyed;
  for (Canvas* canvas : units) keyed.emplace_back(HierarchyPath(canvas->Owner()), canvas);
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
    int orderA = a.second->EffectiveSortingOrder();
    int orderB = b.second->EffectiveSortingOrder();
    return orderA != orderB ? orderA < orderB : a.first < b.first;
  });
  for (std::size_t i = 0; i < keyed.size(); ++i) units[i] = keyed[i].second;
  return units;
}

void Canvas::OnEnable() {
  UiBehaviour::OnEnable();
  Registry().emplace_back(this);
  RefreshScreenRect();
}

void Canvas::OnDisable() {
  UiBehaviour::OnDisable();
  // Drops this canvas along with any references that have gone empty.
  std::erase_if(Registry(), [this](const Ref<Canvas>& ref) { return !ref || ref.Get() == this; });
}

void Canvas::Update() { RefreshScreenRect(); }

void Canvas::LateUpdate() { LayoutRebuilder::RebuildDirty(); }

} // namespace Corvel
