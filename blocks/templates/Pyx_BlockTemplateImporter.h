#pragma once
// The importer of ".block" files: a block kind (Pyx_BlockKind.h) becomes a
// template of the resource store, so "Blocks/Repeat" loads and instantiates
// like any other template.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/resources/ImportSource.h"
#include "engine/resources/Resource.h"
#include "engine/resources/Template.h"

class Pyx_BlockTemplateImporter {
public:
  static constexpr const char* kExtension = ".block";

  // Registers the importer with the resource store.
  static void Register();
  static std::shared_ptr<Corvel::Resource> Import(const Corvel::ImportSource& source);
  // The same from text, for kinds made in code (tests, tools). Logs and
  // gives nothing when the text is not a good block kind.
  static std::optional<Corvel::Template> FromText(std::string_view text, const std::string& sourceName,
                                                  const std::string& defaultName = {});
};
