#include "game/scene/ZvFailedTileMark.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "game/ZvBase.h"
#include "game/stage/ZvStageGameMap.h"

namespace Halvorn::Zarvo {

namespace {

const Corvel::Color kRed{0.92f, 0.16f, 0.14f, 1.0f};
// Just over the ground's top, so the disc is not lost in it.
constexpr float kDiscHeight = 0.03f;
// Over a standing dinosaur's head.
constexpr float kConeHeight = 2.2f;

Corvel::SceneObject* Part(Corvel::SceneObject* mark, const char* name, Corvel::PrimitiveMesh mesh,
                          Corvel::Vector3 at, Corvel::Vector3 scale) {
  Corvel::SceneObject* part = Corvel::SceneObject::Create(name, mark);
  part->GetTransform()->SetLocalPosition(at);
  part->GetTransform()->SetLocalScale(scale);
  part->AddComponent<Corvel::MeshRenderer>(mesh, kRed)->SetCastShadows(false);
  return part;
}

} // namespace

Corvel::SceneObject* ZvFailedTileMark::Find(const ZvStageGameMap& board) {
  for (const auto& child : board.Owner()->Children()) {
    if (child->Name() == kName && !child->IsDestroyRequested() && !child->IsTornDown()) return child.get();
  }
  return nullptr;
}

Corvel::SceneObject* ZvFailedTileMark::Place(ZvStageGameMap& board, const ZvFailure& failure) {
  if (Corvel::SceneObject* old = Find(board)) old->GetWorld().Destroy(old);
  if (failure.reason == eFailReason::None) return nullptr;
  Corvel::SceneObject* mark = Corvel::SceneObject::Create(kName, board.Owner());
  mark->GetTransform()->SetPosition(ZvBase::TileToWorld(failure.tileX, failure.tileZ));
  Part(mark, "Disc", Corvel::PrimitiveMesh::Cylinder, {0, kDiscHeight, 0}, {0.8f, 0.04f, 0.8f});
  Corvel::SceneObject* cone = Part(mark, "Pointer", Corvel::PrimitiveMesh::Cone, {0, kConeHeight, 0}, {0.5f, 0.7f, 0.5f});
  cone->GetTransform()->SetEulerAngles({180, 0, 0});
  return mark;
}

} // namespace Halvorn::Zarvo
