#pragma once
// Why a template did not load: the JSON path of the offending value and what
// is wrong with it. Logged once, as
//   Blocks/Repeat.json: components[0].fields.count: expected an integer
#include <string>
#include <string_view>

namespace Corvel {

struct TemplateError {
  std::string path;  // empty for the file as a whole
  std::string message;

  std::string Describe(std::string_view sourceName) const {
    std::string text(sourceName);
    if (!path.empty()) text += ": " + path;
    return text + ": " + message;
  }
};

} // namespace Corvel
