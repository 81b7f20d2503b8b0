#pragma once
// The sign-in key a launcher hands the game, as "zarvo://login?uuid=KEY" (the
// URL scheme the desktop entry registers), as --uuid KEY, or as one line on
// standard input with --uuid-stdin; or a one-time code in its place, as
// "zarvo://login?code=CODE", which the platform trades for a key once,
// within a minute. The process's command line is readable by every local
// user: a code there is soon worth nothing, a key is not. A key that came
// any of these ways is used only after the pupil confirms whose it is. Keys
// and codes are what the platform issued: letters, digits, "-" and "_", at
// most 128 of them, after percent-decoding. Anything else is refused, so a
// crafted link cannot smuggle text into the requests it later travels in.
#include <istream>
#include <optional>
#include <string>
#include <string_view>

namespace ZarvoApp {

// True for a text that looks like a link of our scheme, well formed or not.
bool IsDeepLink(std::string_view text);

// What a login link carries: a sign-in key or a one-time code.
struct LinkSignIn {
  enum class Kind { Key, Code };
  Kind kind = Kind::Key;
  std::string value;
  bool operator==(const LinkSignIn&) const = default;
};

// The key or code of a well-formed login link; none otherwise (and `why`
// says what).
std::optional<LinkSignIn> ParseDeepLink(std::string_view link, std::string* why = nullptr);

// Whether `key` is a key the game will hand on.
bool IsValidSignInKey(std::string_view key);

// The key on the first line of `in` (a trailing "\r" is dropped); none when
// the line is missing, too long or not a key (and `why` says what).
std::optional<std::string> ReadSignInKey(std::istream& in, std::string* why = nullptr);

} // namespace ZarvoApp
