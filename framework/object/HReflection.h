#pragma once
// Named-method lookup for framework objects, over the engine's registry of
// invocable methods: a component's most derived registered type and its
// registered bases are searched, and hits are cached per type. A miss is not
// cached, so a method registered later is still found. Types register their
// methods at start-up, before the first named call. Main thread only.
#include <string_view>

namespace Corvel {
class Component;
class MethodInfo;
class TypeInfo;
} // namespace Corvel

namespace Halvorn {

class HReflection {
public:
  // Null when the component's type is unregistered or has no such method.
  static const Corvel::MethodInfo* FindMethod(const Corvel::Component& component, std::string_view methodName);
  static const Corvel::MethodInfo* FindMethod(const Corvel::TypeInfo& type, std::string_view methodName);
};

} // namespace Halvorn
