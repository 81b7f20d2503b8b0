#pragma once
// "Is a T also a U?" asked without an instance of T. Throwing a null T* and
// catching it as a U* applies exactly the conversions the language allows
// from T to a public, unambiguous base U, the same answer dynamic_cast gives
// on a complete T. Templates use it to check that the object a reference
// names will carry a component of the wanted type (an interface included)
// before any object exists.
namespace Corvel {

using PointerThrower = void (*)();
using PointerCatcher = bool (*)(PointerThrower);

template <class T>
[[noreturn]] void ThrowNullPointer() {
  throw static_cast<T*>(nullptr);
}

template <class U>
bool CatchesAs(PointerThrower thrower) {
  try {
    thrower();
  } catch (U*) {
    return true;
  } catch (...) {
    return false;
  }
  return false;
}

} // namespace Corvel
