#pragma once
// What went wrong while a field's JSON was read or checked: the message, and
// where inside the value it happened ("[2]" for the third element of a list),
// so the template that holds the field can name the full JSON path.
#include <string>
#include <string_view>
#include <utility>

namespace Corvel {

struct FieldError {
  std::string where;
  std::string message;

  static FieldError Expected(std::string_view what) { return {"", "expected " + std::string(what)}; }
  static FieldError Because(std::string message) { return {"", std::move(message)}; }
  // The same error seen from one level up: "[2]" then ".x" reads "[2].x".
  FieldError Inside(std::string_view prefix) const { return {std::string(prefix) + where, message}; }
};

} // namespace Corvel
