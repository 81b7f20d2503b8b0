/*
 * Selects the cameras that draw and converts points between world, viewport and screen. The way
 * out goes through view space, the projection matrix and the divide by w, then scales to pixels.
 * The way back inverts no matrix: ViewPointAt rebuilds the view-space point from the field of view
 * or orthographic size, so it and ProjectionMatrix have to change together. Pixel sizes are read
 * from Screen on each call, so results follow the current screen size.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/ui/Screen.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Skybox.h"

namespace Corvel {

namespace {

constexpr std::array<std::pair<CameraClearFlags, std::string_view>, 4> kClearFlagNames{{
    {CameraClearFlags::Skybox, "Skybox"},
    {CameraClearFlags::SolidColor, "SolidColor"},
    {CameraClearFlags::Depth, "Depth"},
    {CameraClearFlags::Nothing, "Nothing"},
}};

// Stays below 180 degrees, where the half angle reaches 90 and its tangent grows without bound.
constexpr float kMaxFieldOfView = 179.0f;

// A camera whose destruction has been requested no longer counts, even if it is still active and
// enabled.
bool IsDrawing(const Camera* camera) { return camera->IsActiveAndEnabled() && !camera->IsDestroyRequested(); }

} // namespace

std::string_view CameraClearFlagsName(CameraClearFlags flags) {
  for (const auto& [value, name] : kClearFlagNames) {
    if (value == flags) return name;
  }
  // A value outside the table reads as Skybox, the flag a new camera starts with.
  return "Skybox";
}

std::optional<CameraClearFlags> ParseCameraClearFlags(std::string_view name) {
  for (const auto& [value, known] : kClearFlagNames) {
    if (known == name) return value;
  }
  return std::nullopt;
}

std::vector<Camera*> Camera::AllCameras() {
  if (!World::HasCurrent()) return {};
  std::vector<Camera*> cameras = World::Current().FindObjectsOfType<Camera>();
  std::erase_if(cameras, [](const Camera* c) { return !IsDrawing(c); });
  // Has to be a stable sort to keep ties in order: cameras A, B, C with depths 1, 0, 1 come out as
  // B, A, C, while a plain sort could swap A and C.
  std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->_depth < b->_depth; });
  return cameras;
}

Camera* Camera::Main() {
  std::vector<Camera*> cameras = AllCameras();
  if (cameras.empty()) return nullptr;
  // AllCameras sorts by depth; the tag goes by hierarchy order.
  if (World::HasCurrent()) {
    for (Camera* camera : World::Current().FindObjectsOfType<Camera>()) {
      if (IsDrawing(camera) && camera->Owner()->Tag() == kMainCameraTag) return camera;
    }
  }
  return cameras.front();
}

void Camera::SetFieldOfView(float degrees) {
  // A request for 0 becomes kEpsilon and 200 becomes 179. At 0 the tangent would be 0 and the view
  // would have no height.
  _fieldOfView = std::clamp(degrees, Mathf::kEpsilon, kMaxFieldOfView);
}

bool Camera::DrawsLayer(int layer) const {
  // Shifting a 32-bit value by a negative count or by 32 and more is undefined, so such layers are
  // answered before the shift.
  if (layer < 0 || layer > 31) return false;
  // A mask of 5 has bits 0 and 2 set, so only layers 0 and 2 draw; the default -1 has all 32 set.
  return (static_cast<std::uint32_t>(_cullingMask) >> layer) & 1u;
}

std::shared_ptr<const SkyMaterial> Camera::Sky() const {
  const Skybox* skybox = GetComponent<Skybox>();
  return skybox ? skybox->Material() : nullptr;
}

Rect Camera::PixelRect() const {
  auto width = static_cast<float>(Screen::Width());
  auto height = static_cast<float>(Screen::Height());
  // A viewport of {0.5, 0, 0.5, 1} on an 800 by 600 screen gives {400, 0, 400, 600}.
  return {_viewportRect.x * width, _viewportRect.y * height, _viewportRect.width * width,
          _viewportRect.height * height};
}

float Camera::Aspect() const {
  Rect pixels = PixelRect();
  // A rectangle without height counts as square, which avoids dividing by zero.
  return pixels.height > 0 ? pixels.width / pixels.height : 1.0f;
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
  const Transform* t = GetTransform();
  Quaternion inverse = t->Rotation().Inverse();
  // The right-hand matrix applies first: the world shifts so that the camera sits at the origin,
  // then turns by the inverse rotation. Swapping the two would turn the world about the wrong
  // point.
  return Matrix4x4::Rotate(inverse) * Matrix4x4::Translate(-t->Position());
}

Matrix4x4 Camera::ProjectionMatrix() const {
  float aspect = Aspect();
  if (_orthographic) {
    float halfHeight = _orthographicSize;
    // A size of 5 with an aspect of 2 gives a half width of 10, so the view spans 20 by 10 world
    // units.
    float halfWidth = halfHeight * aspect;
    return Matrix4x4::Orthographic(-halfWidth, halfWidth, -halfHeight, halfHeight, _nearClipPlane, _farClipPlane);
  }
  return Matrix4x4::Perspective(_fieldOfView, aspect, _nearClipPlane, _farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  Vector3 view = WorldToCameraMatrix().MultiplyPoint3x4(world);
  Vector4 clip = ProjectionMatrix() * Vector4{view.x, view.y, view.z, 1.0f};
  // On the camera's own plane the direction is undefined; report the centre.
  float w = clip.w == 0.0f ? 1.0f : clip.w;
  // After the divide, -1 to 1 maps to 0 to 1, so 0 lands on 0.5. The z comes from view space, not
  // clip space, because ViewportToWorldPoint takes that distance back as its depth.
  return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, view.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  Vector3 viewport = WorldToViewportPoint(world);
  Vector2 screen = ViewportToScreenPoint({viewport.x, viewport.y});
  return {screen.x, screen.y, viewport.z};
}

Vector3 Camera::ViewPointAt(Vector2 viewport, float depth) const {
  float ndcX = viewport.x * 2.0f - 1.0f;
  float ndcY = viewport.y * 2.0f - 1.0f;
  float aspect = Aspect();
  if (_orthographic) return {ndcX * _orthographicSize * aspect, ndcY * _orthographicSize, depth};
  // Half the view's height at distance 1; it grows in proportion to depth. With a field of view of
  // 90 degrees and aspect 1, viewport (1, 0.5) at depth 10 gives (10, 0, 10).
  float halfHeight = std::tan(_fieldOfView * Mathf::kDeg2Rad * 0.5f);
  return {ndcX * halfHeight * aspect * depth, ndcY * halfHeight * depth, depth};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  const Transform* t = GetTransform();
  // Undoes WorldToCameraMatrix in reverse order: rotate first, then add the position.
  return t->Position() + t->Rotation() * ViewPointAt({viewport.x, viewport.y}, viewport.z);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  Vector2 viewport = ScreenToViewportPoint(ToVector2(screen));
  return ViewportToWorldPoint({viewport.x, viewport.y, screen.z});
}

Ray Camera::ViewportPointToRay(Vector2 viewport) const {
  const Transform* t = GetTransform();
  Quaternion rotation = t->Rotation();
  Vector3 nearPoint = ViewPointAt(viewport, _nearClipPlane);
  Vector3 origin = t->Position() + rotation * nearPoint;
  // Perspective rays spread from the camera's position, so the offset to the near point is also
  // the direction; this needs a near distance other than 0. Orthographic rays all run parallel to
  // forward and differ only in origin.
  Vector3 direction = _orthographic ? rotation * Vector3::Forward() : rotation * nearPoint;
  return Ray(origin, direction);
}

Ray Camera::ScreenPointToRay(Vector2 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

Vector2 Camera::ScreenToViewportPoint(Vector2 screen) const {
  Rect pixels = PixelRect();
  // An empty rectangle divides by 1 instead of 0, so the result stays finite.
  float width = pixels.width > 0 ? pixels.width : 1.0f;
  float height = pixels.height > 0 ? pixels.height : 1.0f;
  return {(screen.x - pixels.x) / width, (screen.y - pixels.y) / height};
}

Vector2 Camera::ViewportToScreenPoint(Vector2 viewport) const {
  Rect pixels = PixelRect();
  // For the rectangle {400, 0, 400, 600}, viewport (0.5, 0.5) becomes pixel (600, 300), and
  // ScreenToViewportPoint turns it back.
  return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height};
}

void Camera::SetClearFlagsName(std::string name) {
  if (auto flags = ParseCameraClearFlags(name)) {
    _clearFlags = *flags;
    return;
  }
  Log::Warning("Camera on '{0}': unknown clear flags '{1}' (Skybox, SolidColor, Depth or Nothing)", Name(), name);
}

} // namespace Corvel
