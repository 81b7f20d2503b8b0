/*
 * Builds and finds tile marks as named children of the board. Place handles the failure mark and
 * hands the drawing to PlaceNamed, which serves a mark of any name and colour. The name is the
 * sole key: no pointer is stored, so a mark is looked up among the board's children when it is
 * needed.
 */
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
                          Corvel::Vector3 at, Corvel::Vector3 scale, Corvel::Color colour) {
  Corvel::SceneObject* part = Corvel::SceneObject::Create(name, mark);
  part->GetTransform()->SetLocalPosition(at);
  part->GetTransform()->SetLocalScale(scale);
  part->AddComponent<Corvel::MeshRenderer>(mesh, colour)->SetCastShadows(false);
  return part;
}

} // namespace

Corvel::SceneObject* ZvFailedTileMark::Find(const ZvStageGameMap& board) { return FindNamed(board, kName); }

Corvel::SceneObject* ZvFailedTileMark::FindNamed(const ZvStageGameMap& board, const char* name) {
  for (const auto& child : board.Owner()->Children()) {
    // A mark awaiting destruction may still be among the children; skipping it lets a search
    // return its replacement.
    if (child->Name() == name && !child->IsDestroyRequested() && !child->IsTornDown()) return child.get();
  }
  return nullptr;
}

Corvel::SceneObject* ZvFailedTileMark::Place(ZvStageGameMap& board, const ZvFailure& failure) {
  if (failure.reason == eFailReason::None) {
    // A failure without a reason also clears the mark left by an earlier one.
    if (Corvel::SceneObject* old = Find(board)) old->GetWorld().Destroy(old);
    return nullptr;
  }
  return PlaceNamed(board, kName, failure.tileX, failure.tileZ, kRed);
}

Corvel::SceneObject* ZvFailedTileMark::PlaceNamed(ZvStageGameMap& board, const char* name, std::int32_t tileX,
                                                  std::int32_t tileZ, Corvel::Color colour) {
  if (Corvel::SceneObject* old = FindNamed(board, name)) old->GetWorld().Destroy(old);
  Corvel::SceneObject* mark = Corvel::SceneObject::Create(name, board.Owner());
  // The root is put at the tile in world space, while the disc and cone have offsets local to it,
  // so placing the root places both.
  mark->GetTransform()->SetPosition(ZvBase::TileToWorld(tileX, tileZ));
  Part(mark, "Disc", Corvel::PrimitiveMesh::Cylinder, {0, kDiscHeight, 0}, {0.8f, 0.04f, 0.8f}, colour);
  Corvel::SceneObject* cone =
      Part(mark, "Pointer", Corvel::PrimitiveMesh::Cone, {0, kConeHeight, 0}, {0.5f, 0.7f, 0.5f}, colour);
  // Half a turn about x puts the cone's tip downward, towards the tile.
  cone->GetTransform()->SetEulerAngles({180, 0, 0});
  return mark;
}

} // namespace Halvorn::Zarvo
