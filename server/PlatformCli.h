#pragma once
// The zarvo-platform command line: a school's administration commands and
// `serve`. main() only wires the real streams and signals to it, so the
// commands run in tests as they do for a teacher.
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace ZarvoPlatform {

struct CliStreams {
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
  // True when `in` is a terminal: the password prompt then hides typing.
  bool interactive = false;
};

// Runs one command (args without the program name); returns the exit status.
// `serve` returns once `waitForStop` does.
int RunPlatformCommand(const std::vector<std::string>& args, CliStreams streams,
                       const std::function<void()>& waitForStop);

} // namespace ZarvoPlatform
