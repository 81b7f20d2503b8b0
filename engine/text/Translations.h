#pragma once
// The language every shown text is in. Korean is the source language: the
// texts in code and content are Korean, and each is its own key, so Korean
// needs no catalogue. Another language is a compiled gettext catalogue
// (<folder>/<code>/LC_MESSAGES/zarvo.mo, made by msgfmt from po/<code>.po)
// looked up through the C library's gettext.
//
//   label->SetText("다음");                      // a Text label translates itself
//   Tr("블록 찾기")                              // any other text as shown
//   TrFormat("남은 블록 {0}개", left)            // a pattern: translate, then fill
//
// A missing or broken catalogue, or a code that is none, leaves the game in
// Korean with a message, logged once per code. Main thread only; a change
// bumps Generation() so labels lay out again.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Format.h"

namespace Corvel {

// The text as shown in the current language; Korean when untranslated.
std::string Tr(std::string_view korean);

// A pattern translated, then filled ("{0}" placeholders, as Format does); a
// translator's broken placeholder shows as written, never throws.
template <class... A> std::string TrFormat(std::string_view korean, A&&... args) {
  return Format(Tr(korean), std::forward<A>(args)...);
}

class Translations {
public:
  static constexpr const char* kSourceLanguage = "ko";

  // "ko", "en", ...: the language now shown (after fallback).
  static const std::string& Language();
  // Switches the language. Returns an empty string on success, else what is
  // wrong ("language 'fr': there is no catalogue ..."), and shows Korean.
  static std::string SetLanguage(std::string_view code);
  // The languages offered: Korean and every folder holding a catalogue.
  static std::vector<std::string> Available();
  // The code a locale names ("en_GB.UTF-8" -> "en"), from LANGUAGE, LC_ALL,
  // LC_MESSAGES and LANG in that order; Korean when none names one offered.
  static std::string FromEnvironment();

  // Where the catalogues are: ZARVO_LOCALE, else the build tree's folder,
  // else ../share/locale beside the executable.
  static std::filesystem::path Folder();
  static void SetFolder(std::filesystem::path folder);  // empty: the default again

  // Counts changes of language, for caches of shown text.
  static std::uint64_t Generation();

  // Called after a pupil's own choice (Choose), to keep it in the settings.
  static void SetChoiceListener(std::function<void(const std::string&)> listener);
  // SetLanguage, then tells the listener on success.
  static std::string Choose(std::string_view code);
};

} // namespace Corvel
