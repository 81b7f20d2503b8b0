#pragma once
// A saved value that is no number, found in an input that takes only a
// number ("six" as a move's count, "ten" as a repeat's): the program is not
// the one its maker meant, so a load says which block and which input.
#include <string>

struct Pyx_NotANumber {
  std::string block;  // the block's name, which is its template's
  int input = 0;      // of the block's section, from 1, left to right
  std::string value;
  bool operator==(const Pyx_NotANumber&) const = default;
};
