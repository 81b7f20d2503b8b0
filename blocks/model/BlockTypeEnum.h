#pragma once
// The kinds of block. The number of each kind is part of the block
// templates and of the stepping rules: loops are always entered on the next
// frame, triggers own a stack, operations sit inside a header.
#include <cstdint>
#include <optional>
#include <string_view>

enum class BlockTypeEnum : std::int32_t { simple = 0, condition = 1, loop = 2, operation = 3, trigger = 4, none = 5 };

// "simple", "condition", … as the block template files write them.
std::optional<BlockTypeEnum> ParseBlockType(std::string_view name);
std::string_view BlockTypeName(BlockTypeEnum type);
