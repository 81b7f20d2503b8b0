#pragma once
// A world with a screen-space canvas that carries the window manager, the
// framework's types registered, templates loading from the resource store
// (the project's own unless a test points it at a temporary folder), and
// helpers that drive the pointer through Input and frame steps as the
// desktop does. The asset cache is emptied around every test, so each test
// sees its first load of a window.
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateResource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/asset/HAssetManager.h"
#include "framework/event/HEventHandler.h"
#include "framework/object/HFrameworkTypes.h"
#include "framework/window/HWindowManager.h"
#include "framework/window/HWindow_base.h"
#include "support/FrameworkFixture.h"

namespace ZarvoTest {

class WindowFixture : public FrameworkFixture {
protected:
  static constexpr const char* kGuiPath = "05. Gui/";

  WindowFixture() {
    Corvel::Screen::Reset();
    Corvel::Input::Reset();
    Halvorn::RegisterFrameworkTypes();
    Halvorn::HAssetManager::ReleaseCachingAssets();
    Halvorn::HAssetManager::SetDefaultAssetType(Halvorn::eAssetType::CorvelResources);
    Halvorn::HWindow_base::GuiPath = kGuiPath;
    Halvorn::HWindow_base::OnFocusWindow = nullptr;
    // Every load of a template announces itself: the count of loads.
    Halvorn::HEventHandler::RegisterEvent(
        Halvorn::HEvents::OnGameObjectAssetLoaded,
        Halvorn::HEventCallback::Of<std::shared_ptr<Corvel::TemplateResource>>(
            [this](const std::shared_ptr<Corvel::TemplateResource>& loaded) { loads.push_back(loaded); }));
  }
  ~WindowFixture() override {
    Halvorn::HWindow_base::GuiPath.clear();
    Halvorn::HWindow_base::OnFocusWindow = nullptr;
    Halvorn::HAssetManager::ReleaseCachingAssets();
    Halvorn::HAssetManager::SetDefaultAssetType(Halvorn::eAssetType::AddressableAsset);
    Corvel::Resources::SetRoot({});
    Corvel::Input::Reset();
  }

  // A root canvas with a scaler and a ray caster, as a scene's author makes it.
  static Corvel::Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0) {
    Corvel::RectTransform* rect = Corvel::RectTransform::Create(name);
    auto* canvas = rect->Owner()->AddComponent<Corvel::Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    rect->Owner()->AddComponent<Corvel::CanvasScaler>();
    rect->Owner()->AddComponent<Corvel::GraphicRaycaster>();
    return canvas;
  }

  // The manager on its own canvas, which becomes its BaseCanvas.
  Halvorn::HWindowManager* MakeManager() {
    baseCanvas = MakeCanvas("WindowCanvas");
    return baseCanvas->Owner()->AddComponent<Halvorn::HWindowManager>();
  }

  static Corvel::EventSystem* MakeEventSystem() {
    return Corvel::SceneObject::Create("EventSystem")->AddComponent<Corvel::EventSystem>();
  }

  // Steps frames until the task completes (a few at most) and gives its result.
  template <class T>
  T* Finish(const Corvel::Task<Corvel::Ref<T>>& task, int maxFrames = 5) {
    for (int i = 0; i < maxFrames && !task.IsDone(); ++i) Step();
    EXPECT_TRUE(task.IsDone()) << "still waiting after " << maxFrames << " frames";
    return task.IsDone() ? task.Result().Get() : nullptr;
  }

  // ----- the mouse, one frame per call
  void Press(Corvel::Vector2 position) {
    Corvel::Input::QueueMousePosition(position);
    Corvel::Input::QueueMouseButton(Corvel::MouseButton::Left, true);
    Step();
  }
  void Release(Corvel::Vector2 position) {
    Corvel::Input::QueueMousePosition(position);
    Corvel::Input::QueueMouseButton(Corvel::MouseButton::Left, false);
    Step();
  }
  void Click(Corvel::Vector2 position) {
    Press(position);
    Release(position);
  }
  // The screen point at the centre of a UI object.
  static Corvel::Vector2 CentreOf(const Corvel::SceneObject* object) {
    auto* rect = dynamic_cast<Corvel::RectTransform*>(object->GetTransform());
    return rect ? rect->WorldRect().Center() : Corvel::Vector2::Zero();
  }
  void ClickOn(const Corvel::SceneObject* object) { Click(CentreOf(object)); }

  Corvel::Canvas* baseCanvas = nullptr;
  // The templates loaded since the test began, in order.
  std::vector<std::shared_ptr<Corvel::TemplateResource>> loads;
};

} // namespace ZarvoTest
