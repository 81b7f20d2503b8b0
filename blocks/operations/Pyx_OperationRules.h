#pragma once
// The results of the operation blocks, as pure functions of their operands.
// Every value is text; an operand read as a value record also carries its
// number and whether it is text. Truth is "1" or "true"; logic and
// comparison results are "1" or "0"; arithmetic results are numbers in the
// general decimal form ("5", "2.5", "-4", "Infinity", "NaN"). Lengths count
// characters (code points), the way a pupil counts letters.
#include <cstddef>
#include <random>
#include <string>
#include <string_view>

#include "blocks/model/Pyx_InputValues.h"

class Pyx_OperationRules {
public:
  // Multiply and divide repeat a text no further than this many characters
  // (one copy at least). A typo in the count (a million instead of ten)
  // must not eat the memory or stall the frame.
  static constexpr std::size_t kRepeatedTextLimit = 10000;

  static std::string And(std::string_view left, std::string_view right);
  static std::string Or(std::string_view left, std::string_view right);
  static std::string Nand(std::string_view left, std::string_view right);
  static std::string Nor(std::string_view left, std::string_view right);
  static std::string Xor(std::string_view left, std::string_view right);
  static std::string Xnor(std::string_view left, std::string_view right);

  // "0" for a truth, "1" for "0" or "false", a text reversed, a number negated.
  static std::string Not(const Pyx_InputValues& value);
  // Texts compare by length, numbers by value, exactly.
  static std::string Equal(const Pyx_InputValues& left, const Pyx_InputValues& right);
  static std::string BiggerThan(const Pyx_InputValues& left, const Pyx_InputValues& right);

  // Texts are joined, numbers added.
  static std::string Sum(const Pyx_InputValues& left, const Pyx_InputValues& right);
  // On the numbers; a text counts as 0.
  static std::string Minus(const Pyx_InputValues& left, const Pyx_InputValues& right);
  // Exactly one text operand: that text repeated by the other number,
  // truncated toward zero. Otherwise the product (quotient) of the numbers.
  static std::string Multiply(const Pyx_InputValues& left, const Pyx_InputValues& right);
  static std::string Division(const Pyx_InputValues& left, const Pyx_InputValues& right);
  // "0" when either operand is text; otherwise a uniform draw between the
  // two numbers, both ends included.
  static std::string Random(const Pyx_InputValues& left, const Pyx_InputValues& right, std::mt19937& generator);

  // The formatted sum that the add-to-variable block stores: texts joined
  // when either is text, numbers added otherwise.
  static std::string AddToVariable(const Pyx_InputValues& old, const Pyx_InputValues& amount);

  static std::string Repeat(std::string_view text, float count);
  static std::string Reverse(std::string_view text);
  static std::size_t Length(std::string_view text);
};
