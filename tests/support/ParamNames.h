#pragma once
// Names for the rows of parameterised tests, so ctest lists
// "Texts/Truths.IfAndIfElseReadTheConditionText/Minus2Dot5" rather than an
// object's bytes. A test name may hold only ASCII letters, digits and '_':
//   CamelName("row too short")  "RowTooShort"   (a case's description)
//   TextName("-2.5")            "Minus2Dot5"    (a block text, spelt out)
//   TextName("")                "Empty"
//   TextName("공룡")            "Korean2"       (a run of Korean letters, counted)
//   NumberName(0.25f)           "0Dot25"
#include <string>
#include <string_view>

namespace ZarvoTest {

// Each word capitalised, everything but letters and digits dropped.
std::string CamelName(std::string_view description);
// Letters and digits kept; other characters named ("Space", "Minus", "Dot",
// "Comma", "Slash", ...); runs of other letters counted ("Korean2",
// "Symbol1").
std::string TextName(std::string_view text);
// The shortest text that reads back as the number, spelt as TextName does.
std::string NumberName(double value);

} // namespace ZarvoTest
