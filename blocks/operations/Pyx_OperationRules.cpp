/*
 * Computes the results of the operation blocks as text. The logic rules compare only the truth of
 * their operands, so a text other than "1" or "true" counts as false. The value rules mostly
 * branch on isText: texts are joined, measured or repeated, numbers go through float arithmetic
 * and NumberToText. Nothing is stored between calls; Random advances the generator it is given.
 */
#include "blocks/operations/Pyx_OperationRules.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "blocks/model/Pyx_Truth.h"
#include "engine/text/NumberText.h"
#include "engine/text/Utf8.h"

using Pyx_Truth::FromBool;
using Pyx_Truth::IsTrue;

std::string Pyx_OperationRules::And(std::string_view left, std::string_view right) {
  return FromBool(IsTrue(left) && IsTrue(right));
}

std::string Pyx_OperationRules::Or(std::string_view left, std::string_view right) {
  return FromBool(IsTrue(left) || IsTrue(right));
}

// Operands that are not truths count as false, so "abc" and "1" give "1".
std::string Pyx_OperationRules::Nand(std::string_view left, std::string_view right) {
  return FromBool(!(IsTrue(left) && IsTrue(right)));
}

std::string Pyx_OperationRules::Nor(std::string_view left, std::string_view right) {
  return FromBool(!(IsTrue(left) || IsTrue(right)));
}

std::string Pyx_OperationRules::Xor(std::string_view left, std::string_view right) {
  return FromBool(IsTrue(left) != IsTrue(right));
}

// Compares truth, not wording: "1" and "true" give "1", and so do "2" and "abc", both being false.
std::string Pyx_OperationRules::Xnor(std::string_view left, std::string_view right) {
  return FromBool(IsTrue(left) == IsTrue(right));
}

std::string Pyx_OperationRules::Not(const Pyx_InputValues& value) {
  // The truth texts are tested before the number, or "1" would be negated to "-1" instead of
  // becoming "0". Other values fall through: "5" gives "-5" and "abc" gives "cba".
  if (IsTrue(value.stringValue)) return "0";
  if (value.stringValue == "0" || value.stringValue == "false") return "1";
  if (value.isText) return Reverse(value.stringValue);
  return Corvel::NumberToText(-value.floatValue);
}

std::string Pyx_OperationRules::Equal(const Pyx_InputValues& left, const Pyx_InputValues& right) {
  // One text operand is enough to compare lengths: "abc" equals "123" because both have three
  // characters. Two numbers compare by value, so "1.0" equals "1".
  if (left.isText || right.isText) return FromBool(Length(left.stringValue) == Length(right.stringValue));
  return FromBool(left.floatValue == right.floatValue);
}

std::string Pyx_OperationRules::BiggerThan(const Pyx_InputValues& left, const Pyx_InputValues& right) {
  // "apple" is bigger than "10", five characters against two.
  if (left.isText || right.isText) return FromBool(Length(left.stringValue) > Length(right.stringValue));
  return FromBool(left.floatValue > right.floatValue);
}

std::string Pyx_OperationRules::Sum(const Pyx_InputValues& left, const Pyx_InputValues& right) {
  // "2" and "3" give "5", but "2" and "a" give "2a".
  if (left.isText || right.isText) return left.stringValue + right.stringValue;
  return Corvel::NumberToText(left.floatValue + right.floatValue);
}

std::string Pyx_OperationRules::Minus(const Pyx_InputValues& left, const Pyx_InputValues& right) {
  // No text check is needed, because a text's floatValue is 0: "abc" minus "3" gives "-3".
  return Corvel::NumberToText(left.floatValue - right.floatValue);
}

std::string Pyx_OperationRules::Multiply(const Pyx_InputValues& left, const Pyx_InputValues& right) {
  if (left.isText && !right.isText) return Repeat(left.stringValue, right.floatValue);
  if (right.isText && !left.isText) return Repeat(right.stringValue, left.floatValue);
  // Reached with two numbers or two texts; two texts multiply as 0 by 0.
  return Corvel::NumberToText(left.floatValue * right.floatValue);
}

std::string Pyx_OperationRules::Division(const Pyx_InputValues& left, const Pyx_InputValues& right) {
  // A text is repeated here just as in Multiply, whichever side it is on: "ab" and "3" give
  // "ababab".
  if (left.isText && !right.isText) return Repeat(left.stringValue, right.floatValue);
  if (right.isText && !left.isText) return Repeat(right.stringValue, left.floatValue);
  // A zero divisor is not caught: 1 by 0 gives "Infinity", and 0 by 0, which is also what two
  // texts amount to, gives "NaN".
  return Corvel::NumberToText(left.floatValue / right.floatValue);
}

std::string Pyx_OperationRules::Random(const Pyx_InputValues& left, const Pyx_InputValues& right,
                                       std::mt19937& generator) {
  if (left.isText || right.isText) return "0";
  // 2^24 + 1 evenly spaced steps from 0 to 1, both ends included: a float's
  // own precision.
  constexpr std::uint32_t kSteps = 1u << 24;
  // This distribution includes its upper bound, so t can reach exactly 1. Every step up to 2^24
  // converts to float without rounding.
  std::uniform_int_distribution<std::uint32_t> step(0, kSteps);
  float t = static_cast<float>(step(generator)) / static_cast<float>(kSteps);
  // The operands may come in either order: from 10 to 4 with t = 0.5 the value is 7.
  float value = left.floatValue + (right.floatValue - left.floatValue) * t;
  return Corvel::NumberToText(value);
}

std::string Pyx_OperationRules::AddToVariable(const Pyx_InputValues& old, const Pyx_InputValues& amount) {
  if (old.isText || amount.isText) return old.stringValue + amount.stringValue;
  return Corvel::NumberToText(old.floatValue + amount.floatValue);
}

std::string Pyx_OperationRules::Repeat(std::string_view text, float count) {
  // Written as a negated comparison so that a NaN count is refused too; zero, negative and
  // fractional counts below 1 also give the empty text.
  if (text.empty() || !(count >= 1.0f)) return {};
  const std::size_t length = Length(text);
  // The limit counts characters, not bytes: a text of 3 characters gets at most 3333 copies, and
  // one longer than the limit still gets one.
  const std::size_t most = std::max<std::size_t>(1, kRepeatedTextLimit / length);
  const double wanted = std::trunc(static_cast<double>(count));
  // The comparison is made in double before the conversion, because converting an infinite or
  // oversized count to size_t is undefined. A count of 2.9 gives 2 copies.
  const std::size_t times = wanted >= static_cast<double>(most) ? most : static_cast<std::size_t>(wanted);
  std::string out;
  out.reserve(text.size() * times);
  for (std::size_t i = 0; i < times; ++i) out.append(text);
  return out;
}

std::string Pyx_OperationRules::Reverse(std::string_view text) {
  std::vector<char32_t> codePoints;
  // Decoding moves offset past each character. Reversing whole code points rather than bytes keeps
  // multi-byte characters intact.
  for (std::size_t offset = 0; offset < text.size();) codePoints.push_back(Corvel::DecodeUtf8(text, offset));
  std::string out;
  out.reserve(text.size());
  for (auto it = codePoints.rbegin(); it != codePoints.rend(); ++it) Corvel::AppendUtf8(out, *it);
  return out;
}

std::size_t Pyx_OperationRules::Length(std::string_view text) { return Corvel::Utf8Length(text); }
