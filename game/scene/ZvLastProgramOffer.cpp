/*
 * Adds a restore button to the save-and-load menu and ties it to the current level's kept program.
 * Build makes two objects under the menu: a holder carrying this component, and the button itself.
 * When the holder is enabled, OnEnable shows or hides the button by whether a file exists; a press
 * runs Restore, which loads the program and closes the menu.
 */
#include "game/scene/ZvLastProgramOffer.h"

#include "blocks/editor/Pyx_UI_ContextMenu.h"
#include "blocks/editor/Pyx_UiBuild.h"
#include "engine/core/SceneObject.h"
#include "engine/math/ColorContrast.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/scene/ZvLastProgram.h"
#include "game/scene/ZvScene_MainGame.h"
#include "session/ZvNetDataCenter.h"

namespace Halvorn::Zarvo {

namespace {

const Corvel::Color kGreen{0.3f, 0.68f, 0.35f, 1};
// The right half of the menu's title row, beside "저장하기 / 불러오기".
constexpr float kX = 290;
constexpr float kY = 10;
constexpr float kWidth = 250;
constexpr float kHeight = 60;

} // namespace

ZvLastProgramOffer* ZvLastProgramOffer::Build(Pyx_UI_ContextMenu& menu, ZvScene_MainGame& scene) {
  // The component stays off the button's own object: once that is switched off, OnEnable would not
  // run there when the menu opens, and the button could not come back.
  Corvel::SceneObject* holder = Corvel::RectTransform::Create("LastProgramOffer", menu.Owner())->Owner();
  auto* offer = holder->AddComponent<ZvLastProgramOffer>();
  Corvel::RectTransform* rect = Pyx_UiBuild::TopLeft("Restore", menu.Owner(), kX, kY, kWidth, kHeight);
  auto* button = rect->Owner()->AddComponent<Corvel::Button>();
  button->SetTargetGraphic(Pyx_UiBuild::Paint(rect, kGreen));
  Pyx_UiBuild::Write(Pyx_UiBuild::Fill("Label", rect->Owner()), kLabel, 22, Corvel::InkOn(kGreen),
                     Corvel::TextAnchor::MiddleCenter);
  button->onClick.AddListener({offer, &ZvLastProgramOffer::Restore});
  offer->_button = rect->Owner();
  offer->_menu = &menu;
  offer->_scene = &scene;
  return offer;
}

void ZvLastProgramOffer::OnEnable() {
  // Adding the component may enable it before Build has set the button.
  if (Corvel::SceneObject* button = _button.Get()) {
    button->SetActive(ZvLastProgram::Exists(ZvNetDataCenter::Stage(), ZvNetDataCenter::GameLevel()));
  }
}

void ZvLastProgramOffer::Restore() {
  ZvScene_MainGame* scene = _scene.Get();
  if (!scene) return;
  const Pyx_LoadReport report = ZvLastProgram::Restore(*scene, ZvNetDataCenter::Stage(), ZvNetDataCenter::GameLevel());
  if (!report.ok) Corvel::Log::Warning("ZvLastProgramOffer.Restore: {0}", report.error);
  // The menu closes after a failed load too; the failure goes to the log.
  if (Pyx_UI_ContextMenu* menu = _menu.Get()) menu->OnClick_Cancel();
}

} // namespace Halvorn::Zarvo
