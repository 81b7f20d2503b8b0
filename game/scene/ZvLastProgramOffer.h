#pragma once
// The first thing the canvas's save-and-load menu offers in a level the
// pupil has played before: "지난 프로그램 불러오기", which puts the level's
// last program (ZvLastProgram) back on the canvas in one press and closes
// the menu. It sits in the menu's title row and shows only while such a
// program exists; it checks each time the menu opens.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Corvel {
class SceneObject;
}
class Pyx_UI_ContextMenu;

namespace Halvorn::Zarvo {

class ZvScene_MainGame;

class ZvLastProgramOffer : public Corvel::Behaviour {
public:
  static constexpr const char* kLabel = "지난 프로그램 불러오기";

  // Made inside `menu`'s object for `scene`.
  static ZvLastProgramOffer* Build(Pyx_UI_ContextMenu& menu, ZvScene_MainGame& scene);

  Corvel::SceneObject* Button() const { return _button.Get(); }
  void Restore();

  void OnEnable() override;

private:
  Corvel::Ref<Corvel::SceneObject> _button;
  Corvel::Ref<Pyx_UI_ContextMenu> _menu;
  Corvel::Ref<ZvScene_MainGame> _scene;
};

} // namespace Halvorn::Zarvo
