#pragma once
// A block kind as its authors write it, one ".block" file per kind (JSON):
//   {"type": "loop", "color": "#FFAB19", "instruction": "Pyx_Ins_Repeat",
//    "sections": [{"header": [{"input": "10"}, {"label": "번 반복하기"}],
//                  "body": true}]}
// "type" is a BlockTypeEnum name. "color" is any colour form of templates.
// "instruction" names the registered instruction component; "fields"
// optionally sets its fields (references name item ids). Every section has
// header items, left to right, each one of:
//   {"label": text}                           a static text
//   {"input": default text}                   a typed literal; with
//                                             "number": true it takes
//                                             only a number
//   {"dropdown": [option, …], "value": index} a choice (value: 0, or -1 when
//                                             there are no options)
//   {"variable": name}                        a variable's name
// optionally with "id" (for references) and "width" (canvas units); a
// section may give "minHeight" (70) and "body": true. "name" defaults to the
// file's name: the block object is named after its template.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "blocks/model/BlockTypeEnum.h"

struct Pyx_BlockKindItem {
  enum class Kind { Label, InputField, Dropdown, VariableLabel };
  Kind kind = Kind::Label;
  std::string text;
  std::vector<std::string> options;
  int value = 0;
  std::string id;
  std::optional<float> width;
  bool number = false;  // an input that takes only a number
};

struct Pyx_BlockKindSection {
  std::vector<Pyx_BlockKindItem> header;
  bool hasBody = false;
  float minHeight = 70;
};

struct Pyx_BlockKind {
  std::string name;
  BlockTypeEnum type = BlockTypeEnum::simple;
  nlohmann::json color = "#FFFFFF";
  std::string instruction;
  nlohmann::json fields = nlohmann::json::object();
  std::vector<Pyx_BlockKindSection> sections;

  // Logs one error naming `sourceName` and where the problem is, and gives
  // nothing, when the content is bad. `defaultName` is used without "name".
  static std::optional<Pyx_BlockKind> Parse(const nlohmann::json& json, const std::string& sourceName,
                                            const std::string& defaultName);
};
