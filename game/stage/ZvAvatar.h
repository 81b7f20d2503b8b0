#pragma once
// A map unit that acts: it has an animation controller (the first on its
// object or its children) and a launch point for what it throws.
#include "engine/core/Ref.h"
#include "game/stage/ZvMapUnit.h"

namespace Halvorn::Zarvo {

class ZvAvatar : public ZvMapUnit {
public:
  eAvatarState AvatarState() const { return _avatarState; }
  Corvel::Transform* FirePoint() const { return _firePoint.Get(); }
  void SetFirePoint(Corvel::Transform* point);

  void Awake() override;
  void OnEnable() override;

protected:
  eAvatarState _avatarState = eAvatarState::Idle;

private:
  Corvel::Ref<Corvel::Transform> _firePoint;
};

} // namespace Halvorn::Zarvo
