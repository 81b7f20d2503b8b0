#pragma once
// The few Unicode character classes the sign-in panel's text checks ask
// about, for code points decoded from UTF-8. "Other letter" (Lo) covers the
// scripts without letter case: Hangul (syllables, jamo, compatibility
// jamo), CJK ideographs, kana, and the Arabic, Hebrew and Thai letters; that
// is every Lo character a pupil's keyboard in a Korean school types.
namespace CharacterClass {

bool IsWhiteSpace(char32_t c);
bool IsDigit(char32_t c);  // 0 to 9 only
bool IsOtherLetter(char32_t c);
// Letters of any script: ASCII, the Latin, Greek and Cyrillic blocks, and
// every other letter above.
bool IsLetter(char32_t c);
bool IsLetterOrDigit(char32_t c);

} // namespace CharacterClass
