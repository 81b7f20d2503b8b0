/*
 * Builds a scene of engine objects, either one model alone or a whole lineup, and returns the
 * camera that views it. Both builders take the same path: a light, a checkered floor, the models,
 * then a camera placed by angles around a target point. A model's name doubles as its file name
 * without extension, so the folder listings, the model path and the controller path agree on one
 * string. The functions keep no state between calls; what they build lives in the scene objects
 * they create.
 */
#include "tools/model-shots/ModelStage.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/animation/AnimationController.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/SkyMaterial.h"
#include "engine/render/Skybox.h"
#include "engine/resources/Resources.h"

using namespace Corvel;

namespace ZarvoTools {

namespace {

// The result is dereferenced unchecked, so pass only well-formed colour literals.
Color Hex(const char* hex) { return *Color::FromHex(hex); }

std::string ModelPath(const std::string& name) { return std::string(ModelStage::kModelFolder) + "/" + name; }

// Yaw 0 puts the camera on the target's +z side and yaw 180 on its -z side; pitch lifts it. The
// lineup's 180, 50 and 11.5 around (4, 0, 3.6) come to about (4, 8.8, -3.8).
Camera* BuildCamera(Vector3 target, float yawDegrees, float pitchDegrees, float distance) {
  SceneObject* object = SceneObject::Create("Main Camera");
  object->SetTag(Camera::kMainCameraTag);
  auto* camera = object->AddComponent<Camera>();
  camera->SetFieldOfView(40);
  camera->SetClearFlags(CameraClearFlags::Skybox);
  object->AddComponent<Skybox>()->SetMaterial(
      std::make_shared<SkyMaterial>(Hex("#63AEF5"), Hex("#E3F2FD"), Hex("#C5E1C8")));
  float yaw = yawDegrees * Mathf::kDeg2Rad, pitch = pitchDegrees * Mathf::kDeg2Rad;
  // The camera stands in front of the target (+z) and looks back at it.
  Vector3 offset{std::sin(yaw) * std::cos(pitch), std::sin(pitch), std::cos(yaw) * std::cos(pitch)};
  object->GetTransform()->SetPosition(target + offset * distance);
  object->GetTransform()->LookAt(target);
  return camera;
}

void BuildLight() {
  SceneObject* sun = SceneObject::Create("Sun");
  sun->GetTransform()->SetEulerAngles({50, 150, 0});
  auto* light = sun->AddComponent<Light>();
  light->SetColor(Hex("#FFF6E5"));
  light->SetIntensity(0.62f);
  light->SetAmbientColor(Hex("#6B7385"));
  light->SetShadowStrength(0.5f);
}

// Tiles like the board's: tops at height 0, a small gap between them.
void BuildTiles(int fromX, int fromZ, int size) {
  SceneObject* board = SceneObject::Create("Tiles");
  for (int z = fromZ; z < fromZ + size; ++z) {
    for (int x = fromX; x < fromX + size; ++x) {
      SceneObject* tile = SceneObject::Create("Tile " + std::to_string(x) + "," + std::to_string(z), board);
      // A box 0.2 high centred at -0.1 ends at 0, the height the models are placed at.
      tile->GetTransform()->SetLocalPosition({static_cast<float>(x), -0.1f, static_cast<float>(z)});
      tile->GetTransform()->SetLocalScale({0.95f, 0.2f, 0.95f});
      // Comparing with 0 keeps the checker right on negative tiles, where -1 % 2 is -1 and not 1.
      Color colour = (x + z) % 2 == 0 ? Hex("#D9C8A0") : Hex("#CDB98D");
      tile->AddComponent<MeshRenderer>(PrimitiveMesh::Box, colour);
    }
  }
}

SceneObject* PlaceModel(const std::string& name, Vector3 position, float yaw) {
  SceneObject* unit = SceneObject::Create(name);
  unit->GetTransform()->SetPosition(position);
  unit->GetTransform()->SetEulerAngles({0, yaw, 0});
  unit->AddComponent<ModelRenderer>()->SetModelPath(ModelPath(name));
  return unit;
}

std::vector<std::string> NamesWith(const std::string& extension) {
  std::vector<std::string> names;
  std::error_code error;
  // Passing an error code makes an absent folder yield no entries instead of throwing, so the list
  // comes back empty.
  for (const auto& entry : std::filesystem::directory_iterator(Resources::Root() / ModelStage::kModelFolder, error)) {
    std::string file = entry.path().filename().string();
    if (file.size() > extension.size() && file.ends_with(extension)) {
      names.push_back(file.substr(0, file.size() - extension.size()));
    }
  }
  // Directory order is unspecified; sorting gives each run the same order, and so the same lineup
  // places.
  std::sort(names.begin(), names.end());
  return names;
}

} // namespace

Camera* ModelStage::BuildSingle(const std::string& model, const std::string& state, float normalizedTime) {
  BuildLight();
  BuildTiles(-1, -1, 3);
  SceneObject* unit = PlaceModel(model, Vector3::Zero(), 90);
  // Without a state no controller is added at all, and the model is drawn by its renderer alone.
  if (!state.empty()) {
    auto* animator = unit->AddComponent<AnimationController>();
    animator->SetControllerPath(ModelPath(model));
    animator->Play(state, AnimationController::kBaseLayer, normalizedTime);
  }
  return BuildCamera({0, 0.6f, 0}, 30, 22, 3.8f);
}

Vector3 ModelStage::LineupTile(int index) {
  // Index 0 gives (1, 5), 6 gives (7, 5), 7 gives (1, 2) and 13 gives (7, 2).
  return {static_cast<float>(1 + index % 7), 0, static_cast<float>(index < 7 ? 5 : 2)};
}

Camera* ModelStage::BuildLineup(const std::vector<std::string>& models) {
  BuildLight();
  BuildTiles(0, 0, 9);
  for (std::size_t i = 0; i < models.size(); ++i) PlaceModel(models[i], LineupTile(static_cast<int>(i)), 200);
  return BuildCamera({4, 0, 3.6f}, 180, 50, 11.5f);
}

std::vector<std::string> ModelStage::ModelNames() { return NamesWith(Model::kExtension); }

std::vector<std::string> ModelStage::ControllerNames() { return NamesWith(AnimationGraph::kExtension); }

} // namespace ZarvoTools
