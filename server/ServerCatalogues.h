#pragma once
// The server's share of the translation catalogues, built into the binary
// from po/ by server/EmbedCatalogues.py.
#include <string_view>
#include <vector>

namespace ZarvoPlatform {

struct EmbeddedCatalogue {
  std::string_view language; // "en", ...
  std::string_view texts;    // a JSON object: Korean text -> translation
};

const std::vector<EmbeddedCatalogue>& EmbeddedCatalogues();

} // namespace ZarvoPlatform
