// The window headers stay light: a window's translation unit gets the scene,
// the UI and the framework, not the template loader and its JSON library.
// The window headers come first so nothing else can bring the library in.
#include "framework/window/HWindowManager.h"
#include "framework/window/HWindow_Loading.h"
#include "framework/window/HWindow_MessageBox.h"
#include "framework/window/HWindow_base.h"

#if defined(INCLUDE_NLOHMANN_JSON_HPP_)
constexpr bool kWindowHeadersIncludeJson = true;
#else
constexpr bool kWindowHeadersIncludeJson = false;
#endif

#include <gtest/gtest.h>

namespace {

TEST(HWindowHeadersTest, AWindowTranslationUnitDoesNotIncludeTheJsonLibrary) {
  EXPECT_FALSE(kWindowHeadersIncludeJson);
}

} // namespace
