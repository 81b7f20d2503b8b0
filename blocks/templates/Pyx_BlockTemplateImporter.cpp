/*
 * Connects block files to the resource store: Import reads the text, FromText turns it into a
 * checked block kind and the builder's tree into a template. Text that is not JSON or not a good
 * kind ends in an empty result.
 */
#include "blocks/templates/Pyx_BlockTemplateImporter.h"

#include <filesystem>

#include "blocks/templates/Pyx_BlockKind.h"
#include "blocks/templates/Pyx_BlockTemplateBuilder.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateResource.h"

void Pyx_BlockTemplateImporter::Register() { Corvel::Resources::RegisterImporter(kExtension, &Import); }

std::optional<Corvel::Template> Pyx_BlockTemplateImporter::FromText(std::string_view text,
                                                                    const std::string& sourceName,
                                                                    const std::string& defaultName) {
  // With exceptions turned off, malformed text gives a discarded value instead of throwing.
  nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded()) {
    Corvel::Log::Error("Block kind {0}: the file is not JSON.", sourceName);
    return std::nullopt;
  }
  std::optional<Pyx_BlockKind> kind = Pyx_BlockKind::Parse(json, sourceName, defaultName);
  // Parse has logged the reason already.
  if (!kind) return std::nullopt;
  return Corvel::Template::FromNode(Pyx_BlockTemplateBuilder::Build(*kind), sourceName);
}

std::shared_ptr<Corvel::Resource> Pyx_BlockTemplateImporter::Import(const Corvel::ImportSource& source) {
  std::optional<std::string> text = source.ReadText();
  if (!text) return nullptr;
  // "Repeat.block" gives "Repeat", the name used when the kind has none.
  std::string stem = std::filesystem::path(source.file).stem().string();
  return Corvel::TemplateResource::From(FromText(*text, source.sourceName, stem));
}
