#pragma once
// A button: a left click (or Press from code) while interactable raises
// onClick. A layout can also wire the click to a registered method of a
// component: the target object, the component's type name, the method's name
// and an optional argument given as text (a row of numbered buttons passes
// each its own number). That call runs after the listeners.
#include <string>

#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/ui/Selectable.h"

namespace Corvel {

class SceneObject;

struct ButtonClickCall {
  Ref<SceneObject> target;
  std::string component;
  std::string method;
  // Passed as the one argument when not empty; no argument otherwise.
  std::string argument;
};

class Button : public Selectable, public IPointerClickHandler {
public:
  Event<> onClick;

  const ButtonClickCall& ClickCall() const { return _call; }
  void SetClickCall(ButtonClickCall call) { _call = std::move(call); }
  SceneObject* ClickTarget() const { return _call.target.Get(); }
  void SetClickTarget(Ref<SceneObject> target) { _call.target = std::move(target); }
  const std::string& ClickComponent() const { return _call.component; }
  void SetClickComponent(std::string name) { _call.component = std::move(name); }
  const std::string& ClickMethod() const { return _call.method; }
  void SetClickMethod(std::string name) { _call.method = std::move(name); }
  const std::string& ClickArgument() const { return _call.argument; }
  void SetClickArgument(std::string argument) { _call.argument = std::move(argument); }

  // Clicks the button when it is active and interactable.
  void Press();

  void OnPointerClick(PointerEventData& eventData) override;

private:
  void InvokeClickCall();

  ButtonClickCall _call;
};

} // namespace Corvel
