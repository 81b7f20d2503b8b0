/*
 * Enters the stage's component types in the type registry, each under a string name with its base
 * type and, for some, the fields that can be reached by name. One entry point runs three groups in
 * turn: blocks, monsters with their projectile, and the camera. Within a group, a base registered
 * here comes before the types that name it, and new types should keep to that order.
 */
#include "game/stage/ZvCommandRegistration.h"

#include "engine/reflection/TypeBuilder.h"
#include "game/ZvBaseObject.h"
#include "game/ZvGameTypes.h"
#include "game/ZvNestedField.h"
#include "game/stage/ZvMonster.h"
#include "game/stage/ZvMonster_Cant.h"
#include "game/stage/ZvMonster_Rex.h"
#include "game/stage/ZvMonster_Scal.h"
#include "game/stage/ZvProjectile.h"
#include "game/stage/ZvTileMap.h"
#include "game/stage/blocks/Pyx_AvatarCommand.h"
#include "game/stage/blocks/Pyx_Ins_Attack.h"
#include "game/stage/blocks/Pyx_Ins_Idle.h"
#include "game/stage/blocks/Pyx_Ins_Jump.h"
#include "game/stage/blocks/Pyx_Ins_MoveForward.h"
#include "game/stage/blocks/Pyx_Ins_Turn.h"
#include "game/stage/blocks/Pyx_Var_TileSensors.h"
#include "game/stage/view/ZvCameraController.h"

namespace Halvorn::Zarvo {

namespace {

// For a type that adds no fields of its own. The template keyword is needed because the builder's
// type depends on T.
template <class T, class B>
void Block(Corvel::TypeRegistry& r, const char* name) {
  r.Register<T>(name).template Base<B>();
}

void RegisterBlocks(Corvel::TypeRegistry& r) {
  Block<Pyx_AvatarCommand, Pyx_InstructionBase>(r, "Pyx_AvatarCommand");
  Block<Pyx_Ins_MoveForward, Pyx_AvatarCommand>(r, "Pyx_Ins_MoveForward");
  Block<Pyx_AvatarTurn, Pyx_AvatarCommand>(r, "Pyx_AvatarTurn");
  Block<Pyx_Ins_TurnDirection, Pyx_AvatarTurn>(r, "Pyx_Ins_TurnDirection");
  Block<Pyx_Ins_Turn_R, Pyx_AvatarTurn>(r, "Pyx_Ins_Turn_R");
  Block<Pyx_AvatarStrike, Pyx_AvatarCommand>(r, "Pyx_AvatarStrike");
  Block<Pyx_Ins_Attack, Pyx_AvatarStrike>(r, "Pyx_Ins_Attack");
  Block<Pyx_Ins_Destroy, Pyx_AvatarStrike>(r, "Pyx_Ins_Destroy");
  Block<Pyx_Ins_Rescue, Pyx_AvatarStrike>(r, "Pyx_Ins_Rescue");
  Block<Pyx_Ins_Jump, Pyx_AvatarCommand>(r, "Pyx_Ins_Jump");
  Block<Pyx_Ins_Idle, Pyx_AvatarCommand>(r, "Pyx_Ins_Idle");
  // Written out because Block cannot add a field; the sensors below name this type as their base
  // and list no fields themselves.
  r.Register<Pyx_TileSensor>("Pyx_TileSensor").Base<Pyx_InstructionBase>().Field("TargetPosition",
                                                                                 &Pyx_TileSensor::TargetPosition);
  Block<Pyx_Var_Fire, Pyx_TileSensor>(r, "Pyx_Var_Fire");
  // The string repeats the class's own spelling, Pyz and not Pyx; changing one letter would
  // register the type under another name.
  Block<Pyz_Var_Rex, Pyx_TileSensor>(r, "Pyz_Var_Rex");
  Block<Pyx_Var_Cant, Pyx_TileSensor>(r, "Pyx_Var_Cant");
  Block<Pyx_Var_Egg_Rescue, Pyx_TileSensor>(r, "Pyx_Var_Egg_Rescue");
  Block<Pyx_Var_Egg_Destroy, Pyx_TileSensor>(r, "Pyx_Var_Egg_Destroy");
  Block<Pyx_Var_End, Pyx_TileSensor>(r, "Pyx_Var_End");
}

void RegisterMonsters(Corvel::TypeRegistry& r) {
  r.Register<ZvMonster>("ZvMonster")
      .Base<ZvAvatar>()
      .Field("MonsterType", &ZvMonster::MonsterType)
      .Field("MyTile", &ZvMonster::MyTile)
      .Field("AttackTile", &ZvMonster::AttackTile);
  r.Register<ZvMonster_Rex>("ZvMonster_Rex").Base<ZvMonster>();
  r.Register<ZvMonster_Scal>("ZvMonster_Scal").Base<ZvMonster>();
  // Unlike the two monsters above, this one has fields beyond those listed for ZvMonster.
  r.Register<ZvMonster_Cant>("ZvMonster_Cant")
      .Base<ZvMonster>()
      .Field("MonsterRoute", &ZvMonster_Cant::MonsterRoute)
      .Field("waittime", &ZvMonster_Cant::waittime);
  r.Register<ZvProjectile>("ZvProjectile")
      .Base<ZvBaseObject>()
      .Field("_attackPower", &ZvProjectile::_attackPower)
      .Field("_attackArea", &ZvProjectile::_attackArea)
      .Field("_moveSpeed", &ZvProjectile::_moveSpeed)
      .Field("_hitEffect", &ZvProjectile::_hitEffect)
      .Field("_birthEffect", &ZvProjectile::_birthEffect);
}

void RegisterCamera(Corvel::TypeRegistry& r) {
  using C = ZvCameraController;
  using S = C::NSetting;
  // The builder is kept in a variable because the NestedField calls below go on adding to it.
  auto camera = r.Register<C>("ZvCameraController")
                    .Base<ZvBaseObject>()
                    .Field("SmoothTarget", &C::SmoothTarget)
                    .Field("TouchRange", &C::TouchRange)
                    .Method("ResetCamera", &C::ResetCamera);
  // A C++ member pointer cannot name a member of a member, so each setting takes two: one to
  // Setting and one to the field inside it. Nothing walks the struct, so a new setting needs its
  // own line.
  NestedField(camera, "Setting.MinZoomLimit", &C::Setting, &S::MinZoomLimit);
  // ZvStageViewport::Refresh overwrites this limit, and may lower the minimum, on the controller
  // it is given, so there a registered value is only a starting point.
  NestedField(camera, "Setting.MaxZoomLimit", &C::Setting, &S::MaxZoomLimit);
  NestedField(camera, "Setting.Distance", &C::Setting, &S::Distance);
  NestedField(camera, "Setting.ZoomSpeed", &C::Setting, &S::ZoomSpeed);
  NestedField(camera, "Setting.RotateXSpeed", &C::Setting, &S::RotateXSpeed);
  NestedField(camera, "Setting.RotateYSpeed", &C::Setting, &S::RotateYSpeed);
  NestedField(camera, "Setting.TargetYOffset", &C::Setting, &S::TargetYOffset);
  NestedField(camera, "Setting.MinXRotate", &C::Setting, &S::MinXRotate);
  NestedField(camera, "Setting.MaxXRotate", &C::Setting, &S::MaxXRotate);
}

} // namespace

// No group names a base that another group registers, so the three calls do not depend on each
// other's order.
void RegisterCommandTypes(Corvel::TypeRegistry& r) {
  RegisterBlocks(r);
  RegisterMonsters(r);
  RegisterCamera(r);
}

} // namespace Halvorn::Zarvo
