// Fields read from JSON and written back through their codecs, and the
// messages a wrong JSON value gets.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/reflection/TypeRegistry.h"
#include "support/TestComponents.h"
#include "support/WorldFixture.h"

using namespace Corvel;
using namespace ZarvoTest;
using nlohmann::json;

namespace {

// Fields of a Spinner are looked up by their registered names, set from JSON and read back as
// JSON, so each test goes through the codec that belongs to the field's type. SetFromJson returns
// an error or nothing, and a refused value must leave the field as it was. The null passed as the
// last argument means that no template surrounds the value, which matters only to references.
class FieldCodecTest : public WorldFixture {
protected:
  FieldCodecTest() {
    // Registration has to come first, since Field looks the type up by name and uses the result at
    // once.
    RegisterTestTypes();
    spinner = SceneObject::Create("s")->AddComponent<Spinner>();
  }

  const FieldInfo& Field(const std::string& name) {
    const FieldInfo* field = TypeRegistry::Instance().Find("Spinner")->FindField(name);
    EXPECT_NE(field, nullptr) << name;
    return *field;
  }

  Spinner* spinner = nullptr;
};

struct RoundTrip {
  const char* field;
  json given;
  // This differs from the given value where the codec has one preferred form: \"#ff800080\" comes
  // back in capitals, and \"#FF8000\" gains the alpha FF.
  json written;  // what the codec writes back
};

// The cases run in order on one spinner, so the empty list for steps must also clear the 1, 2, 3
// set just before. A colour array is written as hex only if that loses nothing: [1, 0, 0, 1]
// becomes \"#FF0000FF\", but 0.3 × 255 = 76.5 is no whole byte, so that colour stays an array.
TEST_F(FieldCodecTest, ValuesReadAndWriteBack) {
  const std::vector<RoundTrip> cases = {
      {"speed", 2.5, 2.5},
      {"speed", 3, 3.0},
      // Floats are written with their shortest digits, not as the double nearest the float.
      {"speed", 0.1, 0.1},
      {"axis", json::array({0.2, 1e-7, 3e20}), json::array({0.2, 1e-7, 3e20})},
      {"count", -7, -7},
      {"count", 4.0, 4},
      {"label", "hello", "hello"},
      {"clockwise", true, true},
      {"precise", 0.125, 0.125},
      {"small", 255, 255},
      {"mode", 2, 2},
      {"mode", "1", 1},
      {"offset", json::array({1, -2}), json::array({1.0, -2.0})},
      {"axis", json::array({0, 0.5, 1}), json::array({0.0, 0.5, 1.0})},
      {"turn", json::array({0, 0, 0, 1}), json::array({0.0, 0.0, 0.0, 1.0})},
      {"tint", "#FF8000", "#FF8000FF"},
      {"tint", "#ff800080", "#FF800080"},
      {"tint", json::array({1, 0, 0, 1}), "#FF0000FF"},
      {"tint", json::array({0.3, 0, 0, 1}), json::array({0.3, 0.0, 0.0, 1.0})},
      {"steps", json::array({1, 2, 3}), json::array({1, 2, 3})},
      {"steps", json::array(), json::array()},
  };
  for (const RoundTrip& c : cases) {
    const FieldInfo& field = Field(c.field);
    auto error = field.SetFromJson(*spinner, c.given, nullptr);
    // The message reads the error only when the assertion has failed, and then there is one.
    ASSERT_FALSE(error) << c.field << " " << c.given << ": " << error->message;
    EXPECT_EQ(field.GetAsJson(*spinner, nullptr), c.written) << c.field << " " << c.given;
  }
}

TEST_F(FieldCodecTest, EulerDegreesBecomeTheRotation) {
  // Three numbers are taken as Euler degrees and four as a quaternion, so the length of the array
  // decides the meaning.
  ASSERT_FALSE(Field("turn").SetFromJson(*spinner, json::array({0, 90, 0}), nullptr));
  EXPECT_TRUE(ApproxEqual(spinner->turn, Quaternion::Euler(0, 90, 0)));
  // This checks the direction of the turn by its effect: 90 degrees about y takes forward to
  // right.
  EXPECT_TRUE(ApproxEqual(spinner->turn * Vector3::Forward(), Vector3::Right()));
}

struct WrongValue {
  const char* field;
  json given;
  // Path to the bad part inside the given value. It is empty when the value as a whole is wrong,
  // and \"[1]\" for the second element of a list.
  const char* where;
  const char* message;
};

// An integer that does not fit gets the range in its message, while 2.5 or a text is only told
// that an integer is expected. The text \"3\" is refused for count, although mode takes a text
// holding a number.
TEST_F(FieldCodecTest, AWrongValueNamesTheExpectedTypeAndKeepsTheField) {
  const std::vector<WrongValue> cases = {
      {"speed", "fast", "", "expected a number"},
      {"speed", nullptr, "", "expected a number"},
      {"count", 2.5, "", "expected an integer"},
      {"count", "3", "", "expected an integer"},
      {"count", 3000000000LL, "", "expected an integer from -2147483648 to 2147483647"},
      {"small", -1, "", "expected an integer from 0 to 255"},
      {"label", 5, "", "expected a string"},
      {"clockwise", 1, "", "expected true or false"},
      {"mode", "one", "", "expected an integer (or a text holding one)"},
      {"mode", 1.5, "", "expected an integer (or a text holding one)"},
      {"offset", json::array({1, 2, 3}), "", "expected an array [x, y]"},
      {"axis", json::array({1, 2}), "", "expected an array [x, y, z]"},
      {"axis", json::array({1, "2", 3}), "", "expected an array [x, y, z]"},
      {"turn", json::array({1, 2}), "", "expected Euler degrees [x, y, z] or a quaternion [x, y, z, w]"},
      {"tint", "red", "", "expected a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]"},
      {"tint", "#12345", "", "expected a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]"},
      {"steps", 3, "", "expected an array"},
      {"steps", json::array({1, "x", 3}), "[1]", "expected an integer"},
  };
  for (const WrongValue& c : cases) {
    // A new spinner for each case keeps the default values as the starting point, whatever the
    // case before did.
    Spinner fresh;
    const FieldInfo& field = Field(c.field);
    json before = field.GetAsJson(fresh, nullptr);
    auto error = field.SetFromJson(fresh, c.given, nullptr);
    ASSERT_TRUE(error) << c.field << " accepted " << c.given;
    EXPECT_EQ(error->where, c.where) << c.field << " " << c.given;
    EXPECT_EQ(error->message, c.message) << c.field << " " << c.given;
    // For [1, \"x\", 3] the first element is good and the second fails, so the codec must not
    // store elements in the field as it reads them.
    EXPECT_EQ(field.GetAsJson(fresh, nullptr), before) << c.field << " changed";
  }
}

TEST_F(FieldCodecTest, ReferencesNeedATemplateAround) {
  auto error = Field("target").SetFromJson(*spinner, "cube", nullptr);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->message, "references can only be set inside a template");
  // Null needs no lookup of an object, so it is accepted even without a template.
  EXPECT_FALSE(Field("target").SetFromJson(*spinner, nullptr, nullptr));
  EXPECT_EQ(Field("target").GetAsJson(*spinner, nullptr), json(nullptr));
  EXPECT_EQ(Field("target").Expected(), "an object id or null");
}

} // namespace
