#pragma once
// Helpers for importers that assemble one template out of others (a board
// out of unit templates, a block set out of block templates): a copy of a
// template's tree whose object ids carry a prefix, with the references
// between its objects renamed to match, so that many copies live side by
// side in one template.
#include <string>
#include <string_view>

#include "engine/resources/TemplateNode.h"

namespace Halvorn::Zarvo::ZvTemplateNodes {

Corvel::TemplateNode CopyWithIdPrefix(const Corvel::TemplateNode& original, std::string_view prefix);

// The first component spec of `node` whose registered type has a field of
// that name; null when none has.
Corvel::ComponentSpec* FindComponentWithField(Corvel::TemplateNode& node, std::string_view fieldName);

} // namespace Halvorn::Zarvo::ZvTemplateNodes
