/*
 * Loads template text into a shared resource: ImportJson reads it, Template::ParseText checks it
 * and From wraps it, with failure passed on as null.
 */
#include "engine/resources/TemplateResource.h"

namespace Corvel {

std::shared_ptr<TemplateResource> TemplateResource::From(std::optional<Template> tmpl) {
  if (!tmpl) return nullptr;
  return std::make_shared<TemplateResource>(std::move(*tmpl));
}

std::shared_ptr<Resource> TemplateResource::ImportJson(const ImportSource& source) {
  std::optional<std::string> text = source.ReadText();
  if (!text) return nullptr;
  return From(Template::ParseText(*text, source.sourceName));
}

} // namespace Corvel
