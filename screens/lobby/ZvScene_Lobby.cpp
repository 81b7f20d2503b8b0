#include "screens/lobby/ZvScene_Lobby.h"

#include "engine/resources/Resources.h"
#include "framework/schedule/HLogger.h"

namespace Halvorn::Zarvo {

void ZvScene_Lobby::Awake() {
  HScene::Awake();
  if (!Window_Lobby) MakeWindow();
}

// The template's root is active, so the window wakes and its OnEnable runs
// at once, inside this Awake; the scene's own OnEnable then finds it shown.
// From then on the scene shows and hides it with itself, as it does a window
// placed in the layout.
void ZvScene_Lobby::MakeWindow() {
  Corvel::SceneObject* window = Corvel::Resources::InstantiateTemplate(WindowTemplate, Owner());
  if (!window) {
    HLogger::WriteError("ZvScene_Lobby.Awake error: no lobby window at {0}.", WindowTemplate);
    return;
  }
  Window_Lobby = window;
}

// The scene switches even without a window: the scene manager's bookkeeping
// must not depend on a layout being complete.
void ZvScene_Lobby::OnEnable() {
  SetCurrent(this);
  if (Corvel::SceneObject* window = Window_Lobby.Get()) window->SetActive(true);
}

void ZvScene_Lobby::OnDisable() {
  if (Corvel::SceneObject* window = Window_Lobby.Get()) window->SetActive(false);
  HScene::OnDisable();
}

} // namespace Halvorn::Zarvo
