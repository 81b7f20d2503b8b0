// Named calls: exact and converted arguments, refusals that do not call.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/reflection/TypeBuilder.h"
#include "support/TestComponents.h"
#include "support/WorldFixture.h"

using namespace Corvel;
using namespace ZarvoTest;

namespace {

// Methods with every parameter count from 0 to 6, const and not.
class Calculator : public Behaviour {
public:
  int Zero() const { return 0; }
  // Writes `stored`, the mark the tests read to learn whether a call got through and with what
  // value.
  void Store(int v) { stored = v; }
  std::string Join(const std::string& a, std::string b) const { return a + b; }
  float Sum3(float a, float b, float c) { return a + b + c; }
  // Both const and noexcept on purpose: noexcept is part of a function's type, so Method has to
  // accept this signature as well as the plain const one.
  bool All4(bool a, bool b, bool c, bool d) const noexcept { return a && b && c && d; }
  double Sum5(int a, int b, int c, int d, double e) { return a + b + c + d + e; }
  // Mixes six parameter types so that an argument landing in the wrong place shows in the text.
  // std::to_string writes a float with six decimals, so 2.5f comes out as "2.500000", and the enum
  // is printed as its number.
  std::string Six(int a, float b, bool c, const std::string& d, SpinMode e, long f) const {
    return std::to_string(a) + "|" + std::to_string(b) + "|" + (c ? "T" : "F") + "|" + d + "|" +
           std::to_string(static_cast<int>(e)) + "|" + std::to_string(f);
  }
  // Starts at -1, a value that no test passes to Store, so -1 afterwards means Store did not run.
  int stored = -1;
};

class MethodInfoTest : public WorldFixture {
protected:
  // gtest makes a new fixture for each test, so this chain runs again before every one of them.
  // The names given here are the ones Call looks up.
  MethodInfoTest() {
    RegisterTestTypes();
    TypeRegistry::Instance()
        .Register<Calculator>("Calculator")
        .Method("Zero", &Calculator::Zero)
        .Method("Store", &Calculator::Store)
        .Method("Join", &Calculator::Join)
        .Method("Sum3", &Calculator::Sum3)
        .Method("All4", &Calculator::All4)
        .Method("Sum5", &Calculator::Sum5)
        .Method("Six", &Calculator::Six);
    object = SceneObject::Create("calc");
    calc = object->AddComponent<Calculator>();
  }

  // Goes the way a call by name goes: type name to TypeInfo, method name to MethodInfo, then
  // Invoke on the target. `type` must be registered, since Find's result is used at once. A method
  // that is not found fails the test but still returns a Failed result, because gtest's ASSERT
  // macros cannot be used in a function that returns a value.
  InvokeResult Call(const char* type, Component& target, const char* method, std::vector<std::any> args) {
    const MethodInfo* info = TypeRegistry::Instance().Find(type)->FindMethod(method);
    EXPECT_NE(info, nullptr) << method;
    return info ? info->Invoke(target, args) : InvokeResult::Failed("no method");
  }

