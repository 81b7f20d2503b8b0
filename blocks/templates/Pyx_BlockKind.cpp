/*
 * Turns the JSON of one block kind into a Pyx_BlockKind, checking it while copying. Parse sets the
 * default name and calls ReadKind, which calls ReadSection for each section, which calls ReadItem
 * for each header item. A reader stops at its first problem and returns it with the path built up
 * on the way down, so an error deep inside still names its place. Parse does the logging and drops
 * the half-filled kind on an error.
 */
#include "blocks/templates/Pyx_BlockKind.h"

#include <fmt/format.h>

#include "engine/log/Log.h"

namespace {

// The first problem found, with the JSON path where it sits.
struct KindError {
  std::string path;
  std::string message;
};

using Json = nlohmann::json;

std::optional<KindError> ReadItem(const Json& json, const std::string& path, Pyx_BlockKindItem& out) {
  if (!json.is_object()) return KindError{path, "an item must be an object"};
  // Counting the keys catches an item with none of them as well as one with two, so the branches
  // below can choose by presence alone.
  int kinds = 0;
  for (const char* key : {"label", "input", "dropdown", "variable"}) kinds += json.contains(key) ? 1 : 0;
  if (kinds != 1) return KindError{path, "an item has exactly one of \"label\", \"input\", \"dropdown\", \"variable\""};
  if (json.contains("dropdown")) {
    const Json& options = json["dropdown"];
    if (!options.is_array()) return KindError{path + ".dropdown", "the options must be an array of texts"};
    out.kind = Pyx_BlockKindItem::Kind::Dropdown;
    for (const Json& option : options) {
      if (!option.is_string()) return KindError{path + ".dropdown", "the options must be an array of texts"};
      out.options.push_back(option.get<std::string>());
    }
    // Set after the options are read, because the default and the range below depend on their
    // number. With three options -1 to 2 pass and 3 is refused; with none, only -1 passes.
    out.value = out.options.empty() ? -1 : 0;
    if (json.contains("value")) {
      const Json& value = json["value"];
      if (!value.is_number_integer() || value.get<int>() < -1 ||
          value.get<int>() >= static_cast<int>(out.options.size())) {
        return KindError{path + ".value", "the value must be -1 or the index of an option"};
      }
      out.value = value.get<int>();
    }
  } else {
    // The key and the kind are chosen by the same tests in the same order and must stay in step.
    // "variable" needs no test of its own, since the count above leaves nothing else.
    const char* key = json.contains("label") ? "label" : json.contains("input") ? "input" : "variable";
    out.kind = json.contains("label")   ? Pyx_BlockKindItem::Kind::Label
               : json.contains("input") ? Pyx_BlockKindItem::Kind::InputField
                                        : Pyx_BlockKindItem::Kind::VariableLabel;
    if (!json[key].is_string()) return KindError{path + "." + key, "must be a text"};
    out.text = json[key].get<std::string>();
  }
  if (json.contains("id")) {
    // An empty id is an error, so an empty Pyx_BlockKindItem::id can only mean that none was
    // written.
    if (!json["id"].is_string() || json["id"].get<std::string>().empty())
      return KindError{path + ".id", "must be a text"};
    out.id = json["id"].get<std::string>();
  }
  if (json.contains("number")) {
    // On a label, dropdown or variable even "number": false is an error, so a misplaced flag is
    // not passed over in silence.
    if (!json["number"].is_boolean() || !json.contains("input"))
      return KindError{path + ".number", "must be true or false, on an input"};
    out.number = json["number"].get<bool>();
  }
  // Without a width the optional stays empty, and the template builder measures a label's text or
  // takes its minimum width for an input or dropdown.
  if (json.contains("width")) {
    if (!json["width"].is_number() || json["width"].get<float>() <= 0)
      return KindError{path + ".width", "must be a positive number"};
    out.width = json["width"].get<float>();
  }
  return std::nullopt;
}

std::optional<KindError> ReadSection(const Json& json, const std::string& path, Pyx_BlockKindSection& out) {
  if (!json.is_object()) return KindError{path, "a section must be an object"};
  if (!json.contains("header") || !json["header"].is_array())
    return KindError{path + ".header", "must be an array of items"};
  const Json& header = json["header"];
  for (std::size_t i = 0; i < header.size(); ++i) {
    Pyx_BlockKindItem item;
    // Each level adds its own step to the path, giving for example "sections[0].header[1].width".
    // The item is added only once it has been read without error.
    if (auto error = ReadItem(header[i], path + ".header[" + std::to_string(i) + "]", item)) return error;
    out.header.push_back(std::move(item));
  }
  if (json.contains("body")) {
    if (!json["body"].is_boolean()) return KindError{path + ".body", "must be true or false"};
    out.hasBody = json["body"].get<bool>();
  }
  if (json.contains("minHeight")) {
    if (!json["minHeight"].is_number() || json["minHeight"].get<float>() <= 0) {
      return KindError{path + ".minHeight", "must be a positive number"};
    }
    out.minHeight = json["minHeight"].get<float>();
  }
  return std::nullopt;
}

std::optional<KindError> ReadKind(const Json& json, Pyx_BlockKind& out) {
  if (!json.is_object()) return KindError{"", "a block kind must be an object"};
  if (json.contains("name")) {
    // A name in the JSON replaces the default that Parse put in. An empty one is an error and does
    // not fall back to that default.
    if (!json["name"].is_string() || json["name"].get<std::string>().empty())
      return KindError{"name", "must be a text"};
    out.name = json["name"].get<std::string>();
  }
  if (!json.contains("type") || !json["type"].is_string()) return KindError{"type", "must name a block type"};
  std::optional<BlockTypeEnum> type = ParseBlockType(json["type"].get<std::string>());
  if (!type) return KindError{"type", fmt::format("\"{}\" is no block type", json["type"].get<std::string>())};
  out.type = *type;
  // Kept as JSON and not checked here, since a colour has several forms; the builder hands it on
  // to the components as it is.
  if (json.contains("color")) out.color = json["color"];
  if (json.contains("instruction")) {
    if (!json["instruction"].is_string()) return KindError{"instruction", "must name a component type"};
    out.instruction = json["instruction"].get<std::string>();
  }
  // Has to come after the type is read, because blocks of type none are the exception that may go
  // without an instruction.
  if (out.instruction.empty() && out.type != BlockTypeEnum::none) {
    return KindError{"instruction", "every block that stands in a program needs an instruction"};
  }
  if (json.contains("fields")) {
    if (!json["fields"].is_object()) return KindError{"fields", "must be an object"};
    out.fields = json["fields"];
  }
  // At least one section is required because the trigger check below and the builder's HeaderSize
  // call sections.front(), which is undefined on an empty vector.
  if (!json.contains("sections") || !json["sections"].is_array() || json["sections"].empty()) {
    return KindError{"sections", "must be an array of at least one section"};
  }
  const Json& sections = json["sections"];
  for (std::size_t i = 0; i < sections.size(); ++i) {
    Pyx_BlockKindSection section;
    if (auto error = ReadSection(sections[i], "sections[" + std::to_string(i) + "]", section)) return error;
    out.sections.push_back(std::move(section));
  }
  if (out.type == BlockTypeEnum::trigger && !out.sections.front().hasBody) {
    return KindError{"sections[0].body", "a trigger's first section holds its script and needs a body"};
  }
  // Every section is checked here, while the trigger's rule above binds only the first.
  if (out.type == BlockTypeEnum::operation) {
    for (std::size_t i = 0; i < out.sections.size(); ++i) {
      if (out.sections[i].hasBody)
        return KindError{"sections[" + std::to_string(i) + "].body", "an operation has no body"};
    }
  }
  return std::nullopt;
}

} // namespace

std::optional<Pyx_BlockKind> Pyx_BlockKind::Parse(const nlohmann::json& json, const std::string& sourceName,
                                                  const std::string& defaultName) {
  Pyx_BlockKind kind;
  kind.name = defaultName;
  if (auto error = ReadKind(json, kind)) {
    // The path is empty when the JSON as a whole is no object; the source name then stands alone.
    // Otherwise the log reads like "repeat.block: sections[0].body".
    std::string where = error->path.empty() ? sourceName : sourceName + ": " + error->path;
    Corvel::Log::Error("Block kind {0}: {1}.", where, error->message);
    return std::nullopt;
  }
  // ReadKind refuses an empty "name", so this is reached when the JSON has no name and defaultName
  // is empty too.
  if (kind.name.empty()) {
    Corvel::Log::Error("Block kind {0}: the block has no name.", sourceName);
    return std::nullopt;
  }
  return kind;
}
