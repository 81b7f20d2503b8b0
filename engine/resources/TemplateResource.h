#pragma once
// A template in the resource store: what the ".json" importer and the
// importers of compact board and block formats produce.
#include <memory>
#include <optional>

#include "engine/resources/ImportSource.h"
#include "engine/resources/Resource.h"
#include "engine/resources/Template.h"

namespace Corvel {

class TemplateResource : public Resource {
public:
  explicit TemplateResource(Template tmpl) : _template(std::move(tmpl)) {}

  const Template& Get() const { return _template; }

  // Wraps what an importer built; null when the template did not load.
  static std::shared_ptr<TemplateResource> From(std::optional<Template> tmpl);
  // The importer of the generic JSON template format.
  static std::shared_ptr<Resource> ImportJson(const ImportSource& source);

private:
  Template _template;
};

} // namespace Corvel
