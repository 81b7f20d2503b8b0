// The language button's order: round the languages offered, from Korean.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/window/HLanguageSwitch.h"

namespace {

using Halvorn::HLanguageSwitch;

// A table for NextLanguage, which gives the entry after the current one in the order offered, the
// last leading back to the first: from "en" in ko, en, fr it gives "fr", and in ko, en it gives
// "ko". A current language outside the list and an empty list both give "ko", so callers need not
// check for either.
struct NextCase {
  const char* name;
  std::vector<std::string> offered;
  std::string current;
  std::string next;
};

class NextLanguageTest : public ::testing::TestWithParam<NextCase> {};

TEST_P(NextLanguageTest, GoesRoundTheLanguagesOffered) {
  EXPECT_EQ(HLanguageSwitch::NextLanguage(GetParam().offered, GetParam().current), GetParam().next);
}

INSTANTIATE_TEST_SUITE_P(
    LanguageSwitch, NextLanguageTest,
    ::testing::Values(NextCase{"korean_to_english", {"ko", "en"}, "ko", "en"},
                      NextCase{"english_back_to_korean", {"ko", "en"}, "en", "ko"},
                      NextCase{"on_to_a_third", {"ko", "en", "fr"}, "en", "fr"},
                      NextCase{"korean_alone_stays", {"ko"}, "ko", "ko"},
                      NextCase{"current_not_offered", {"ko", "en"}, "de", "ko"},
                      NextCase{"nothing_offered", {}, "en", "ko"}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
