// The array helpers hand back new arrays and leave their arguments alone.
#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "blocks/model/Pyx_ArrayUtils.h"

namespace {

using Ints = std::vector<int>;

} // namespace

// New places get the element type's default, 0 for int, and a size of 0 gives an empty array.
TEST(ArrayUtils, ResizeKeepsTheFirstElementsAndPadsWithDefaults) {
  const Ints original{1, 2, 3};
  EXPECT_EQ(Pyx_ArrayUtils::Resize(original, 2), (Ints{1, 2}));
  EXPECT_EQ(Pyx_ArrayUtils::Resize(original, 5), (Ints{1, 2, 3, 0, 0}));
  EXPECT_EQ(Pyx_ArrayUtils::Resize(original, 0), Ints{});
  EXPECT_EQ(original, (Ints{1, 2, 3}));
}

// Add changes the vector it is given, while AddReturn and Remove leave it as it was. That is why
// the 7 is missing from the result of Remove, and why removing the absent 9 gives back an equal
// array.
TEST(ArrayUtils, AddAppendsAndRemoveTakesOnlyTheFirstMatch) {
  Ints values{4, 5, 4};
  Pyx_ArrayUtils::Add(values, 6);
  EXPECT_EQ(values, (Ints{4, 5, 4, 6}));
  EXPECT_EQ(Pyx_ArrayUtils::AddReturn(values, 7), (Ints{4, 5, 4, 6, 7}));
  EXPECT_EQ(Pyx_ArrayUtils::Remove(values, 4), (Ints{5, 4, 6}));
  EXPECT_EQ(Pyx_ArrayUtils::Remove(values, 9), values);
}

TEST(ArrayUtils, FindAllAndFindKeepTheOrder) {
  const Ints values{1, 2, 3, 4};
  std::function<bool(const int&)> even = [](const int& v) { return v % 2 == 0; };
  EXPECT_EQ(Pyx_ArrayUtils::FindAll(&values, even), (Ints{2, 4}));
  // The element type is spelled out because it cannot be deduced from a bare nullptr. A null array
  // counts as an empty one.
  EXPECT_EQ(Pyx_ArrayUtils::FindAll<int>(nullptr, even), Ints{});
  EXPECT_EQ(Pyx_ArrayUtils::Find(values, even), 2);
  EXPECT_EQ(Pyx_ArrayUtils::Find(values, std::function<bool(const int&)>([](const int& v) { return v > 9; })),
            std::nullopt);
}
