#pragma once
// The sensor blocks: what kind of tile lies ahead of the dinosaur (the
// centre of the neighbouring tile it faces), or, for the goal, under it.
// Each answers "true" or "false" for the condition inputs of the control
// blocks, "false" when there is no tile there (beyond the front or back
// edge; the board clamps left and right to its edge tiles), no board or no
// dinosaur. TargetPosition keeps the world point last probed.
#include <string>

#include "blocks/execution/Pyx_InstructionBase.h"
#include "engine/math/Vector3.h"
#include "game/stage/ZvStageTypes.h"

class Pyx_TileSensor : public Pyx_InstructionBase {
public:
  using eTileMapType = Halvorn::Zarvo::eTileMapType;

  Corvel::Vector3 TargetPosition;

  std::string Operation() override;

protected:
  enum class Probe { Ahead, Underfoot };
  Pyx_TileSensor(eTileMapType kind, Probe probe) : _kind(kind), _probe(probe) {}

private:
  eTileMapType _kind;
  Probe _probe;
};

// Fire ahead.
class Pyx_Var_Fire : public Pyx_TileSensor {
public:
  Pyx_Var_Fire() : Pyx_TileSensor(eTileMapType::Fire, Probe::Ahead) {}
};

// A Rex ahead (its tile turns to road once it is defeated).
class Pyz_Var_Rex : public Pyx_TileSensor {
public:
  Pyz_Var_Rex() : Pyx_TileSensor(eTileMapType::Monster_Rex, Probe::Ahead) {}
};

// A walking Cant's mark ahead: it is about to pass.
class Pyx_Var_Cant : public Pyx_TileSensor {
public:
  Pyx_Var_Cant() : Pyx_TileSensor(eTileMapType::Monster_Cant_End, Probe::Ahead) {}
};

class Pyx_Var_Egg_Rescue : public Pyx_TileSensor {
public:
  Pyx_Var_Egg_Rescue() : Pyx_TileSensor(eTileMapType::Egg_Rescue, Probe::Ahead) {}
};

class Pyx_Var_Egg_Destroy : public Pyx_TileSensor {
public:
  Pyx_Var_Egg_Destroy() : Pyx_TileSensor(eTileMapType::Egg_Destroy, Probe::Ahead) {}
};

// The dinosaur stands on the goal.
class Pyx_Var_End : public Pyx_TileSensor {
public:
  Pyx_Var_End() : Pyx_TileSensor(eTileMapType::End, Probe::Underfoot) {}
};
