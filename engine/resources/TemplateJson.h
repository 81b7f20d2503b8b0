#pragma once
// The JSON form of a template node, one object per file:
//   {"name": "Root", "active": true, "layer": 0, "tag": "", "id": "root",
//    "position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],
//    "components": [{"type": "Spinner", "fields": {"speed": 2.5}}],
//    "children": [{ ...the same shape... }]}
// Every key but "name" may be left out; keys this engine does not know are
// ignored. Reading checks the shape only; component types, fields and
// references are the TemplateChecker's.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/resources/TemplateError.h"
#include "engine/resources/TemplateNode.h"

namespace Corvel {

class TemplateJson {
public:
  // Fills `out` from `json`; `path` is where the node sits in the file.
  static std::optional<TemplateError> Read(const nlohmann::json& json, TemplateNode& out, const std::string& path = {});
  // Rotations are written as Euler degrees, the way files are authored.
  static nlohmann::json Write(const TemplateNode& node);

  // "children[0]" + "name" reads "children[0].name".
  static std::string JoinPath(const std::string& path, const std::string& key);

private:
  static std::optional<TemplateError> ReadPlacement(const nlohmann::json& json, TemplateNode& out,
                                                    const std::string& path);
  static std::optional<TemplateError> ReadComponents(const nlohmann::json& json, TemplateNode& out,
                                                     const std::string& path);
  static std::optional<TemplateError> ReadComponent(const nlohmann::json& json, ComponentSpec& out,
                                                    const std::string& path);
  static std::optional<TemplateError> ReadChildren(const nlohmann::json& json, TemplateNode& out,
                                                   const std::string& path);
};

} // namespace Corvel
