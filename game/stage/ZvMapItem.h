#pragma once
// Meat and eggs on the board. The dinosaur picks meat up whatever it is
// doing; an egg reacts only to a rescue or a destroy of its own kind. Each
// item acts once: a second collider of the same item, or a second check in
// the frame it was taken, finds it spent. A taken egg leaves a road behind,
// so the egg sensors stop answering for its tile.
#include <string_view>

#include "game/stage/ZvMapUnit.h"

namespace Halvorn::Zarvo {

class ZvMainAvatar;

class ZvMapItem : public ZvMapUnit {
public:
  // Points a pick-up, a rescue or a destroy adds to the score.
  static constexpr int kItemScore = 10;
  // What an item's hit points always read: items cannot be hurt.
  static constexpr float kItemHP = 10000.0f;

  eItemType itemType = eItemType::Meat;

  eMapUnitType UnitType() const override { return eMapUnitType::Item; }
  float HP() const override { return kItemHP; }
  bool IsLive() const override { return true; }
  // Taken already (or going): it acts no more.
  bool IsSpent() const { return _spent || IsGone(); }

  void OnPickup(ZvMainAvatar* player);
  void OnRescueEgg(ZvMainAvatar* player);
  void OnDestroyEgg(ZvMainAvatar* player);
  // The other action than its own was done beside an egg: it stays, and
  // remembers the wrong guess for the level's report.
  void OnWrongAction() { _wrongAction = !IsSpent(); }
  bool WrongActionTaken() const { return _wrongAction && !IsSpent(); }
  void OnDie() override {}

  bool GetCurrentAnimationName(std::string_view name) const;

private:
  // Score, log line, tile and removal shared by the three.
  bool Take(std::string_view logLine, bool countsAsMeat);

  bool _spent = false;
  bool _wrongAction = false;
};

// An inert object on the board (a rock, a tree).
class ZvMapObject : public ZvMapUnit {
public:
  eMapUnitType UnitType() const override { return eMapUnitType::MapObject; }
  float HP() const override { return ZvMapItem::kItemHP; }
  bool IsLive() const override { return true; }
};

} // namespace Halvorn::Zarvo
