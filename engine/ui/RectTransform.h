#pragma once
// A UI object's rectangle: anchors in the parent's rectangle (min and max, as
// fractions of it), a pivot (a fraction of the own rectangle), the pivot's
// offset from the anchors (anchored position) and the size beyond the span of
// the anchors (size delta). The transform's local position is kept in step,
// eagerly: when a rectangle changes, its children follow before the call
// returns, so world positions read through Transform are always current.
// Under a screen-space canvas world positions are screen pixels.
//
// What each change keeps, as UI toolkits do: a new pivot keeps the anchored
// position (the rectangle moves around the pivot); a new size keeps the pivot
// in place; new anchors keep anchored position and size delta; moving the
// transform itself (local or world position, a new parent) keeps that
// position and re-derives the anchored position. A parent without a rectangle
// counts as an empty rectangle at its origin.
#include <array>
#include <cstdint>
#include <string>
#include <typeinfo>

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UiParts.h"

namespace Corvel {

class SceneObject;

enum class RectAxis : std::int32_t { Horizontal = 0, Vertical = 1 };
enum class RectEdge : std::int32_t { Left = 0, Right = 1, Top = 2, Bottom = 3 };

class RectTransform final : public Transform {
public:
  RectTransform() = default;
  // A new UI object with a rectangle, under `parent`.
  static RectTransform* Create(std::string name, SceneObject* parent = nullptr);

  Vector2 AnchorMin() const { return _anchorMin; }
  void SetAnchorMin(Vector2 anchor);
  Vector2 AnchorMax() const { return _anchorMax; }
  void SetAnchorMax(Vector2 anchor);
  void SetAnchors(Vector2 min, Vector2 max);
  Vector2 Pivot() const { return _pivot; }
  void SetPivot(Vector2 pivot);
  Vector2 AnchoredPosition() const { return _anchoredPosition; }
  void SetAnchoredPosition(Vector2 position);
  Vector2 SizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vector2 sizeDelta);
  // All four at once, with one update of the children (layout groups).
  void SetPlacement(Vector2 anchorMin, Vector2 anchorMax, Vector2 anchoredPosition, Vector2 sizeDelta);
  // The corners relative to their anchors: bottom-left and top-right.
  Vector2 OffsetMin() const;
  void SetOffsetMin(Vector2 offset);
  Vector2 OffsetMax() const;
  void SetOffsetMax(Vector2 offset);

  // The rectangle in its own coordinates, where the pivot is the origin.
  Rect GetRect() const;
  Vector2 Size() const;
  // Makes the rectangle `size` long along `axis`, whatever its anchors span.
  void SetSizeWithCurrentAnchors(RectAxis axis, float size);
  // Anchors the rectangle to one edge of the parent, `inset` away from it.
  void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);

  // Bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> WorldCorners() const;
  // The screen-aligned bounds of the world corners.
  Rect WorldRect() const;
  Vector2 ScreenToLocalPoint(Vector2 screenPoint) const;
  bool ContainsScreenPoint(Vector2 screenPoint) const;

  void SetLocalPosition(Vector3 position) override;

  // Re-reads the parent's rectangle (after a change the rectangle could not
  // see, such as the transform being swapped in).
  void ForceUpdateRectTransforms();

  const UiParts& Parts() const;
  void InvalidateParts() { _partsValid = false; }

  // Counts every change of any rectangle's size or pivot (UI runs on the main
  // thread). A per-frame layout whose last pass changed nothing can skip the
  // next one while this count and the world's hierarchy stay as they were.
  static std::uint64_t ReshapeCount() { return _reshapeCount; }

protected:
  void OnParentChanged() override;

private:
  void EnsureApplied() const;
  void Apply();
  Rect ParentRect() const;
  Vector2 AnchorReference(const Rect& parent) const;
  void ChildrenFollow();
  void NotifySizeChanged();
  void RebuildParts() const;

  Vector2 _anchorMin{0.5f, 0.5f};
  Vector2 _anchorMax{0.5f, 0.5f};
  Vector2 _pivot{0.5f, 0.5f};
  Vector2 _anchoredPosition = Vector2::Zero();
  Vector2 _sizeDelta{100.0f, 100.0f};
  // The size and pivot as last applied; children depend on both.
  Vector2 _size{100.0f, 100.0f};
  Vector2 _appliedPivot{0.5f, 0.5f};
  bool _applied = false;
  mutable UiParts _parts;
  mutable bool _partsValid = false;
  static inline std::uint64_t _reshapeCount = 0;
};

// The rectangle behind a transform, or null for a plain one. RectTransform is
// final, so comparing the exact type is enough, and much cheaper than a
// dynamic_cast on the walks over whole canvases.
inline RectTransform* AsRectTransform(Transform* transform) {
  return transform && typeid(*transform) == typeid(RectTransform) ? static_cast<RectTransform*>(transform) : nullptr;
}
inline const RectTransform* AsRectTransform(const Transform* transform) {
  return transform && typeid(*transform) == typeid(RectTransform) ? static_cast<const RectTransform*>(transform)
                                                                   : nullptr;
}

} // namespace Corvel