  SceneObject* object = nullptr;
  Calculator* calc = nullptr;
};

TEST_F(MethodInfoTest, EveryParameterCountFromZeroToSix) {
  // any_cast wants the exact type and throws on any other, so these lines check the type of each
  // returned value along with the value itself.
  EXPECT_EQ(std::any_cast<int>(Call("Calculator", *calc, "Zero", {}).Value()), 0);
  EXPECT_TRUE(Call("Calculator", *calc, "Store", {7}).Ok());
  EXPECT_EQ(calc->stored, 7);
  EXPECT_EQ(std::any_cast<std::string>(Call("Calculator", *calc, "Join", {std::string("a"), std::string("b")}).Value()),
            "ab");
  EXPECT_FLOAT_EQ(std::any_cast<float>(Call("Calculator", *calc, "Sum3", {1.0f, 2.0f, 3.5f}).Value()), 6.5f);
  EXPECT_TRUE(std::any_cast<bool>(Call("Calculator", *calc, "All4", {true, true, true, true}).Value()));
  EXPECT_DOUBLE_EQ(std::any_cast<double>(Call("Calculator", *calc, "Sum5", {1, 2, 3, 4, 0.5}).Value()), 10.5);
  // Each argument here already has its parameter's exact type, 9L for the long included, so no
  // conversion is needed. Backward appears as 2 in the joined text.
  auto six = Call("Calculator", *calc, "Six", {1, 2.5f, false, std::string("d"), SpinMode::Backward, 9L});
  ASSERT_TRUE(six.Ok()) << six.Error();
  EXPECT_EQ(std::any_cast<std::string>(six.Value()), "1|2.500000|F|d|2|9");
}

// Success and value are separate answers: a void call is Ok yet holds nothing, so a caller has to
// ask has_value before it casts.
TEST_F(MethodInfoTest, AVoidMethodReturnsAnEmptyValue) {
  InvokeResult result = Call("Calculator", *calc, "Store", {3});
  EXPECT_TRUE(result.Ok());
  EXPECT_FALSE(result.Value().has_value());
}

// A button passes its argument as text; numbers move between int and float.
TEST_F(MethodInfoTest, ArgumentsConvertFromTextAndBetweenNumbers) {
  // Pairs of an argument and the int that Store must receive. Text may have spaces around it or a
  // leading plus; a float or double passes when it is whole, as 4.0f does, while 2.5f is refused
  // in the test of mismatches below. The uint8_t counts as the number 9, not as a character.
  const std::vector<std::pair<std::any, int>> toInt = {
      {std::string("42"), 42}, {std::string(" -3 "), -3}, {4.0f, 4}, {5.0, 5}, {7L, 7}, {std::uint8_t{9}, 9},
      {std::string("+8"), 8}};
  for (const auto& [arg, expected] : toInt) {
    // Reset for every pair, so that a value left by the previous one cannot pass for this one's
    // result.
    calc->stored = -1;
    InvokeResult result = Call("Calculator", *calc, "Store", {arg});
    EXPECT_TRUE(result.Ok()) << result.Error();
    EXPECT_EQ(calc->stored, expected);
  }
  // Text, int and double all become float in a single call: 0.5 + 1 + 1.5 = 3.
  InvokeResult sum = Call("Calculator", *calc, "Sum3", {std::string("0.5"), 1, 1.5});
  ASSERT_TRUE(sum.Ok()) << sum.Error();
  EXPECT_FLOAT_EQ(std::any_cast<float>(sum.Value()), 3.0f);
  // All4 joins its arguments with &&, so the result is true only if "true", "1" and "True" were
  // each read as true.
  InvokeResult all =
      Call("Calculator", *calc, "All4", {std::string("true"), std::string("1"), true, std::string("True")});
  ASSERT_TRUE(all.Ok()) << all.Error();
  EXPECT_TRUE(std::any_cast<bool>(all.Value()));
  // "text" travels as a const char* and still reaches a std::string parameter. The text "1"
  // becomes the SpinMode with the number 1, and the plain ints become a float and a long.
  InvokeResult mode = Call("Calculator", *calc, "Six", {1, 1, true, "text", std::string("1"), 2});
  ASSERT_TRUE(mode.Ok()) << mode.Error();
  EXPECT_EQ(std::any_cast<std::string>(mode.Value()), "1|1.000000|T|text|1|2");
}

// One call that must fail, with a piece of the error text it must give. Only a piece is compared,
// so the rest of the wording may change freely.
struct Refusal {
  const char* method;
  std::vector<std::any> args;
  const char* fragment;
};

// Three kinds of refusal: a wrong count, a type that does not convert, and a value that does not
// fit. 99999999999 is beyond a 32-bit int's 2147483647, and a bool is not taken for an int
// although C++ itself would convert it. Arguments are numbered from 1 in the messages.
TEST_F(MethodInfoTest, MismatchedArgumentsAreRefusedWithoutCalling) {
  const std::vector<Refusal> cases = {
      {"Store", {}, "Calculator.Store takes 1 argument, not 0"},
      {"Store", {1, 2}, "Calculator.Store takes 1 argument, not 2"},
      {"Zero", {std::string("x")}, "Calculator.Zero takes 0 arguments, not 1"},
      {"Store", {std::string("fast")}, "argument 1 is string \"fast\", which does not convert to int"},
      {"Store", {2.5f}, "argument 1 is float 2.5, which does not convert to int"},
      {"Store", {std::string("")}, "does not convert to int"},
      {"Store", {true}, "argument 1 is bool"},
      {"Store", {std::string("99999999999")}, "does not convert to int"},
      {"Sum3", {1.0f, std::string("x"), 1.0f}, "argument 2 is string \"x\""},
      {"All4", {true, true, true, std::string("maybe")}, "argument 4"},
      {"Store", {std::vector<int>{1}}, "does not convert to int"},
  };
  for (const Refusal& c : cases) {
    calc->stored = -1;
    InvokeResult result = Call("Calculator", *calc, c.method, c.args);
    EXPECT_FALSE(result.Ok()) << c.method;
    EXPECT_NE(result.Error().find(c.fragment), std::string::npos) << result.Error();
    EXPECT_EQ(calc->stored, -1) << c.method << " was called";
  }
}

TEST_F(MethodInfoTest, MethodsOfTheBaseRunOnADerivedComponent) {
  auto* fast = object->AddComponent<FastSpinner>();
  fast->speed = 2.0f;
  // The target is handed over as a plain Component&, so Invoke has to find its way back to the
  // real object. The `jumps` counter read from `fast` below shows that the call landed on this
  // very instance.
  InvokeResult boost = Call("FastSpinner", *fast, "Boost", {std::string("3"), 2});
  ASSERT_TRUE(boost.Ok()) << boost.Error();
  EXPECT_FLOAT_EQ(std::any_cast<float>(boost.Value()), 18.0f);
  EXPECT_TRUE(Call("FastSpinner", *fast, "Jump", {}).Ok());
  EXPECT_EQ(fast->jumps, 1);
}

} // namespace
