// The template and type lookup headers stay light: a file that carries
// templates and nodes around, or looks types, fields and methods up, gets the
// JSON library's declarations only. The whole library comes with the field
// codecs (registration through TypeBuilder.h) and with the JSON form
// (TemplateJson.h), which few files need. These headers come first so
// nothing else can bring the library in.
#include "engine/reflection/FieldInfo.h"
#include "engine/reflection/MethodInfo.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/render/Model.h"
#include "engine/resources/Template.h"
#include "engine/resources/TemplateNode.h"
#include "engine/resources/TemplateResource.h"

#if defined(INCLUDE_NLOHMANN_JSON_HPP_)
constexpr bool kLookupHeadersIncludeJson = true;
#else
constexpr bool kLookupHeadersIncludeJson = false;
#endif

#include <gtest/gtest.h>

namespace {

TEST(TemplateHeadersTest, ATemplateOrTypeLookupTranslationUnitDoesNotIncludeTheJsonLibrary) {
  EXPECT_FALSE(kLookupHeadersIncludeJson);
}

} // namespace
