// Named method calls on framework objects, through the engine's registry:
// found on the class or its registered bases, results returned, misses not
// remembered, bad arguments refused before any call.
#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "framework/object/HObject.h"
#include "framework/object/HReflection.h"
#include "support/FrameworkFixture.h"

namespace ZarvoTest {

// Later is left out of the suite's registration on purpose: C++ knows it, the registry doesn't,
// which gives the tests a real method to miss.
class FwCounter : public Halvorn::HObject {
public:
  int Add(int by) { return count += by; }
  // A runtime_error can't be mistaken for the invalid_argument that refused arguments raise, as
  // neither type derives from the other.
  void Fail() { throw std::runtime_error("counter jammed"); }
  void Later() { ++later; }
  int count = 0;
  int later = 0;
};

class FwFancyCounter : public FwCounter {
public:
  std::string Describe(const std::string& prefix) const { return prefix + std::to_string(count); }
};

} // namespace ZarvoTest

using namespace Corvel;
using namespace Halvorn;
using namespace ZarvoTest;

namespace {

class HReflectionTest : public FrameworkFixture {
protected:
  // Runs once before the suite's first test. The registry is a single shared instance, so what is
  // registered here serves all tests of the suite.
  static void SetUpTestSuite() {
    TypeRegistry& registry = TypeRegistry::Instance();
    registry.Register<FwCounter>("FwCounter").Method("Add", &FwCounter::Add).Method("Fail", &FwCounter::Fail);
    registry.Register<FwFancyCounter>("FwFancyCounter").Base<FwCounter>().Method("Describe",
                                                                                   &FwFancyCounter::Describe);
  }
};

TEST_F(HReflectionTest, AMethodIsFoundOnTheClassAndItsBases) {
  auto* fancy = SceneObject::Create("fancy")->AddComponent<FwFancyCounter>();
  EXPECT_TRUE(fancy->HasMethod("Describe"));
  EXPECT_TRUE(fancy->HasMethod("Add"));
  // Names are matched with their case.
  EXPECT_FALSE(fancy->HasMethod("add"));
  EXPECT_EQ(fancy->FindMethod("Add"), HReflection::FindMethod(*fancy, "Add"));
  auto* plain = SceneObject::Create("plain")->AddComponent<FwCounter>();
  EXPECT_FALSE(plain->HasMethod("Describe"));
}

TEST_F(HReflectionTest, InvokeReturnsTheResult) {
  auto* fancy = SceneObject::Create("fancy")->AddComponent<FwFancyCounter>();
  const std::vector<std::any> three{3};
  // The counter starts at 0, so adding 3 returns 3. The text "4" is then converted to the int
  // parameter, giving 3 + 4 = 7, which Describe reads back as "n=7".
  EXPECT_EQ(std::any_cast<int>(fancy->InvokeMethod("Add", three)), 3);
  const std::vector<std::any> text{std::string("4")};  // layouts pass text
  EXPECT_EQ(std::any_cast<int>(fancy->InvokeMethod(99, "Add", text)), 7);
  const std::vector<std::any> prefix{std::string("n=")};
  EXPECT_EQ(std::any_cast<std::string>(fancy->InvokeMethod("Describe", prefix)), "n=7");
}

TEST_F(HReflectionTest, AMissingMethodReturnsNothingAndIsAskedForAgain) {
  auto* counter = SceneObject::Create("counter")->AddComponent<FwCounter>();
  EXPECT_FALSE(counter->InvokeMethod("Later").has_value());
  EXPECT_EQ(counter->later, 0);
  // Registering the class again adds to its methods. Had the first miss been remembered, the
  // second call would still find nothing and later would stay 0.
  TypeRegistry::Instance().Register<FwCounter>("FwCounter").Method("Later", &FwCounter::Later);
  counter->InvokeMethod("Later");
  EXPECT_EQ(counter->later, 1);
}

TEST_F(HReflectionTest, BadArgumentsAreRefusedAndFailuresReachTheCaller) {
  auto* counter = SceneObject::Create("counter")->AddComponent<FwCounter>();
  const std::vector<std::any> word{std::string("lots")};
  EXPECT_THROW(counter->InvokeMethod("Add", word), std::invalid_argument);
  EXPECT_THROW(counter->InvokeMethod("Add"), std::invalid_argument);
  // Neither the unconvertible word nor the missing argument let Add run, so the count is
  // untouched.
  EXPECT_EQ(counter->count, 0);
  EXPECT_THROW(counter->InvokeMethod("Fail"), std::runtime_error);
}

// Add is registered on FwCounter, which derives from HObject. Lookup goes from a class to its
// bases and not down to derived classes, so a bare HObject doesn't find it.
TEST_F(HReflectionTest, AnUnregisteredClassHasNoMethods) {
  auto* bare = SceneObject::Create("bare")->AddComponent<HObject>();
  EXPECT_FALSE(bare->HasMethod("Add"));
  EXPECT_FALSE(bare->InvokeMethod("Add").has_value());
}

} // namespace
