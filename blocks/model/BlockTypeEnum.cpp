/*
 * Converts block kinds to and from their template names through one table, so both directions
 * agree.
 */
#include "blocks/model/BlockTypeEnum.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<std::string_view, BlockTypeEnum>, 6> kNames = {{
    {"simple", BlockTypeEnum::simple},
    {"condition", BlockTypeEnum::condition},
    {"loop", BlockTypeEnum::loop},
    {"operation", BlockTypeEnum::operation},
    {"trigger", BlockTypeEnum::trigger},
    {"none", BlockTypeEnum::none},
}};

} // namespace

// Matching is exact: "Loop" gives nullopt, while "none" is a valid name with its own kind.
std::optional<BlockTypeEnum> ParseBlockType(std::string_view name) {
  for (const auto& [text, type] : kNames) {
    if (text == name) return type;
  }
  return std::nullopt;
}

std::string_view BlockTypeName(BlockTypeEnum type) {
  for (const auto& [text, value] : kNames) {
    if (value == type) return text;
  }
  // Reached for a number outside the enum, which then reads like the none kind.
  return "none";
}
