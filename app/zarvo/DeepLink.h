#pragma once
// The sign-in key a launcher hands the game, as "zarvo://login?uuid=KEY" (the
// URL scheme the desktop entry registers), as --uuid KEY, or as one line on
// standard input with --uuid-stdin. Only the last keeps the key out of the
// process's command line, which every local user can read; a key that came
// any of these ways is used only after the pupil confirms whose it is. A key is what the
// platform issued: letters, digits, "-" and "_", at most 128 of them, after
// percent-decoding. Anything else is refused, so a crafted link cannot smuggle
// text into the requests the key later travels in.
#include <istream>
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

// The key on the first line of `in` (a trailing "\r" is dropped); none when
// the line is missing, too long or not a key (and `why` says what).
std::optional<std::string> ReadSignInKey(std::istream& in, std::string* why = nullptr);

} // namespace ZarvoApp
