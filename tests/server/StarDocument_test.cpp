// Merging progress documents: per level the greater count, nothing the
// server holds replaced by a value of another kind.
#include "server/StarDocument.h"

#include <gtest/gtest.h>

namespace ZarvoPlatformTest {
namespace {

using ZarvoPlatform::MergeStarDocuments;
using ZarvoPlatform::ParseStarDocument;

// The merged text is compared byte for byte. nlohmann::json sorts object keys by default, so a new
// row must spell its result with sorted keys and no spaces: "grade1" before "note", "stage1"
// before "stage4".
TEST(StarDocumentMerge, Cases) {
  struct Case {
    const char* what;
    const char* stored;
    const char* upload;
    const char* merged;
  };
  // In the second row [3,1,0,0,0] meets [1,2,0,0,0]: place by place 3 beats 1 and 2 beats 1,
  // giving [3,2,0,0,0]. In the null row the null leaves the stored 3 alone while the 3 beside it
  // still replaces the 2.
  const Case cases[] = {
      {"into nothing", "{}", R"({"grade1":{"stage2":[0,0,3,0,0]}})", R"({"grade1":{"stage2":[0,0,3,0,0]}})"},
      {"greater count per level", R"({"grade1":{"stage1":[3,1,0,0,0]}})", R"({"grade1":{"stage1":[1,2,0,0,0]}})",
       R"({"grade1":{"stage1":[3,2,0,0,0]}})"},
      {"other stages stay", R"({"grade1":{"stage1":[3,0,0,0,0]}})", R"({"grade1":{"stage4":[0,1,0,0,0]}})",
       R"({"grade1":{"stage1":[3,0,0,0,0],"stage4":[0,1,0,0,0]}})"},
      {"other grades stay", R"({"grade2":{"stage1":[2]}})", R"({"grade1":{"stage1":[1]}})",
       R"({"grade1":{"stage1":[1]},"grade2":{"stage1":[2]}})"},
      {"a shorter upload keeps the rest", R"({"grade1":{"stage3":[1,2,3,1,1]}})", R"({"grade1":{"stage3":[2,1,3]}})",
       R"({"grade1":{"stage3":[2,2,3,1,1]}})"},
      {"a longer upload adds levels", R"({"grade1":{"stage3":[1,2,3]}})", R"({"grade1":{"stage3":[0,0,0,0,2]}})",
       R"({"grade1":{"stage3":[1,2,3,0,2]}})"},
      {"stars not replaced by text", R"({"grade1":{"stage1":[3,0,0,0,0]}})", R"({"grade1":{"stage1":"none"}})",
       R"({"grade1":{"stage1":[3,0,0,0,0]}})"},
      {"a grade not replaced by a number", R"({"grade1":{"stage1":[3]}})", R"({"grade1":0})",
       R"({"grade1":{"stage1":[3]}})"},
      {"a count not replaced by null", R"({"grade1":{"stage1":[3,2]}})", R"({"grade1":{"stage1":[null,3]}})",
       R"({"grade1":{"stage1":[3,3]}})"},
      {"other values take the upload's", R"({"note":"old","grade1":{}})", R"({"note":"new"})",
       R"({"grade1":{},"note":"new"})"},
  };
  for (const Case& c : cases) {
    // The stored document goes first. The order matters where there is no greater count to pick:
    // with the arguments swapped, "note" would come out as "old".
    nlohmann::json merged = MergeStarDocuments(nlohmann::json::parse(c.stored), nlohmann::json::parse(c.upload));
    EXPECT_EQ(merged.dump(), c.merged) << c.what;
  }
}

TEST(StarDocumentParse, OnlyObjectsOfSensibleSizeAndDepth) {
  EXPECT_TRUE(ParseStarDocument(R"({"grade1":{"stage1":[3,2,0,0,0]}})"));
  EXPECT_TRUE(ParseStarDocument("{}"));
  EXPECT_TRUE(ParseStarDocument(R"({"grade1":{"stage1":[0,1,2,3,0]},"note":"from the platform"})"));
  // 18446744073709551615 is 2^64-1, which turns into -1 if squeezed into a signed 64-bit integer.
  // 1e0 equals 1 but parses as a floating-point number. The last text wraps the full byte limit in
  // ten more characters, so it is just over.
  const std::string refused[] = {
      "", "[]", "3", "\"x\"", "{", "{\"grade1\":}", R"({"a":[[[[[[[[[1]]]]]]]]]})",
      // Star counts are integers 0 to 3, wherever they stand.
      R"({"grade1":{"stage1":[3.5]}})", R"({"grade1":{"stage1":[18446744073709551615]}})",
      R"({"grade1":{"stage1":[4]}})", R"({"grade1":{"stage1":[-1]}})", R"({"grade1":{"stage1":[1e0]}})",
      R"({"note":7})",
      "{\"pad\":\"" + std::string(ZarvoPlatform::kMaxStarDocumentBytes, 'x') + "\"}",
  };
  // Cutting to 40 characters keeps the oversized text from flooding a failure message.
  for (const std::string& text : refused) EXPECT_FALSE(ParseStarDocument(text)) << text.substr(0, 40);
}

} // namespace
} // namespace ZarvoPlatformTest
