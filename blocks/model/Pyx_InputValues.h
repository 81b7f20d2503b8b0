#pragma once
// The one value type of the block language: every value is text, and it is
// also a number when the text parses as a culture-independent decimal.
// Text that does not parse has the number 0 and is marked as text.
#include <string>

struct Pyx_InputValues {
  std::string stringValue;
  float floatValue = 0;
  bool isText = true;

  // The record of a literal: its text, the parsed number, and whether the
  // parse failed (the empty text is text too).
  static Pyx_InputValues FromText(std::string text);

  bool operator==(const Pyx_InputValues&) const = default;
};
