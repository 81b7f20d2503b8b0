#pragma once
// Resource paths come from content and saved data, so they are outside input:
// "07. Sound/Click_4", folders separated by "/", relative to the store's
// root, with no extension. Anything that could read outside the root, or
// name one file in two ways, is refused.
#include <optional>
#include <string>
#include <string_view>

namespace Corvel {

class ResourcePath {
public:
  // Why `path` is refused, or nothing when it is fine.
  static std::optional<std::string> Problem(std::string_view path);
  // The path fit for a message: a NUL shows as "\0".
  static std::string Printable(std::string_view path);
};

} // namespace Corvel
