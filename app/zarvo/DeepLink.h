#pragma once
// The sign-in key a launcher hands the game, as "zarvo://login?uuid=KEY" (the
// URL scheme the desktop entry registers) or as --uuid KEY. A key is what the
// platform issued: letters, digits, "-" and "_", at most 128 of them, after
// percent-decoding. Anything else is refused, so a crafted link cannot smuggle
// text into the requests the key later travels in.
#include <optional>
#include <string>
#include <string_view>

namespace ZarvoApp {

// True for a text that looks like a link of our scheme, well formed or not.
bool IsDeepLink(std::string_view text);

// The key of a well-formed login link; none otherwise (and `why` says what).
std::optional<std::string> ParseDeepLink(std::string_view link, std::string* why = nullptr);

// Whether `key` is a key the game will hand on.
bool IsValidSignInKey(std::string_view key);

} // namespace ZarvoApp
