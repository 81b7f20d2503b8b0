#pragma once
// The framework's log front end: information, warnings and errors with
// numbered placeholders ("{0}", "{1}", …), written through the engine's log
// sinks. Messages carry their own tag or start with class and operation:
//   HLogger::WriteWarning("[Warning] Repeat Delay is Zero. Function Call Just Once.");
//   HLogger::Write("HEventHandler.RegisterEvent error: target object cannot be null.");
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "engine/log/Log.h"

namespace Halvorn {

enum class eLogColor : std::int32_t {
  BLACK = 0, RED = 1, YELLOW = 2, BLUE = 3, GRAY = 4, GREEN = 5, CYAN = 6, CLEAR = 7, WHITE = 8
};

class HLogger {
public:
  template <class... A> static void Write(std::string_view log, A&&... args) {
    Corvel::Log::Info(log, std::forward<A>(args)...);
  }
  template <class... A> static void WriteFormat(std::string_view log, A&&... args) {
    Corvel::Log::Info(log, std::forward<A>(args)...);
  }
  template <class... A> static void WriteWarning(std::string_view log, A&&... args) {
    Corvel::Log::Warning(log, std::forward<A>(args)...);
  }
  template <class... A> static void WriteError(std::string_view log, A&&... args) {
    Corvel::Log::Error(log, std::forward<A>(args)...);
  }

  // Only when `flag` is true. The flag must be a real bool, so that a text
  // pattern never passes for one.
  template <std::same_as<bool> B, class... A> static void Write(B flag, std::string_view log, A&&... args) {
    if (flag) Write(log, std::forward<A>(args)...);
  }
  template <std::same_as<bool> B, class... A> static void WriteWarning(B flag, std::string_view log, A&&... args) {
    if (flag) WriteWarning(log, std::forward<A>(args)...);
  }
  template <std::same_as<bool> B, class... A> static void WriteError(B flag, std::string_view log, A&&... args) {
    if (flag) WriteError(log, std::forward<A>(args)...);
  }

  // Information level, wrapped as "<color=red>…</color>" before formatting.
  // WHITE and anything past CLEAR have no tag and write the text as it is.
  template <class... A> static void ColorWrite(eLogColor col, std::string_view log, A&&... args) {
    Write(ColorPattern(col, log), std::forward<A>(args)...);
  }

  // "<color=" + name + ">" + log + "</color>", or `log` for colours without a name.
  static std::string ColorPattern(eLogColor col, std::string_view log);
};

} // namespace Halvorn
