// The result of every operation block for the values a pupil may put in:
// numbers, texts, truth texts, and the texts of broken numbers.
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <string>

#include "blocks/model/Pyx_InputValues.h"
#include "blocks/operations/Pyx_OperationRules.h"
#include "support/ParamNames.h"

namespace {

using Rules = Pyx_OperationRules;
using TextRule = std::function<std::string(std::string_view, std::string_view)>;
using ValueRule = std::function<std::string(const Pyx_InputValues&, const Pyx_InputValues&)>;

// Value-rule tables keep their operands as plain texts, and this turns them into operands just
// before the rule is called. Each row therefore also covers how FromText tells numbers from texts.
// The logic rules never come through here, because they take the raw texts.
Pyx_InputValues V(const char* text) { return Pyx_InputValues::FromText(text); }

// One row of the truth table. The op text only serves the test name and the failure message; the
// rule that runs is the function beside it, so the two have to be kept in step by hand.
struct LogicCase {
  const char* op;
  TextRule rule;
  const char* left;
  const char* right;
  const char* expected;
};

// Has the same shape as LogicCase, but its rule takes parsed operands. The operands are stored
// unparsed so that names and messages show what was typed.
struct ValueCase {
  const char* op;
  ValueRule rule;
  const char* left;
  const char* right;
  const char* expected;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so both overloads must stay in the
// namespace of the case types. Without them a failing row would be printed as raw bytes.
void PrintTo(const LogicCase& c, std::ostream* os) { *os << c.op << "(" << c.left << ", " << c.right << ")"; }
void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.op << "(" << c.left << ", " << c.right << ")"; }

// "Sum_Space2Space_3" for Sum(" 2 ", "3").
template <class Case>
std::string OperationName(const ::testing::TestParamInfo<Case>& row) {
  // GoogleTest wants unique names within a suite, built from letters, digits and underscores. Two
  // rows with the same op and the same operands would clash, so a new row must differ in at least
  // one of the three.
  return std::string(row.param.op) + "_" + ZarvoTest::TextName(row.param.left) + "_" +
         ZarvoTest::TextName(row.param.right);
}

class LogicRules : public ::testing::TestWithParam<LogicCase> {};
class ValueRules : public ::testing::TestWithParam<ValueCase> {};

} // namespace

TEST_P(LogicRules, GiveOneOrZero) {
  const LogicCase& c = GetParam();
  // The rule's answer is compared as text, so "1" passes but "true" or "1.0" would not.
  EXPECT_EQ(c.rule(c.left, c.right), c.expected);
}

// Only "1" and lower-case "true" count as true. "True", "2", "yes", "abc" and the empty text all
// count as false, which is why And("2", "1") gives 0 and Xnor("0", "x") gives 1: both of its sides
// are false.
INSTANTIATE_TEST_SUITE_P(
    Table, LogicRules,
    ::testing::Values(LogicCase{"And", Rules::And, "1", "true", "1"}, LogicCase{"And", Rules::And, "1", "0", "0"},
                      LogicCase{"And", Rules::And, "True", "1", "0"}, LogicCase{"And", Rules::And, "2", "1", "0"},
                      LogicCase{"Or", Rules::Or, "0", "true", "1"}, LogicCase{"Or", Rules::Or, "0", "false", "0"},
                      LogicCase{"Or", Rules::Or, "", "yes", "0"}, LogicCase{"Nand", Rules::Nand, "1", "1", "0"},
                      LogicCase{"Nand", Rules::Nand, "1", "0", "1"}, LogicCase{"Nor", Rules::Nor, "0", "0", "1"},
                      LogicCase{"Nor", Rules::Nor, "true", "0", "0"}, LogicCase{"Xor", Rules::Xor, "1", "0", "1"},
                      LogicCase{"Xor", Rules::Xor, "true", "1", "0"}, LogicCase{"Xor", Rules::Xor, "0", "abc", "0"},
                      LogicCase{"Xnor", Rules::Xnor, "1", "true", "1"}, LogicCase{"Xnor", Rules::Xnor, "0", "x", "1"},
                      LogicCase{"Xnor", Rules::Xnor, "1", "0", "0"}),
    OperationName<LogicCase>);

TEST_P(ValueRules, FollowTheTextAndNumberRules) {
  const ValueCase& c = GetParam();
  EXPECT_EQ(c.rule(V(c.left), V(c.right)), c.expected);
}

