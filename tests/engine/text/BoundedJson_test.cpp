// JSON from outside the game read with a cap on nesting: the cap is exact,
// what the parser throws comes through, and a document far too deep is
// refused quickly instead of built.
#include "engine/text/BoundedJson.h"

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

using namespace Corvel;
using nlohmann::json;

namespace {

// Feeds JSON texts to ParseBoundedJson, which reports trouble by throwing, and to
// TryParseBoundedJson, which returns no value and fills an error text. Small handwritten documents
// pin the exact cap and the messages, while the generators here build the very deep ones. Accepted
// values are compared with what the plain parser makes of the same text, so the cap must not alter
// a result.
std::string NestedArrays(int depth) {
  return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']');
}

// A depth of 2 gives {"a":{"a":0}}: the number at the core adds no level.
std::string NestedObjects(int depth) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += "{\"a\":";
  return text + "0" + std::string(static_cast<std::size_t>(depth), '}');
}

constexpr const char* kAccepted = "";

struct DepthCase {
  const char* name;
  std::string text;
  int maxDepth;
  const char* error;  // kAccepted, or why it is refused
};

// Depth is the longest chain of open brackets: {"a": [[1]]} has three levels, an object and two
// arrays, while [[1], [2], {"b": 3}] has two, as each sibling closes before the next opens.
TEST(BoundedJson, TheCapCountsLevelsOfArraysAndObjects) {
  const DepthCase cases[] = {
      {"a number has no level", "7", 0, kAccepted},
      {"an empty object is one level", "{}", 1, kAccepted},
      {"one level under a cap of none", "[]", 0, "JSON nested more than 0 levels deep"},
      {"two levels at a cap of two", R"({"a": [1]})", 2, kAccepted},
      {"three levels at a cap of two", R"({"a": [[1]]})", 2, "JSON nested more than 2 levels deep"},
      {"siblings do not add up", R"([[1], [2], {"b": 3}])", 2, kAccepted},
      {"a bracket in a text is no level", R"(["[[[[{{{{"])", 1, kAccepted},
      {"objects count like arrays", R"({"a":{"b":{"c":{}}}})", 3, "JSON nested more than 3 levels deep"},
      {"a star document at its cap", R"({"grade1": {"stage1": [3, 2, 0, 0, 0]}})", 3, kAccepted},
  };
  for (const DepthCase& c : cases) {
    std::string error;
    const auto value = TryParseBoundedJson(c.text, c.maxDepth, &error);
    EXPECT_EQ(error, c.error) << c.name;
    if (value) {
      EXPECT_EQ(*value, json::parse(c.text)) << c.name;
    }
  }
}

TEST(BoundedJson, AHundredThousandLevelsAreRefusedWithTheirOwnException) {
  // The third text puts an object around the arrays, so the cap is also passed where the two kinds
  // mix.
  for (const std::string& text : {NestedArrays(100'000), NestedObjects(100'000), "{\"a\":" + NestedArrays(100'000) + "}"}) {
    EXPECT_THROW(ParseBoundedJson(text, 32), JsonTooDeep) << text.substr(0, 8);
  }
}

TEST(BoundedJson, WhatTheParserThrowsComesThrough) {
  struct Case { const char* text; const char* error; };
  // The cap of 8 is out of play here. 1e400 is beyond the range of a double, and the byte \xff,
  // which no UTF-8 text contains, stands at column 8.
  const Case cases[] = {
      {R"({"v": 1e400})", "[json.exception.out_of_range.406] number overflow parsing '1e400'"},
      {R"({"v": 1,})", "[json.exception.parse_error.101] parse error at line 1, column 9"},
      {"{\"v\": \"\xff\"}", "[json.exception.parse_error.101] parse error at line 1, column 8"},
      {"", "[json.exception.parse_error.101] parse error at line 1, column 1"},
  };
  for (const Case& c : cases) {
    EXPECT_THROW(ParseBoundedJson(c.text, 8), json::exception) << c.text;
    std::string error;
    EXPECT_FALSE(TryParseBoundedJson(c.text, 8, &error)) << c.text;
    // rfind from position 0 matches at the very start or not at all, so the rest of the parser's
    // wording is left open.
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
  }
}

TEST(BoundedJson, CommentsAreSkippedOnlyWhenAsked) {
  // Holds both comment forms, and a // inside a string, which must survive the skipping.
  const std::string text = "// the school's server\n{\"serverUrl\": \"https://school.example\" /* set by Ms Han */}";
  EXPECT_FALSE(TryParseBoundedJson(text, 4));
  const auto read = TryParseBoundedJson(text, 4, nullptr, JsonComments::Skipped);
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, json({{"serverUrl", "https://school.example"}}));
}

} // namespace
