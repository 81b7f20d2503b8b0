#pragma once
// A world with the screen at the 1920 x 1080 reference size, and helpers to
// build UI and to drive the pointer through Input and frame steps, the way
// the desktop backend does.
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "support/WorldFixture.h"

namespace ZarvoTest {

class UiFixture : public WorldFixture {
protected:
  UiFixture() { Corvel::Screen::Reset(); }
  ~UiFixture() override { Corvel::Screen::Reset(); }

  // A root canvas with a scaler and a ray caster.
  Corvel::Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    Corvel::RectTransform* rect = Corvel::RectTransform::Create(name);
    auto* canvas = rect->Owner()->AddComponent<Corvel::Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    rect->Owner()->AddComponent<Corvel::CanvasScaler>();
    rect->Owner()->AddComponent<Corvel::GraphicRaycaster>();
    return canvas;
  }

  // A centre-anchored rectangle `size` big with its centre at `position`
  // from the parent's centre.
  static Corvel::RectTransform* MakeRect(const std::string& name, Corvel::SceneObject* parent,
                                         Corvel::Vector2 position, Corvel::Vector2 size) {
    Corvel::RectTransform* rect = Corvel::RectTransform::Create(name, parent);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
  }

  static Corvel::Image* MakeImage(const std::string& name, Corvel::SceneObject* parent, Corvel::Vector2 position,
                                  Corvel::Vector2 size) {
    return MakeRect(name, parent, position, size)->Owner()->AddComponent<Corvel::Image>();
  }

  static Corvel::SceneObject* Owner(Corvel::Component* component) { return component->Owner(); }

  Corvel::EventSystem* MakeEventSystem() {
    return Corvel::SceneObject::Create("EventSystem")->AddComponent<Corvel::EventSystem>();
  }

  // ----- the mouse, one frame per call
  void MoveMouse(Corvel::Vector2 position) {
    Corvel::Input::QueueMousePosition(position);
    Step();
  }
  void PressMouse(Corvel::Vector2 position, Corvel::MouseButton button = Corvel::MouseButton::Left) {
    Corvel::Input::QueueMousePosition(position);
    Corvel::Input::QueueMouseButton(button, true);
    Step();
  }
  void ReleaseMouse(Corvel::Vector2 position, Corvel::MouseButton button = Corvel::MouseButton::Left) {
    Corvel::Input::QueueMousePosition(position);
    Corvel::Input::QueueMouseButton(button, false);
    Step();
  }
  void Click(Corvel::Vector2 position, Corvel::MouseButton button = Corvel::MouseButton::Left) {
    PressMouse(position, button);
    ReleaseMouse(position, button);
  }

  static std::vector<std::string> HitNames(const std::vector<Corvel::RaycastResult>& hits) {
    std::vector<std::string> names;
    for (const auto& hit : hits) names.push_back(hit.Object() ? hit.Object()->Name() : "(gone)");
    return names;
  }
};

} // namespace ZarvoTest
