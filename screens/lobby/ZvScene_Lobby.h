#pragma once
// The lobby scene: a subtree under the scene manager that shows the lobby
// window while it is enabled and hides it while the main game runs. The
// window is authored as a template of its own ("05. Gui/ZvWindow_Lobby");
// when the layout does not place one, the scene makes it from that template
// as its child when it is created. A missing template leaves the scene with
// no window, logged once; the scene still switches.
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "framework/scene/HScene.h"

namespace Halvorn::Zarvo {

class ZvScene_Lobby : public HScene {
public:
  Corvel::Ref<Corvel::SceneObject> Window_Lobby;
  // The window's template, used only when Window_Lobby is not authored.
  std::string WindowTemplate = "05. Gui/ZvWindow_Lobby";

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

private:
  void MakeWindow();
};

} // namespace Halvorn::Zarvo
