/*
 * Shows or hides the listed objects by the sign-in state, read each time the component is enabled.
 */
#include "screens/lobby/ZvSignUpEntry.h"

#include "net/NetworkManager.h"

namespace Halvorn::Zarvo {

void ZvSignUpEntry::OnEnable() {
  // A uuid alone is enough, even while isLogin is still false.
  const bool signedIn = NetworkManager::isLogin || !NetworkManager::uuid.empty();
  for (const auto& part : SignedOutOnly) {
    if (Corvel::SceneObject* object = part.Get()) object->SetActive(!signedIn);
  }
}

} // namespace Halvorn::Zarvo
