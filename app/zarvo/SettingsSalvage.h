#pragma once
// The values of a settings file that is not valid JSON, one by one, so that
// one mistake made by hand (a trailing comma, a comment, a number such as
// 1e400, a byte that is no UTF-8) costs that value and not the school's
// server address beside it. The file is read as the flat object it should
// be: each "key": value pair at the top level, its value's text running to
// the next comma, closing brace or end of line outside texts and brackets.
// Nested arrays and objects are skipped over whole, without recursion.
#include <string>
#include <string_view>
#include <vector>

namespace ZarvoApp {

struct SalvagedValue {
  std::string key;    // as written between the quotes, escapes undone
  std::string value;  // the value's text as written, to be read as JSON
};

// The pairs in the order written; nothing when `text` does not open with
// "{" (after white space and comments). A pair whose key is no readable
// text is skipped.
std::vector<SalvagedValue> SalvageSettingsValues(std::string_view text);

} // namespace ZarvoApp
