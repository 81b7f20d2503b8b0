#pragma once
// The lobby's second popup, which closing the stage popup shows. Its
// contents are the sign-up form only for a pupil who is not signed in; a
// pupil who is (a key from the sign-in panel or a launcher) sees the lobby's
// own start panel through it, the form and its dimming hidden, and can press
// start, 내 정보 or 순위 at once.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace Halvorn::Zarvo {

class ZvSignUpEntry : public Corvel::Behaviour {
public:
  // What shows only to a pupil not signed in: the dimming and the form.
  std::vector<Corvel::Ref<Corvel::SceneObject>> SignedOutOnly;

protected:
  void OnEnable() override;
};

} // namespace Halvorn::Zarvo
