/*
 * Reads an importer's file into a string in one go, with line ends unchanged.
 */
#include "engine/resources/ImportSource.h"

#include <fstream>
#include <sstream>

#include "engine/log/Log.h"

namespace Corvel {

std::optional<std::string> ImportSource::ReadText() const {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  // An empty file passes: copying no characters marks `text` as failed, not `in`.
  if (!in || in.bad()) {
    Log::Error("{0}: cannot be read", sourceName);
    return std::nullopt;
  }
  return text.str();
}

} // namespace Corvel
