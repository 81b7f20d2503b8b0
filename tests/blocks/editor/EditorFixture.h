#pragma once
// The coding screen (Pyx_EditorScene) in a fresh world at the 1920 x 1080
// reference size, driven the way the desktop drives it: pointer input
// queued on Input, one frame step of 1/60 s per change. Blocks are found
// by their top-left corner, where they snap.
#include <string>
#include <vector>

#include "blocks/Pyx_BlockTypes.h"
#include "blocks/editor/Pyx_DragDropManager.h"
#include "blocks/editor/Pyx_EditorScene.h"
#include "blocks/execution/Pyx_ExecutionManager.h"
#include "blocks/execution/Pyx_RunSettings.h"
#include "blocks/serializer/Pyx_DataFolder.h"
#include "blocks/model/Pyx_ProgrammingEnv.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Screen.h"
#include "framework/sound/HSoundManager.h"
#include "support/TempFolder.h"
#include "support/WorldFixture.h"

namespace ZarvoTest {

class EditorFixture : public WorldFixture {
protected:
  // Inside a block's header, clear of its items: where a pupil grabs it.
  static constexpr Corvel::Vector2 kGrip{8, -8};

  explicit EditorFixture(std::vector<Pyx_EditorPage> pages = {}) {
    Corvel::Screen::Reset();
    Corvel::Input::Reset();
    // The environment's menu lists the saves folder; never the user's own.
    Pyx_DataFolder::Set(data.Path());
    RegisterBlockTypes();
    Pyx_RunSettings::Current() = Pyx_RunSettings{};
    sound = Corvel::SceneObject::Create("SoundManager")->AddComponent<Halvorn::HSoundManager>();
    scene = Pyx_EditorScene::Build(pages);
    Step();
  }
  ~EditorFixture() override {
    Pyx_DataFolder::Set({});
    Corvel::Input::Reset();
    Corvel::Screen::Reset();
  }

  Corvel::SceneObject* Place(const std::string& templatePath, Corvel::Vector2 topLeft) {
    return scene.Place(templatePath, topLeft);
  }

  static Corvel::Vector2 Corner(const Corvel::SceneObject* object) {
    Corvel::Vector3 p = object->GetTransform()->Position();
    return {p.x, p.y};
  }

  // ----- the mouse, one frame per call
  void Press(Corvel::Vector2 at, Corvel::MouseButton button = Corvel::MouseButton::Left) {
    Corvel::Input::QueueMousePosition(at);
    Corvel::Input::QueueMouseButton(button, true);
    Step();
  }
  void Release(Corvel::Vector2 at, Corvel::MouseButton button = Corvel::MouseButton::Left) {
    Corvel::Input::QueueMousePosition(at);
    Corvel::Input::QueueMouseButton(button, false);
    Step();
  }
  // Straight to `to` in `frames` even steps.
  void MoveTo(Corvel::Vector2 from, Corvel::Vector2 to, int frames = 4) {
    for (int i = 1; i <= frames; ++i) {
      Corvel::Input::QueueMousePosition(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
      Step();
    }
  }
  // Press at `from`, move to `to` and hold there (not released).
  void Carry(Corvel::Vector2 from, Corvel::Vector2 to) {
    Press(from);
    MoveTo(from, to);
  }
  void DragAndDrop(Corvel::Vector2 from, Corvel::Vector2 to) {
    Carry(from, to);
    Release(to);
  }
  // Takes `block` by its header and lets go with its corner at `corner`.
  void DropCornerAt(Corvel::SceneObject* block, Corvel::Vector2 corner) {
    DragAndDrop(Corner(block) + kGrip, corner + kGrip);
  }

  Pyx_DragDropManager* Editor() const { return scene.dragDrop.Get(); }

  TempFolder data;
  Halvorn::HSoundManager* sound = nullptr;
  Pyx_EditorScene scene;
};

} // namespace ZarvoTest
