/*
 * Converts between name/value pairs and URL-encoded text. FormEncode escapes both halves of each
 * pair before joining them, and FormDecode splits on the separators before unescaping, so an "&"
 * or "=" inside a value survives the round trip.
 */
#include "engine/http/FormEncoding.h"

namespace Corvel {
namespace {

bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::string Unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      out += ' ';
    } else if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
      out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

} // namespace

std::string UrlEscape(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    // Where char is signed, bytes from 0x80 up would be negative and index outside kHex. Byte 0xEA
    // becomes "%EA".
    const auto c = static_cast<unsigned char>(ch);
    if (IsUnreserved(c)) {
      out += ch;
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0x0F];
    }
  }
  return out;
}

std::string FormEncode(const HttpForm& form) {
  std::string out;
  for (const auto& [name, value] : form) {
    if (!out.empty()) out += '&';
    out += UrlEscape(name);
    out += '=';
    out += UrlEscape(value);
  }
  return out;
}

HttpForm FormDecode(std::string_view body) {
  HttpForm form;
  while (!body.empty()) {
    const std::size_t amp = body.find('&');
    std::string_view pair = body.substr(0, amp);
    body = amp == std::string_view::npos ? std::string_view{} : body.substr(amp + 1);
    if (pair.empty()) continue;
    // Only the first "=" separates: "a=b=c" gives "a" and "b=c", while "a" alone gets an empty
    // value.
    const std::size_t eq = pair.find('=');
    if (eq == std::string_view::npos) form.emplace_back(Unescape(pair), "");
    else form.emplace_back(Unescape(pair.substr(0, eq)), Unescape(pair.substr(eq + 1)));
  }
  return form;
}

} // namespace Corvel