// Two numbers compare by value, so "2" equals "2.0" despite the different lengths. One text
// operand is enough to switch both sides to lengths: "abc" beats "12" because 3 > 2, although 12
// is the larger number. Length counts characters, not bytes: "가나" equals "ab", 2 against 2.
INSTANTIATE_TEST_SUITE_P(
    Comparisons, ValueRules,
    ::testing::Values(
        // Texts compare by their length, not their letters.
        ValueCase{"Equal", Rules::Equal, "abc", "xyz", "1"}, ValueCase{"Equal", Rules::Equal, "abc", "3", "0"},
        ValueCase{"Equal", Rules::Equal, "2", "2.0", "1"}, ValueCase{"Equal", Rules::Equal, "2", "3", "0"},
        ValueCase{"Equal", Rules::Equal, "가나", "ab", "1"}, ValueCase{"Equal", Rules::Equal, "", "", "1"},
        ValueCase{"BiggerThan", Rules::BiggerThan, "abcd", "ab", "1"},
        ValueCase{"BiggerThan", Rules::BiggerThan, "ab", "abcd", "0"},
        ValueCase{"BiggerThan", Rules::BiggerThan, "2", "10", "0"},
        ValueCase{"BiggerThan", Rules::BiggerThan, "10", "2", "1"},
        ValueCase{"BiggerThan", Rules::BiggerThan, "1,000", "999", "1"},
        ValueCase{"BiggerThan", Rules::BiggerThan, "abc", "12", "1"}),
    OperationName<ValueCase>);

// Sum joins as soon as one side is a text, so "a" and "3" give "a3". Minus takes a text as 0
// instead: "abc" minus "3" is 0 - 3 = -3. Spaces around a number are ignored, and a whole result
// is written without decimals, as in 4 * 2.5 = "10". Division by zero follows floating point and
// ends in Infinity, -Infinity or NaN.
INSTANTIATE_TEST_SUITE_P(
    Arithmetic, ValueRules,
    ::testing::Values(ValueCase{"Sum", Rules::Sum, "2", "3", "5"}, ValueCase{"Sum", Rules::Sum, "a", "3", "a3"},
                      ValueCase{"Sum", Rules::Sum, "1.5", "1", "2.5"}, ValueCase{"Sum", Rules::Sum, "", "4", "4"},
                      ValueCase{"Sum", Rules::Sum, " 2 ", "3", "5"}, ValueCase{"Minus", Rules::Minus, "2", "6", "-4"},
                      ValueCase{"Minus", Rules::Minus, "abc", "3", "-3"},
                      ValueCase{"Minus", Rules::Minus, "7", "x", "7"},
                      ValueCase{"Multiply", Rules::Multiply, "4", "2.5", "10"},
                      ValueCase{"Multiply", Rules::Multiply, "-2", "3", "-6"},
                      ValueCase{"Division", Rules::Division, "1", "4", "0.25"},
                      ValueCase{"Division", Rules::Division, "1", "0", "Infinity"},
                      ValueCase{"Division", Rules::Division, "-1", "0", "-Infinity"},
                      ValueCase{"Division", Rules::Division, "0", "0", "NaN"}),
    OperationName<ValueCase>);

// Exactly one text operand: the text again and again, as often as the other
// number truncated toward zero says. Two texts: the numbers' result, 0 and 0.
INSTANTIATE_TEST_SUITE_P(Repetition, ValueRules,
                         ::testing::Values(ValueCase{"Multiply", Rules::Multiply, "ab", "3", "ababab"},
                                           ValueCase{"Multiply", Rules::Multiply, "2.9", "x", "xx"},
                                           ValueCase{"Multiply", Rules::Multiply, "ab", "-1", ""},
                                           ValueCase{"Multiply", Rules::Multiply, "ab", "0", ""},
                                           ValueCase{"Multiply", Rules::Multiply, "-2.9", "ab", ""},
                                           ValueCase{"Multiply", Rules::Multiply, "공룡", "2", "공룡공룡"},
                                           ValueCase{"Multiply", Rules::Multiply, "ab", "cd", "0"},
                                           ValueCase{"Division", Rules::Division, "ab", "3", "ababab"},
                                           ValueCase{"Division", Rules::Division, "2", "x", "xx"},
                                           ValueCase{"Division", Rules::Division, "ab", "0.5", ""},
                                           ValueCase{"Division", Rules::Division, "ab", "cd", "NaN"}),
                         OperationName<ValueCase>);

