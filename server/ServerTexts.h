#pragma once
// What the server says, in the asker's language. Korean is the source
// language and each Korean text is its own key; the other languages come
// from the built-in catalogues. Every lookup names its language, so two
// requests in different languages can run side by side: no process-wide
// locale is ever switched.
//
//   SayIn("en", "요청 값이 너무 깁니다: {0}", {"loginId"})
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace ZarvoPlatform {

inline constexpr const char* kServerLanguage = "ko";

// A text and the values its "{0}", "{1}"... stand for; filled in the
// asker's language only when the answer is written.
struct Message {
  std::string pattern;
  std::vector<std::string> values = {};
};

// "ko" and every language with a catalogue.
const std::vector<std::string>& ServerLanguages();

// The language to answer in for an Accept-Language header: the best one
// offered, Korean when it names none (or is malformed, or too long).
std::string AnswerLanguage(std::string_view acceptLanguage);

// The pattern translated (Korean when untranslated), then filled.
std::string SayIn(std::string_view language, std::string_view pattern, const std::vector<std::string>& values = {});
inline std::string SayIn(std::string_view language, const Message& message) {
  return SayIn(language, message.pattern, message.values);
}

// Every language's texts, for the dashboard's page: {"ko": {}, "en": {...}}.
const nlohmann::json& DashboardTexts();

} // namespace ZarvoPlatform
