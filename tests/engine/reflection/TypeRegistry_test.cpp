// Registration, lookups, inheritance of fields and methods, and type names.
#include <gtest/gtest.h>

#include "engine/reflection/TypeBuilder.h"
#include "support/TestComponents.h"
#include "support/WorldFixture.h"

using namespace Corvel;
using namespace ZarvoTest;

namespace {

// Asks the one shared registry about the sample types, which the constructor registers before each
// test. A type must be reached by its name and by its C++ type alike, and a derived type must
// offer what its base registered. The two new registrations tried here, Impostor and "Twirler",
// must both be refused, so they leave nothing behind for other tests to find.
class TypeRegistryTest : public WorldFixture {
protected:
  TypeRegistryTest() { RegisterTestTypes(); }
  TypeRegistry& registry = TypeRegistry::Instance();
};

// Derives from a registered type without registering itself.
class UnregisteredSpinner : public FastSpinner {};
// Registered by nobody, derived from nothing registered.
class Loner : public Behaviour {};
// Takes a name that Spinner owns.
class Impostor : public Behaviour {
public:
  int x = 0;
};

// Keeps the order in which Fields() lists them, which the test of inherited fields relies on.
std::vector<std::string> FieldNames(const TypeInfo& type) {
  std::vector<std::string> names;
  for (const FieldInfo* field : type.Fields()) names.push_back(field->Name());
  return names;
}

TEST_F(TypeRegistryTest, RegisteringTheSameTypeAgainIsHarmless) {
  const TypeInfo* first = registry.Find("Spinner");
  // The constructor has registered these types already, so this is a repeat. The same pointer must
  // come back, or a TypeInfo kept from before would no longer be the registered one.
  RegisterTestTypes();
  EXPECT_EQ(registry.Find("Spinner"), first);
  EXPECT_EQ(first->Fields().size(), FieldNames(*first).size());
  EXPECT_EQ(log->Count(LogLevel::Error), 0u);
}

TEST_F(TypeRegistryTest, ANameClashIsLoggedAndLeavesTheFirstOwner) {
  // Field is chained onto a registration that was refused: the builder must accept the call
  // although it has no TypeInfo behind it, so that a long chain needs no check in the middle.
  auto builder = registry.Register<Impostor>("Spinner").Field("x", &Impostor::x);
  EXPECT_EQ(builder.Info(), nullptr);
  EXPECT_EQ(registry.Find("Spinner")->Type(), std::type_index(typeid(Spinner)));
  // The refusal covers the C++ type too: Impostor must not stay reachable by type after its name
  // was turned down.
  EXPECT_EQ(registry.Find<Impostor>(), nullptr);
  ASSERT_EQ(log->Count(LogLevel::Error), 1u);
  EXPECT_TRUE(log->Contains("'Spinner' is already the name of ZarvoTest::Spinner"));
}

TEST_F(TypeRegistryTest, ATypeCannotTakeASecondName) {
  // "Twirler" is free, so it is the type that causes the refusal here, where the test above has a
  // taken name.
  EXPECT_EQ(registry.Register<Spinner>("Twirler").Info(), nullptr);
  EXPECT_EQ(registry.Find("Twirler"), nullptr);
  EXPECT_TRUE(log->Contains("already registered as 'Spinner'"));
}

TEST_F(TypeRegistryTest, LookupsByNameAndByType) {
  const TypeInfo* byName = registry.Find("FastSpinner");
  ASSERT_NE(byName, nullptr);
  EXPECT_EQ(registry.Find(std::type_index(typeid(FastSpinner))), byName);
  EXPECT_EQ(byName->Base(), registry.Find("Spinner"));
  EXPECT_EQ(registry.Find("NoSuchThing"), nullptr);
}

TEST_F(TypeRegistryTest, TheTransformIsRegisteredWithoutAskingForIt) {
  const TypeInfo* transform = registry.Find("Transform");
  ASSERT_NE(transform, nullptr);
  EXPECT_TRUE(transform->IsTransform());
  EXPECT_EQ(SceneObject::Create("o")->GetTransform()->TypeName(), "Transform");
}

TEST_F(TypeRegistryTest, TypeNamesWalkToTheMostDerivedRegisteredType) {
  auto* object = SceneObject::Create("o");
  EXPECT_EQ(object->AddComponent<Spinner>()->TypeName(), "Spinner");
  EXPECT_EQ(object->AddComponent<FastSpinner>()->TypeName(), "FastSpinner");
  // Both Spinner and FastSpinner fit this object; the nearer one must win.
  EXPECT_EQ(object->AddComponent<UnregisteredSpinner>()->TypeName(), "FastSpinner");
  // No registered type fits: the C++ name without its namespaces.
  EXPECT_EQ(object->AddComponent<Loner>()->TypeName(), "Loner");
}

TEST_F(TypeRegistryTest, FieldsAndMethodsAreFoundThroughTheBase) {
  const TypeInfo& fast = *registry.Find("FastSpinner");
  ASSERT_NE(fast.FindField("turbo"), nullptr);
  ASSERT_NE(fast.FindField("speed"), nullptr);
  // The same FieldInfo, not an equal copy: a base field has one description, shared by the types
  // derived from it.
  EXPECT_EQ(fast.FindField("speed"), registry.Find("Spinner")->FindField("speed"));
  EXPECT_EQ(fast.FindField("nope"), nullptr);
  EXPECT_NE(fast.FindMethod("Jump"), nullptr);
  EXPECT_EQ(fast.FindMethod("Fly"), nullptr);
  // Copies write base fields first.
  std::vector<std::string> names = FieldNames(fast);
  EXPECT_EQ(names.front(), "speed");
  EXPECT_EQ(names.back(), "turbo");
}

// No Wheel is created here; the answers come from the type information alone. DerivesFrom runs one
// way only, from the derived type to its base.
TEST_F(TypeRegistryTest, IsAnswersForBasesAndInterfacesWithoutAnInstance) {
  const TypeInfo& wheel = *registry.Find("Wheel");
  EXPECT_TRUE(wheel.Is<ISpinTarget>());
  EXPECT_TRUE(wheel.Is<Behaviour>());
  EXPECT_FALSE(wheel.Is<Spinner>());
  EXPECT_TRUE(registry.Find("FastSpinner")->DerivesFrom(*registry.Find("Spinner")));
  EXPECT_FALSE(registry.Find("Spinner")->DerivesFrom(*registry.Find("FastSpinner")));
}

TEST_F(TypeRegistryTest, AddToGivesAnObjectTheComponent) {
  auto* object = SceneObject::Create("o");
  // Returns the component that now sits on the object, so a caller who knows only the type's name
  // can go on to fill it in.
  Component* added = registry.Find("Wheel")->AddTo(*object);
  EXPECT_EQ(added, object->GetComponent<Wheel>());
  // The object already has a plain transform: it is reused, not replaced.
  Transform* transform = object->GetTransform();
  EXPECT_EQ(registry.Find("Transform")->AddTo(*object), transform);
  EXPECT_EQ(object->GetTransform(), transform);
}

} // namespace