struct NotCase {
  const char* value;
  const char* expected;
};

class NotRule : public ::testing::TestWithParam<NotCase> {};

// Not picks one of three results by the kind of its operand: a truth text flips, a number is
// negated, and other text is reversed.
TEST_P(NotRule, FlipsTruthReversesTextNegatesNumbers) {
  EXPECT_EQ(Rules::Not(V(GetParam().value)), GetParam().expected);
}

// Truth texts are matched before numbers, so "1" gives "0" and not "-1", while "4" gives "-4".
// "True" is no truth text and is reversed to "eurT". Reversal goes by character; turning the bytes
// of "공룡알" around would break its UTF-8.
INSTANTIATE_TEST_SUITE_P(Table, NotRule,
                         ::testing::Values(NotCase{"true", "0"}, NotCase{"1", "0"}, NotCase{"0", "1"},
                                           NotCase{"false", "1"}, NotCase{"hello", "olleh"}, NotCase{"4", "-4"},
                                           NotCase{"-2.5", "2.5"}, NotCase{"공룡알", "알룡공"}, NotCase{"True", "eurT"},
                                           NotCase{"", ""}),
                         [](const auto& row) { return "Not_" + ZarvoTest::TextName(row.param.value); });

TEST(OperationRules, RandomWithATextOperandGivesZero) {
  // A fixed seed starts the generator in the same state on each run.
  std::mt19937 generator(7);
  EXPECT_EQ(Rules::Random(V("a"), V("10"), generator), "0");
  // The empty text counts as a text here, not as the number 0. One text on either side is enough
  // for the answer "0".
  EXPECT_EQ(Rules::Random(V("1"), V(""), generator), "0");
}

TEST(OperationRules, RandomStaysBetweenBothEndsIncludedEvenWhenReversed) {
  std::mt19937 generator(11);
  // A single draw could land inside the range by luck, so many are checked.
  for (int i = 0; i < 2000; ++i) {
    // Random returns text. std::stof throws when that text does not start with a number, which
    // also fails the test.
    float low = std::stof(Rules::Random(V("1"), V("3"), generator));
    EXPECT_GE(low, 1.0f);
    EXPECT_LE(low, 3.0f);
    // The larger end comes first here, and the draw must still fall between -5 and 5.
    float reversed = std::stof(Rules::Random(V("5"), V("-5"), generator));
    EXPECT_GE(reversed, -5.0f);
    EXPECT_LE(reversed, 5.0f);
  }
  // Equal ends leave one possible value, and it must come back in its short form, "4".
  EXPECT_EQ(Rules::Random(V("4"), V("4"), generator), "4");
}

TEST(OperationRules, AddToVariableJoinsTextsAndAddsNumbers) {
  // Two numbers are added; with one text operand the pair is joined, as the next check shows with
  // "2b".
  EXPECT_EQ(Rules::AddToVariable(V("2"), V("3")), "5");
  EXPECT_EQ(Rules::AddToVariable(V("2"), V("b")), "2b");
  // A variable that does not exist reads as (empty, 0, not text).
  EXPECT_EQ(Rules::AddToVariable(Pyx_InputValues{"", 0, false}, V("3")), "3");
}

// A count typed a million times too big stops at the length limit.
TEST(OperationRules, RepetitionNeverGrowsPastTheTextLimit) {
  // Without the limit this would be 2 characters times 1e9, about two billion bytes.
  std::string huge = Rules::Multiply(V("ab"), V("1e9"));
  EXPECT_EQ(huge.size(), Rules::kRepeatedTextLimit);
  EXPECT_EQ(huge.substr(0, 4), "abab");
  // "Infinity" and "NaN" are read as numbers, otherwise two text operands would give "0". An
  // infinite count fills the text up to the limit, while NaN repeats nothing.
  EXPECT_EQ(Rules::Multiply(V("x"), V("Infinity")).size(), Rules::kRepeatedTextLimit);
  EXPECT_EQ(Rules::Multiply(V("x"), V("NaN")), "");
  // The limit stops growth but does not cut the operand: a text already 5 characters over it comes
  // back once, whole, although the count is 3.
  std::string longText(Rules::kRepeatedTextLimit + 5, 'z');
  EXPECT_EQ(Rules::Multiply(Pyx_InputValues::FromText(longText), V("3")), longText);
}
