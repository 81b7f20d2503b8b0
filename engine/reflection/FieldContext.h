#pragma once
// What reference fields need from around them. A Ref field's JSON is the id of
// an object inside the same template, so reading or writing one needs the
// template at hand: the checker asks whether an id can be the target, an
// instantiation finds the new object, a capture names a live one. Fields read
// with no context (a named call at run time) cannot hold references.
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <type_traits>

#include "engine/reflection/TypeTest.h"

namespace Corvel {

class SceneObject;

// The type a reference points at, as the template checker needs it.
struct RefTarget {
  std::type_index type;
  bool anyObject;  // Ref<SceneObject>: every object qualifies
  PointerCatcher catches;

  template <class U>
  static RefTarget For() {
    return {std::type_index(typeid(U)), std::is_same_v<std::remove_cv_t<U>, SceneObject>, &CatchesAs<U>};
  }
};

class FieldContext {
public:
  virtual ~FieldContext() = default;
  // While a template is checked: why `id` cannot be the target, or nothing
  // when it can.
  virtual std::optional<std::string> CheckTarget(std::string_view id, const RefTarget& target) const;
  // While a template is instantiated: the new object that carries `id`.
  virtual SceneObject* FindObject(std::string_view id) const;
  // While live objects are captured: the id that names `object`, or the empty
  // text when it cannot be named (the reference is then written as null).
  virtual std::string IdOf(const SceneObject& object);
};

} // namespace Corvel
