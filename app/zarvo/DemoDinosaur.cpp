#include "app/zarvo/DemoDinosaur.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/ModelRenderer.h"

using namespace Corvel;

namespace ZarvoDemo {

namespace {

Color Hex(const char* hex) { return *Color::FromHex(hex); }

ModelPart Part(const char* name, PrimitiveMesh mesh, Vector3 position, Vector3 scale, Color color,
               Vector3 euler = Vector3::Zero()) {
  return ModelPart{.name = name, .mesh = mesh, .position = position, .rotation = Quaternion::Euler(euler),
                   .scale = scale, .color = color};
}

} // namespace

std::shared_ptr<const Model> DemoDinosaur::MakeModel() {
  const Color skin = Hex("#5DBB63"), belly = Hex("#D4EDA8"), spike = Hex("#FFB74D"), eye = Hex("#263238");
  ModelPart body = Part("Body", PrimitiveMesh::Sphere, {0, 0.42f, 0}, {0.5f, 0.45f, 0.72f}, skin);
  ModelPart head{.name = "Head", .position = {0, 0.72f, 0.3f}};
  head.children = {
      Part("Skull", PrimitiveMesh::Sphere, {0, 0.06f, 0.08f}, {0.4f, 0.36f, 0.46f}, skin),
      Part("LeftEye", PrimitiveMesh::Sphere, {-0.12f, 0.14f, 0.26f}, {0.08f, 0.1f, 0.06f}, eye),
      Part("RightEye", PrimitiveMesh::Sphere, {0.12f, 0.14f, 0.26f}, {0.08f, 0.1f, 0.06f}, eye),
  };
  std::vector<ModelPart> parts{
      body,
      Part("Belly", PrimitiveMesh::Sphere, {0, 0.36f, 0.1f}, {0.38f, 0.32f, 0.5f}, belly),
      head,
      Part("Tail", PrimitiveMesh::Cone, {0, 0.38f, -0.5f}, {0.24f, 0.5f, 0.24f}, skin, {-90, 0, 0}),
      Part("FrontLeftLeg", PrimitiveMesh::Cylinder, {-0.16f, 0.1f, 0.18f}, {0.14f, 0.2f, 0.14f}, skin),
      Part("FrontRightLeg", PrimitiveMesh::Cylinder, {0.16f, 0.1f, 0.18f}, {0.14f, 0.2f, 0.14f}, skin),
      Part("BackLeftLeg", PrimitiveMesh::Cylinder, {-0.16f, 0.1f, -0.18f}, {0.14f, 0.2f, 0.14f}, skin),
      Part("BackRightLeg", PrimitiveMesh::Cylinder, {0.16f, 0.1f, -0.18f}, {0.14f, 0.2f, 0.14f}, skin),
      Part("Spike1", PrimitiveMesh::Cone, {0, 0.66f, 0.08f}, {0.1f, 0.14f, 0.1f}, spike),
      Part("Spike2", PrimitiveMesh::Cone, {0, 0.65f, -0.1f}, {0.1f, 0.14f, 0.1f}, spike),
      Part("Spike3", PrimitiveMesh::Cone, {0, 0.58f, -0.27f}, {0.09f, 0.12f, 0.09f}, spike),
  };
  return std::make_shared<Model>("Dinosaur", std::move(parts));
}

void DemoDinosaur::Hop() {
  if (!IsHopping()) _hopTime = 0;
}

void DemoDinosaur::Start() { _ground = GetTransform()->LocalPosition(); }

// Parts are found by name, the way animation moves them.
void DemoDinosaur::Update() {
  if (!IsHopping()) return;
  _hopTime += Time::deltaTime();
  float t = std::min(_hopTime / kHopSeconds, 1.0f);
  float arc = std::sin(t * Mathf::kPi);
  GetTransform()->SetLocalPosition(_ground + Vector3{0, kHopHeight * arc, 0});
  auto* renderer = GetComponent<ModelRenderer>();
  if (SceneObject* head = renderer ? renderer->FindPart("Head") : nullptr) {
    head->GetTransform()->SetLocalEulerAngles({-25 * arc, 0, 0});
  }
  if (t >= 1) _hopTime = -1;
}

} // namespace ZarvoDemo
