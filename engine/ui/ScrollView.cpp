/*
 * Moves the content by writing its anchored position, driven by drag and wheel events, by a
 * per-frame glide or spring in LateUpdate, and by normalized positions set from outside.
 * UpdateBounds measures view and content in the viewport's coordinates, and CalculateOffset turns
 * those bounds into the correction a limited movement type needs. The bounds are cached and hold
 * only for the content's current position, so they must be refreshed before an offset is computed.
 * Velocity is gathered while dragging and spent by Settle after release.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPlacement.h"
#include "engine/ui/VectorAxis.h"

namespace Corvel {

namespace {


// A critically damped spring towards `target`, as game engines' SmoothDamp.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // The floor keeps the division below finite when elasticity is zero.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * dt;
  // Approximates exp(-x); it stays within 0 to 1 for x >= 0, so a long frame cannot make the
  // spring diverge.
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // True when the step reached or crossed the target from either side; the result then lands
  // exactly on it instead of oscillating.
  if ((target - current > 0.0f) == (output > target)) {
    output = target;
    velocity = dt > 0.0f ? (output - target) / dt : 0.0f;
  }
  return output;
}

} // namespace

RectTransform* ScrollView::ViewRect() const {
  RectTransform* viewport = _viewport.Get();
  return viewport ? viewport : GetRectTransform();
}

bool ScrollView::CanMove() const { return IsActiveAndEnabled() && _content && ViewRect(); }

// The content's corners in the viewport's own coordinates. Content smaller
// than the view counts as view-sized, grown around its pivot, so it rests
// where its pivot says instead of drifting.
void ScrollView::UpdateBounds() {
  RectTransform* view = ViewRect();
  RectTransform* content = _content.Get();
  if (!view || !content) return;
  Rect viewRect = view->GetRect();
  _viewBounds = {viewRect.Min(), viewRect.Max()};
  UiPlacement placement = UiPlacement::Of(*view);
  auto corners = content->WorldCorners();
  Vector2 first = placement.ToLocal({corners[0].x, corners[0].y});
  _contentBounds = {first, first};
  for (const Vector3& corner : corners) {
    Vector2 local = placement.ToLocal({corner.x, corner.y});
    _contentBounds.min = Vector2::Min(_contentBounds.min, local);
    _contentBounds.max = Vector2::Max(_contentBounds.max, local);
  }
  // Positive on an axis where the content is smaller than the view. With a view 500 wide, content
  // 300 wide and pivot x 0.5, the excess of 200 adds 100 on each side; with pivot x 0 all 200 go
  // to the right.
  Vector2 excess = _viewBounds.Size() - _contentBounds.Size();
  Vector2 pivot = content->Pivot();
  for (int axis = 0; axis < 2; ++axis) {
    if (AxisValue(excess, axis) <= 0.0f) continue;
    AxisValue(_contentBounds.min, axis) -= AxisValue(excess, axis) * AxisValue(pivot, axis);
    AxisValue(_contentBounds.max, axis) += AxisValue(excess, axis) * (1.0f - AxisValue(pivot, axis));
  }
}

// How far the content, moved by `delta`, must come back to cover the view.
Vector2 ScrollView::CalculateOffset(Vector2 delta) const {
  // The delta is relative to the position at which the bounds were last measured, so callers pass
  // the wanted position minus the current one.
  Vector2 offset = Vector2::Zero();
  if (_movementType == ScrollMovementType::Unrestricted) return offset;
  Vector2 min = _contentBounds.min + delta;
  Vector2 max = _contentBounds.max + delta;
  if (_horizontal) {
    float minOffset = _viewBounds.min.x - min.x;
    float maxOffset = _viewBounds.max.x - max.x;
    // A gap at the left edge gives a negative offset. With the view at 0 to 500 and content at 0
    // to 800, a delta of 30 leaves 30 uncovered, so the offset is -30. The 0.001 tolerance keeps
    // rounding noise from counting as a gap.
    if (minOffset < -0.001f) offset.x = minOffset;
    else if (maxOffset > 0.001f) offset.x = maxOffset;
  }
  if (_vertical) {
    float minOffset = _viewBounds.min.y - min.y;
    float maxOffset = _viewBounds.max.y - max.y;
    // The vertical axis tests the top edge first, where the horizontal axis tests the left.
    if (maxOffset > 0.001f) offset.y = maxOffset;
    else if (minOffset < -0.001f) offset.y = minOffset;
  }
  return offset;
}

// Gives the overshoot that stays visible, growing ever more slowly and staying below the view's
// size. Pulling 100 past the edge of a 500 view gives 1 - 1 / 1.11, about 0.099, so roughly 50
// units show. The sign follows the input.
float ScrollView::RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0.0f) return overStretching;
  float pull = 1.0f - 1.0f / ((std::abs(overStretching) * 0.55f / viewSize) + 1.0f);
  return pull * viewSize * (overStretching < 0.0f ? -1.0f : 1.0f);
}

Vector2 ScrollView::ContentPosition() const {
  RectTransform* content = _content.Get();
  return content ? content->AnchoredPosition() : Vector2::Zero();
}

void ScrollView::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* content = _content.Get();
  if (!content) return;
  Vector2 current = content->AnchoredPosition();
  // A locked axis keeps its current value here, so callers may compute both axes freely.
  if (!_horizontal) position.x = current.x;
  if (!_vertical) position.y = current.y;
  if (position == current) return;
  content->SetAnchoredPosition(position);
  // The cached bounds described the old position and must follow the content.
  UpdateBounds();
}

bool ScrollView::LocalCursor(const PointerEventData& eventData, Vector2& local) const {
  RectTransform* view = ViewRect();
  if (!view) return false;
  local = view->ScreenToLocalPoint(eventData.position);
  return true;
}

// ----- events

void ScrollView::OnInitializePotentialDrag(PointerEventData& eventData) {
  // A press stops a gliding view even if no drag follows.
  if (eventData.button == MouseButton::Left) _velocity = Vector2::Zero();
}

void ScrollView::OnBeginDrag(PointerEventData& eventData) {
  if (eventData.button != MouseButton::Left || !CanMove()) return;
  UpdateBounds();
  if (!LocalCursor(eventData, _pointerStartLocal)) return;
  // OnDrag works from this fixed pair of pointer and content positions.
  _contentStart = ContentPosition();
  _dragging = true;
}

void ScrollView::OnDrag(PointerEventData& eventData) {
  if (!_dragging || eventData.button != MouseButton::Left || !CanMove()) return;
  Vector2 local;
  if (!LocalCursor(eventData, local)) return;
  UpdateBounds();
  // Measured from the start of the drag, not from the last event, so corrections do not accumulate
  // and the content meets the pointer again when it returns from beyond an edge.
  Vector2 position = _contentStart + (local - _pointerStartLocal);
  Vector2 offset = CalculateOffset(position - ContentPosition());
  // This puts the content back on the edge; for Elastic, the lines below let it out again by the
  // damped share. The offset points back inwards, hence the subtraction.
  position += offset;
  if (_movementType == ScrollMovementType::Elastic) {
    if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, _viewBounds.Size().x);
    if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, _viewBounds.Size().y);
  }
  SetContentAnchoredPosition(position);
}

void ScrollView::OnEndDrag(PointerEventData& eventData) {
  if (eventData.button != MouseButton::Left) return;
  _dragging = false;
}

// Wheel up shows what lies above; a one-axis view takes either wheel axis.
void ScrollView::OnScroll(PointerEventData& eventData) {
  if (!CanMove()) return;
  UpdateBounds();
  Vector2 delta = eventData.scrollDelta;
  // Flipped because content must move down to reveal what lies above: one notch up at sensitivity
  // 40 moves it by -40.
  delta.y *= -1.0f;
  if (_vertical && !_horizontal) {
    // The stronger wheel axis wins, so a sideways wheel also drives a vertical view.
    if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
    delta.x = 0.0f;
  }
  if (_horizontal && !_vertical) {
    if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
    delta.y = 0.0f;
  }
  if (eventData.IsScrolling()) _scrolling = true;
  Vector2 position = ContentPosition() + delta * _scrollSensitivity;
  // Only Clamped is limited at once; Elastic may overshoot here and is pulled back by Settle.
  if (_movementType == ScrollMovementType::Clamped) position += CalculateOffset(position - ContentPosition());
  SetContentAnchoredPosition(position);
  UpdateBounds();
}

void ScrollView::OnDisable() {
  UiBehaviour::OnDisable();
  // With the drag flag cleared, later drag events are ignored after re-enabling until a new
  // OnBeginDrag.
  _dragging = false;
  _scrolling = false;
  _velocity = Vector2::Zero();
}

// ----- movement between events

void ScrollView::LateUpdate() {
  if (!CanMove()) return;
  float dt = Time::unscaledDeltaTime();
  UpdateBounds();
  // Runs before the position is compared below, so glide and spring moves are reported in the same
  // frame.
  if (!_dragging) Settle(dt);
  Vector2 position = ContentPosition();
  if (_dragging && _inertia && dt > 0.0f) {
    Vector2 newVelocity = (position - _previousPosition) / dt;
    // Blends in a share of the newest speed, 20% for a 0.02 s frame. This smooths jitter, and
    // holding the pointer still lets the velocity fade before release.
    _velocity = Vector2::Lerp(_velocity, newVelocity, dt * 10.0f);
  }
  // Several moves within one frame lead to a single notification.
  if (position != _previousPosition) onValueChanged.Invoke(NormalizedPosition());
  // Read again because a listener may have moved the content; that move is not reported as a
  // further change.
  _previousPosition = ContentPosition();
  _scrolling = false;
}

// Advances each axis separately: a spring while Elastic content is out of bounds, otherwise a
// glide if inertia is on, otherwise a stop.
void ScrollView::Settle(float dt) {
  Vector2 offset = CalculateOffset(Vector2::Zero());
  if (offset == Vector2::Zero() && _velocity == Vector2::Zero()) return;
  Vector2 position = ContentPosition();
  for (int axis = 0; axis < 2; ++axis) {
    float& speed = AxisValue(_velocity, axis);
    if (_movementType == ScrollMovementType::Elastic && AxisValue(offset, axis) != 0.0f) {
      // Wheel input this frame makes the spring three times slower, so it resists the scrolling
      // less.
      float smoothTime = _scrolling ? _elasticity * 3.0f : _elasticity;
      float current = AxisValue(position, axis);
      AxisValue(position, axis) = SmoothDamp(current, current + AxisValue(offset, axis), speed, smoothTime, dt);
      if (std::abs(speed) < 1.0f) speed = 0.0f;
    } else if (_inertia) {
      // The power makes slowing independent of frame rate: at 0.135, a speed of 1000 falls to
      // about 367 after half a second. Below one unit per second it stops outright.
      speed *= std::pow(_decelerationRate, dt);
      if (std::abs(speed) < 1.0f) speed = 0.0f;
      AxisValue(position, axis) += speed * dt;
    } else {
      speed = 0.0f;
    }
  }
  if (_movementType == ScrollMovementType::Clamped) {
    // The glide may have run past an edge, so the new position is limited before it is written.
    position += CalculateOffset(position - ContentPosition());
  }
  SetContentAnchoredPosition(position);
}

Vector2 ScrollView::NormalizedPosition() {
  UpdateBounds();
  Vector2 normalized;
  for (int axis = 0; axis < 2; ++axis) {
    float hidden = AxisValue(_contentBounds.Size(), axis) - AxisValue(_viewBounds.Size(), axis);
    float shown = AxisValue(_viewBounds.min, axis) - AxisValue(_contentBounds.min, axis);
    // With the view at 0 to 500 and content at -150 to 650, 300 units are hidden and 150 lie
    // before the view, giving 0.5. Content that fits has nothing hidden, so it yields 0 or 1
    // instead of dividing by zero.
    AxisValue(normalized, axis) = hidden <= 0.0f ? (shown > 0.0f ? 1.0f : 0.0f) : shown / hidden;
  }
  return normalized;
}

// Inverts NormalizedPosition by shifting the content until its minimum edge lies value * hidden
// before the view's. It does not ask CanMove, so a disabled view can be positioned too.
void ScrollView::SetNormalizedPosition(Vector2 value) {
  if (!_content) return;
  UpdateBounds();
  Vector2 position = ContentPosition();
  for (int axis = 0; axis < 2; ++axis) {
    float hidden = AxisValue(_contentBounds.Size(), axis) - AxisValue(_viewBounds.Size(), axis);
    float wantedMin = AxisValue(_viewBounds.min, axis) - AxisValue(value, axis) * hidden;
    AxisValue(position, axis) += wantedMin - AxisValue(_contentBounds.min, axis);
  }
  SetContentAnchoredPosition(position);
  // Otherwise a remaining glide would carry the content away from the position just set.
  _velocity = Vector2::Zero();
}

} // namespace Corvel
