#include "app/zarvo/DeepLink.h"

#include "net/DeepLinkManager.h"

namespace ZarvoApp {

namespace {

constexpr std::string_view kScheme = "zarvo://";

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<std::string> PercentDecode(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    // Both digits have to be there: "%4" at the end of the text is refused, while "%41" gives 4 *
    // 16 + 1 = 65, an A.
    if (i + 2 >= text.size()) return std::nullopt;
    int high = HexDigit(text[i + 1]), low = HexDigit(text[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    out += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return out;
}

// nullopt_t converts to an empty optional of either type, so both readers can return it.
std::nullopt_t Refuse(std::string* why, const char* reason) {
  if (why) *why = reason;
  return std::nullopt;
}

} // namespace

bool IsDeepLink(std::string_view text) {
  // std::equal reads as many characters of text as the scheme has, so a shorter text has to leave
  // first.
  if (text.size() < kScheme.size()) return false;
  return std::equal(kScheme.begin(), kScheme.end(), text.begin(),
                    [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

bool IsValidSignInKey(std::string_view key) { return DeepLinkManager::IsSignInKey(key); }

std::optional<LinkSignIn> ParseDeepLink(std::string_view link, std::string* why) {
  if (!IsDeepLink(link)) return Refuse(why, "not a zarvo:// link");
  std::string_view rest = link.substr(kScheme.size());
  std::size_t query = rest.find('?');
  std::string_view action = rest.substr(0, query);
  if (!action.empty() && action.back() == '/') action.remove_suffix(1);
  if (action != "login") return Refuse(why, "the link is not a login link");
  if (query == std::string_view::npos) return Refuse(why, "the link carries no uuid");
  std::string_view parameters = rest.substr(query + 1);
  std::optional<std::string> key, code;
  while (!parameters.empty()) {
    std::size_t amp = parameters.find('&');
    std::string_view pair = parameters.substr(0, amp);
    // Without the test for npos, amp + 1 would wrap to 0 and the last pair would be read again for
    // ever.
    parameters = amp == std::string_view::npos ? std::string_view() : parameters.substr(amp + 1);
    std::size_t equals = pair.find('=');
    std::string_view name = pair.substr(0, equals);
    if (name != "uuid" && name != "code") continue;
    std::optional<std::string>& value = name == "uuid" ? key : code;
    if (value) return Refuse(why, name == "uuid" ? "the link carries two uuids" : "the link carries two codes");
    // A name without '=' counts as an empty value, which still blocks a second one and is left to
    // the check after the loop.
    value = PercentDecode(equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1));
    if (!value) return Refuse(why, name == "uuid" ? "the uuid is not decodable" : "the code is not decodable");
  }
  if (key && code) return Refuse(why, "the link carries both a uuid and a code");
  if (code) {
    if (!IsValidSignInKey(*code)) return Refuse(why, "the code is empty or not a link code");
    return LinkSignIn{LinkSignIn::Kind::Code, *code};
  }
  if (!key) return Refuse(why, "the link carries no uuid");
  if (!IsValidSignInKey(*key)) return Refuse(why, "the uuid is empty or not a sign-in key");
  return LinkSignIn{LinkSignIn::Kind::Key, *key};
}

std::optional<std::string> ReadSignInKey(std::istream& in, std::string* why) {
  // A key is at most 128 characters: reading stops soon after, whatever
  // the other end of the pipe sends.
  std::string line;
  // The length is tested before the read, so at most 130 characters are taken: a 128-character
  // key, its carriage return and one more, enough to tell that a line is too long.
  for (char c; line.size() <= DeepLinkManager::kMaxKeyLength + 1 && in.get(c) && c != '\n';) line += c;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.empty()) return Refuse(why, "standard input carries no key");
  if (!IsValidSignInKey(line)) return Refuse(why, "standard input carries no sign-in key");
  return line;
}

} // namespace ZarvoApp
