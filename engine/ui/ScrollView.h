#pragma once
// A scroll view: a content rectangle panned inside a viewport (the viewport
// clips it with a RectMask). A left-button drag pans it along the enabled
// axes; on release it keeps moving with the drag's velocity, slowing by the
// deceleration rate (the share of speed left after one second). The wheel
// scrolls by scrollSensitivity canvas units per notch. How the content may
// leave the viewport's bounds: Unrestricted, Elastic (it may be pulled past
// them and springs back, with elasticity the spring's time in seconds; the
// default) or Clamped (it stops at them). Moving runs on unscaled time, so a
// paused game still scrolls.
//
// OnBeginDrag, OnDrag and OnEndDrag are virtual: a subclass may rewrite the
// event (another button, another position) and call the base, or ignore it,
// as the coding canvas does to pan only with two fingers. A disabled scroll
// view takes no events and does not move.
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBehaviour.h"

namespace Corvel {

class RectTransform;

enum class ScrollMovementType : std::int32_t { Unrestricted = 0, Elastic = 1, Clamped = 2 };

class ScrollView : public UiBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
  static constexpr float kDefaultScrollSensitivity = 40.0f;

  // The normalized position after every move.
  Event<Vector2> onValueChanged;

  RectTransform* Content() const { return _content.Get(); }
  void SetContent(RectTransform* content) { _content.Reset(content); }
  // The viewport; its own rectangle when none is set.
  RectTransform* Viewport() const { return _viewport.Get(); }
  void SetViewport(RectTransform* viewport) { _viewport.Reset(viewport); }
  bool Horizontal() const { return _horizontal; }
  void SetHorizontal(bool value) { _horizontal = value; }
  bool Vertical() const { return _vertical; }
  void SetVertical(bool value) { _vertical = value; }
  ScrollMovementType MovementType() const { return _movementType; }
  void SetMovementType(ScrollMovementType type) { _movementType = type; }
  float Elasticity() const { return _elasticity; }
  void SetElasticity(float seconds) { _elasticity = seconds; }
  bool Inertia() const { return _inertia; }
  void SetInertia(bool value) { _inertia = value; }
  float DecelerationRate() const { return _decelerationRate; }
  void SetDecelerationRate(float rate) { _decelerationRate = rate; }
  float ScrollSensitivity() const { return _scrollSensitivity; }
  void SetScrollSensitivity(float sensitivity) { _scrollSensitivity = sensitivity; }

  Vector2 Velocity() const { return _velocity; }
  void SetVelocity(Vector2 velocity) { _velocity = velocity; }
  bool IsDragging() const { return _dragging; }
  void StopMovement() { _velocity = Vector2::Zero(); }
  // 0 shows the content's left or bottom edge, 1 its right or top edge.
  Vector2 NormalizedPosition();
  void SetNormalizedPosition(Vector2 position);

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnScroll(PointerEventData& eventData) override;

  void OnDisable() override;
  void LateUpdate() override;

private:
  struct Bounds {
    Vector2 min;
    Vector2 max;
    Vector2 Size() const { return max - min; }
  };
  RectTransform* ViewRect() const;
  bool CanMove() const;
  void UpdateBounds();
  Vector2 CalculateOffset(Vector2 delta) const;
  Vector2 ContentPosition() const;
  void SetContentAnchoredPosition(Vector2 position);
  bool LocalCursor(const PointerEventData& eventData, Vector2& local) const;
  void Settle(float dt);
  static float RubberDelta(float overStretching, float viewSize);

  Ref<RectTransform> _content;
  Ref<RectTransform> _viewport;
  bool _horizontal = true;
  bool _vertical = true;
  ScrollMovementType _movementType = ScrollMovementType::Elastic;
  float _elasticity = 0.1f;
  bool _inertia = true;
  float _decelerationRate = 0.135f;
  float _scrollSensitivity = kDefaultScrollSensitivity;

  Vector2 _velocity = Vector2::Zero();
  bool _dragging = false;
  bool _scrolling = false;
  Vector2 _pointerStartLocal = Vector2::Zero();
  Vector2 _contentStart = Vector2::Zero();
  Vector2 _previousPosition = Vector2::Zero();
  Bounds _viewBounds;
  Bounds _contentBounds;
};

} // namespace Corvel
