// The layer table by name and masks built from it.
#include "engine/physics/LayerMask.h"

#include <gtest/gtest.h>

using namespace Corvel;

namespace {

// Looks layers up by name and by number, then builds 32-bit masks in which layer n is bit n; a
// name or number that matches no layer gives -1, an empty name or an empty mask instead of an
// error.
TEST(LayerMaskTest, NamedLayersAndTheirNumbers) {
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("Actor"), 8);
  EXPECT_EQ(LayerMask::NameToLayer("actor"), -1);
  EXPECT_EQ(LayerMask::NameToLayer(""), -1);
  EXPECT_EQ(LayerMask::LayerToName(0), "Default");
  EXPECT_EQ(LayerMask::LayerToName(8), "Actor");
  EXPECT_EQ(LayerMask::LayerToName(7), "");
  EXPECT_EQ(LayerMask::LayerToName(-1), "");
  EXPECT_EQ(LayerMask::LayerToName(40), "");
}

TEST(LayerMaskTest, MasksFromNamesAndNumbers) {
  EXPECT_EQ(LayerMask::GetMask({"Actor"}).Value(), 0x100u);
  EXPECT_EQ(LayerMask::GetMask({"Default", "Actor"}).Value(), 0x101u);
  EXPECT_EQ(LayerMask::GetMask({"Nowhere"}).Value(), 0u);
  EXPECT_EQ(LayerMask::Only(31).Value(), 0x80000000u);
  // Shifting a 32-bit value by 32 or by -1 is undefined in C++, so numbers outside 0 to 31 have to
  // give an empty mask without reaching a shift.
  EXPECT_EQ(LayerMask::Only(32).Value(), 0u);
  EXPECT_EQ(LayerMask::Only(-1).Value(), 0u);
  EXPECT_EQ(LayerMask().Value(), 0xFFFFFFFFu);

  const LayerMask actors = LayerMask::GetMask({"Actor"});
  EXPECT_TRUE(actors.Contains(8));
  EXPECT_FALSE(actors.Contains(0));
  EXPECT_FALSE(LayerMask::Everything().Contains(32));
  EXPECT_FALSE(LayerMask::Everything().Contains(-1));
}

} // namespace
