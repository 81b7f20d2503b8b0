#pragma once
// A camera: how the world is seen from its object's position and rotation
// (looking along the object's forward, +z). It holds exact state — field of
// view, clip planes, what clears the picture, its order among cameras — and
// the maths between world and screen that game code uses headless too: the
// stage camera picks tiles with ScreenPointToRay, head-up displays follow
// units with WorldToScreenPoint. Screen points are pixels from the
// bottom-left (engine/ui/Screen.h); viewport points run from 0 to 1 across the
// camera's own rectangle.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Matrix4x4.h"
#include "engine/render/Ray.h"

namespace Corvel {

class SkyMaterial;

enum class CameraClearFlags : std::int32_t { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

std::string_view CameraClearFlagsName(CameraClearFlags flags);
std::optional<CameraClearFlags> ParseCameraClearFlags(std::string_view name);

class Camera : public Behaviour {
public:
  // The tag that marks the camera Main() returns.
  static constexpr const char* kMainCameraTag = "MainCamera";

  // The first active, enabled camera tagged "MainCamera" in hierarchy order;
  // when none is tagged, the active, enabled camera drawn first. Null when
  // there is no camera.
  static Camera* Main();
  // Active, enabled cameras in drawing order: by depth, ties in hierarchy order.
  static std::vector<Camera*> AllCameras();

  // ----- exact state
  float FieldOfView() const { return _fieldOfView; }
  // Degrees across the full height, kept within (0, 179].
  void SetFieldOfView(float degrees);
  float NearClipPlane() const { return _nearClipPlane; }
  void SetNearClipPlane(float distance) { _nearClipPlane = distance; }
  float FarClipPlane() const { return _farClipPlane; }
  void SetFarClipPlane(float distance) { _farClipPlane = distance; }
  bool Orthographic() const { return _orthographic; }
  void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
  // Half the height of the view in world units, when orthographic.
  float OrthographicSize() const { return _orthographicSize; }
  void SetOrthographicSize(float size) { _orthographicSize = size; }
  float Depth() const { return _depth; }
  void SetDepth(float depth) { _depth = depth; }
  // Bit n set: objects on layer n are drawn. All layers by default.
  std::int32_t CullingMask() const { return _cullingMask; }
  void SetCullingMask(std::int32_t mask) { _cullingMask = mask; }
  bool DrawsLayer(int layer) const;

  CameraClearFlags ClearFlags() const { return _clearFlags; }
  void SetClearFlags(CameraClearFlags flags) { _clearFlags = flags; }
  Color BackgroundColor() const { return _backgroundColor; }
  void SetBackgroundColor(Color color) { _backgroundColor = color; }
  // The sky drawn when clearing with Skybox: the material of a Skybox on the
  // same object. Null when there is none; the background colour clears then.
  std::shared_ptr<const SkyMaterial> Sky() const;

  // The part of the screen drawn on, as fractions of its width and height.
  Rect ViewportRect() const { return _viewportRect; }
  void SetViewportRect(Rect rect) { _viewportRect = rect; }
  // The viewport rectangle in pixels of the current screen size.
  Rect PixelRect() const;
  // Width ÷ height of the pixel rectangle.
  float Aspect() const;

  // ----- matrices
  // World to view space: x right, y up, z forward (left-handed), no scale.
  Matrix4x4 WorldToCameraMatrix() const;
  Matrix4x4 ProjectionMatrix() const;

  // ----- between world and screen
  // x and y in screen pixels, z the distance in front of the camera in world
  // units (negative behind it, where x and y come out mirrored).
  Vector3 WorldToScreenPoint(Vector3 world) const;
  // x and y from 0 to 1 across the viewport, z as above.
  Vector3 WorldToViewportPoint(Vector3 world) const;
  // The world point seen at the screen pixel (x, y), z world units in front.
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  // From the near plane through the screen pixel, away from the camera.
  Ray ScreenPointToRay(Vector2 screen) const;
  Ray ScreenPointToRay(Vector3 screen) const { return ScreenPointToRay(ToVector2(screen)); }
  Ray ViewportPointToRay(Vector2 viewport) const;
  Vector2 ScreenToViewportPoint(Vector2 screen) const;
  Vector2 ViewportToScreenPoint(Vector2 viewport) const;

  // ----- registration
  // "Skybox", "SolidColor", "Depth" or "Nothing"; another name is logged and ignored.
  std::string ClearFlagsName() const { return std::string(CameraClearFlagsName(_clearFlags)); }
  void SetClearFlagsName(std::string name);

private:
  // The view-space point at viewport (x, y) on the plane z = depth.
  Vector3 ViewPointAt(Vector2 viewport, float depth) const;

  float _fieldOfView = 60.0f;
  float _nearClipPlane = 0.3f;
  float _farClipPlane = 1000.0f;
  bool _orthographic = false;
  float _orthographicSize = 5.0f;
  float _depth = 0.0f;
  std::int32_t _cullingMask = -1;
  CameraClearFlags _clearFlags = CameraClearFlags::Skybox;
  Color _backgroundColor = Color::FromRgba8(49, 77, 121);
  Rect _viewportRect{0, 0, 1, 1};
};

} // namespace Corvel
