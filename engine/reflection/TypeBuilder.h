#pragma once
// The chain that fills in a registered type:
//   TypeRegistry::Instance().Register<Spinner>("Spinner")
//       .Base<Wheel>()
//       .Field("speed", &Spinner::speed)
//       .Property("label", &Spinner::Label, &Spinner::SetLabel)
//       .Method("Jump", &Spinner::Jump);
// A builder for a refused registration (a name clash) accepts the calls and
// records nothing. Registering fields brings in their codecs and the whole
// JSON library; code that only looks types up includes TypeRegistry.h.
#include <string>
#include <type_traits>
#include <utility>

#include "engine/reflection/FieldBinding.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/reflection/TypeRegistry.h"

namespace Corvel {

template <class T>
class TypeBuilder {
public:
  explicit TypeBuilder(TypeInfo* info) : _info(info) {}

  // The registered type whose fields and methods T inherits.
  template <class B>
  TypeBuilder& Base() {
    static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>, "Base: T does not derive from that type");
    if (_info) _info->SetBase(typeid(B));
    return *this;
  }

  template <class V, class C>
  TypeBuilder& Field(std::string name, V C::*member) {
    if (_info) _info->AddField(FieldBinding::ForMember<T>(std::move(name), member));
    return *this;
  }

  template <class Getter, class Setter>
  TypeBuilder& Property(std::string name, Getter getter, Setter setter) {
    if (_info) _info->AddField(FieldBinding::ForProperty<T>(std::move(name), getter, setter));
    return *this;
  }

  template <class F>
  TypeBuilder& Method(std::string name, F function) {
    static_assert(std::is_member_function_pointer_v<F>, "Method takes a member function");
    if (_info) _info->AddMethod(MethodInfo::For<T>(_info->Name(), std::move(name), function));
    return *this;
  }

  // Null when the registration was refused.
  const TypeInfo* Info() const { return _info; }

private:
  TypeInfo* _info;
};

template <class T>
TypeBuilder<T> TypeRegistry::Register(std::string name) {
  static_assert(std::is_base_of_v<Component, T>, "Register takes a component type");
  return TypeBuilder<T>(Admit(TypeInfo::Make<T>(std::move(name))));
}

} // namespace Corvel
