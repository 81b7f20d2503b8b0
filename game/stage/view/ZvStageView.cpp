/*
 * Builds a playable stage in the current world: camera, sun and dinosaur first, then the board,
 * which ZvLevelStart starts together with the dinosaur. OpenText turns a level's text into a
 * template and passes it to Open. Both give back nothing when a step fails, so a caller that
 * receives Parts has a dinosaur and a board that are not null.
 */
#include "game/stage/view/ZvStageView.h"

#include <variant>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Skybox.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "framework/input/HInputSystem.h"
#include "game/level/ZvLevelImporter.h"
#include "game/level/ZvLevelStart.h"
#include "game/stage/ZvMainAvatar.h"
#include "game/stage/ZvStageGameMap.h"
#include "game/stage/view/ZvCameraController.h"

namespace Halvorn::Zarvo {

namespace {

// Text that does not parse as a colour gives opaque white.
Corvel::Color Hex(const char* hex) { return Corvel::Color::FromHex(hex).value_or(Corvel::Color{1, 1, 1, 1}); }

} // namespace

// The input system comes first: the camera reads the pointer it sampled in
// the same frame.
Corvel::Camera* ZvStageView::MakeCamera(ZvCameraController*& controller) {
  // One input system serves the whole game; a scene that has one keeps it.
  if (!HInputSystem::Instance()) Corvel::SceneObject::Create("Input")->AddComponent<HInputSystem>();
  Corvel::SceneObject* target = Corvel::SceneObject::Create("CameraTarget");
  target->GetTransform()->SetPosition({kTargetX, 0.3f, kTargetZ});
  Corvel::SceneObject* object = Corvel::SceneObject::Create(ZvStageGameMap::kMainCameraName);
  // Kept inactive while it is put together: the controller's Awake makes its own target when
  // SmoothTarget is empty and saves Setting.Distance and the rotation as the pose to reset to, so
  // all of these must be set before it runs.
  object->SetActive(false);
  object->SetTag(Corvel::Camera::kMainCameraTag);
  object->GetTransform()->SetRotation(Corvel::Quaternion::Euler(kPitch, 0.0f, 0.0f));
  auto* camera = object->AddComponent<Corvel::Camera>();
  camera->SetFieldOfView(40.0f);
  object->AddComponent<Corvel::Skybox>();
  controller = object->AddComponent<ZvCameraController>();
  controller->SmoothTarget = target->GetTransform();
  controller->Setting.Distance = kDistance;
  // These limits must enclose kDistance (11.5) and the pitch limits kPitch (52), or the first
  // UpdateOrbit that clamps them would move the authored view.
  controller->Setting.MinZoomLimit = 5.0f;
  controller->Setting.MaxZoomLimit = 14.0f;
  controller->Setting.MinXRotate = 25.0f;
  controller->Setting.MaxXRotate = 80.0f;
  // Switched on last, when target, distance and limits are all in place.
  object->SetActive(true);
  return camera;
}

void ZvStageView::MakeSun() {
  Corvel::SceneObject* sun = Corvel::SceneObject::Create("Sun");
  sun->GetTransform()->SetEulerAngles({50.0f, 150.0f, 0.0f});
  auto* light = sun->AddComponent<Corvel::Light>();
  light->SetColor(Hex("#FFF6E5"));
  light->SetIntensity(0.62f);
  light->SetAmbientColor(Hex("#6B7385"));
  light->SetShadowStrength(0.5f);
}

std::optional<ZvStageView::Parts> ZvStageView::Open(const Corvel::Template& level) {
  Parts parts;
  parts.camera = MakeCamera(parts.controller);
  MakeSun();
  parts.dinosaur = ZvLevelStart::MakeDinosaur();
  if (!parts.dinosaur) return std::nullopt;
  Corvel::SceneObject* board = level.Instantiate();
  // A template that builds no object and one whose root lacks a ZvStageGameMap fail alike.
  parts.board = board ? board->GetComponent<ZvStageGameMap>() : nullptr;
  if (!parts.board) return std::nullopt;
  // Start's result converts to true when the level could not be started.
  if (ZvLevelStart::Start(*parts.board, *parts.dinosaur)) return std::nullopt;
  return parts;
}

std::optional<ZvStageView::Parts> ZvStageView::OpenText(const std::string& text, const std::string& sourceName) {
  auto outcome = ZvLevelImporter::LevelFromText(text, sourceName, sourceName);
  // The outcome holds either a fault message or the template, so once this check has passed, the
  // std::get below cannot throw.
  if (const auto* fault = std::get_if<std::string>(&outcome)) {
    Corvel::Log::Error("{0}", *fault);
    return std::nullopt;
  }
  return Open(std::get<Corvel::Template>(outcome));
}

} // namespace Halvorn::Zarvo
