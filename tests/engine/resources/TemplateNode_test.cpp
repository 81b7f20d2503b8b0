// Template nodes as importers build them in code: a component's fields are
// its own, whichever way the node is copied, and a component given no fields
// holds an empty object.
#include "engine/resources/TemplateNode.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

using Corvel::TemplateNode;

TEST(TemplateNodeTest, ACopyOwnsItsFieldsWhicheverWayItIsMade) {
  TemplateNode original{.name = "Wheel"};
  original.AddComponent("Spinner", {{"speed", 2}});

  TemplateNode constructed = original;
  TemplateNode assigned{.name = "Other"};
  assigned.AddComponent("Counter", {{"count", 7}});
  assigned = original;
  constructed.components[0].Fields()["speed"] = 5;
  assigned.components[0].Fields()["speed"] = 9;

  EXPECT_EQ(original.components[0].Fields().dump(), R"({"speed":2})");
  EXPECT_EQ(constructed.components[0].Fields().dump(), R"({"speed":5})");
  EXPECT_EQ(assigned.components[0].type, "Spinner");
  EXPECT_EQ(assigned.components[0].Fields().dump(), R"({"speed":9})");
}

TEST(TemplateNodeTest, AComponentGivenNoFieldsHoldsAnEmptyObjectThatTakesFieldsLater) {
  TemplateNode node{.name = "Board"};
  node.AddComponent("Spinner").AddComponent("Counter");
  ASSERT_EQ(node.components.size(), 2u);
  EXPECT_EQ(node.components[1].Fields().dump(), "{}");
  node.components[1].Fields()["count"] = 3;
  // Adding more components moves the earlier ones; their fields go along.
  for (int i = 0; i < 20; ++i) node.AddComponent("Spinner", {{"speed", i}});
  EXPECT_EQ(node.components[1].Fields().dump(), R"({"count":3})");
  EXPECT_EQ(node.components[21].Fields().dump(), R"({"speed":19})");
}

} // namespace
