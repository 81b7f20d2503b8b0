#pragma once
// URL encoding as forms and query strings need it: every byte outside the
// unreserved set (letters, digits, "-", ".", "_", "~") becomes %XX, so UTF-8
// names and values (Korean included) pass through intact and no "&", "=" or
// "," typed by a pupil can split a field.
#include <string>
#include <string_view>

#include "engine/http/HttpTypes.h"

namespace Corvel {

std::string UrlEscape(std::string_view text);
// "a=1&b=x%20y": the application/x-www-form-urlencoded body of `form`.
std::string FormEncode(const HttpForm& form);
// The inverse of FormEncode ("+" reads as a space); a malformed escape is
// kept as it stands.
HttpForm FormDecode(std::string_view body);

} // namespace Corvel
