/*
 * Decides whether a resource path may be used, checking the whole text first and then each part
 * between slashes.
 */
#include "engine/resources/ResourcePath.h"

namespace Corvel {

namespace {

std::optional<std::string> PartProblem(std::string_view part) {
  // Catches "a//b" and also a trailing slash, since "a/" leaves an empty last part.
  if (part.empty()) return "it has an empty folder name";
  if (part == "..") return "\"..\" would leave the resource root";
  if (part == ".") return "it holds a \".\" folder";
  return std::nullopt;
}

} // namespace

std::optional<std::string> ResourcePath::Problem(std::string_view path) {
  // Comes first because front() below needs at least one character.
  if (path.empty()) return "the path is empty";
  if (path.find('\0') != std::string_view::npos) return "it holds a NUL character";
  if (path.find('\\') != std::string_view::npos) return "it holds a backslash; folders are separated by \"/\"";
  if (path.front() == '/') return "it is absolute; paths are relative to the resource root";
  while (true) {
    std::size_t slash = path.find('/');
    // For the last part slash is npos, and substr(0, npos) takes all that remains.
    if (auto problem = PartProblem(path.substr(0, slash))) return problem;
    if (slash == std::string_view::npos) return std::nullopt;
    path.remove_prefix(slash + 1);
  }
}

std::string ResourcePath::Printable(std::string_view path) {
  std::string text;
  for (char c : path) {
    if (c == '\0') text += "\\0";
    else text += c;
  }
  return text;
}

} // namespace Corvel
