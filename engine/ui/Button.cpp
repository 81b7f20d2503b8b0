/*
 * Turns a left click or a call to Press into onClick, followed by one optional call looked up by
 * name. Both routes meet in Press, which checks the button's state. The wired call is resolved
 * anew on each click, so a target, component or method that can't be found ends in a warning.
 */
#include "engine/ui/Button.h"

#include <any>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/ui/PointerEventData.h"

namespace Corvel {

void Button::Press() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
  InvokeClickCall();
}

void Button::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != MouseButton::Left) return;
  Press();
}

void Button::InvokeClickCall() {
  // No method name means nothing is wired, which is not worth a warning.
  if (_call.method.empty()) return;
  SceneObject* target = _call.target.Get();
  const TypeInfo* type = TypeRegistry::Instance().Find(_call.component);
  Component* component = nullptr;
  if (target && type) {
    for (const auto& c : target->Components()) {
      // The first match in component order wins; torn-down components are passed over.
      if (!c->IsTornDown() && type->IsInstance(*c)) {
        component = c.get();
        break;
      }
    }
  }
  const MethodInfo* method = type ? type->FindMethod(_call.method) : nullptr;
  if (!component || !method) {
    Log::Warning("Button '{0}': nothing to call for {1}.{2} on '{3}'.", Name(), _call.component, _call.method,
                 target ? target->Name() : std::string("none"));
    return;
  }
  std::vector<std::any> args;
  if (!_call.argument.empty()) args.emplace_back(_call.argument);
  InvokeResult result = method->Invoke(*component, args);
  if (!result) Log::Warning("Button '{0}': {1}", Name(), result.Error());
}

} // namespace Corvel
