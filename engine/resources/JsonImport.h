#pragma once
// What the importers of JSON content formats (models, controllers) share:
// reading the file as JSON, and the resource's own name.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/resources/ImportSource.h"

namespace Corvel {

// The file's JSON; nothing, after one error naming the file, when it cannot
// be read or is not valid JSON.
std::optional<nlohmann::json> ReadJsonFile(const ImportSource& source);
// The last part of the resource path ("Dinosaur" for "03. Models/Dinosaur").
std::string ResourceFileName(const ImportSource& source);

} // namespace Corvel
