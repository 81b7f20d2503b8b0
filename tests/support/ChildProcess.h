#pragma once
// Runs a piece of a test in a forked child process under a rule that cannot
// be undone in the test process itself: another user's rights (so file
// permissions hold even when the tests run as root), a kernel filter that
// fails one flush to the disk (a real fsync() failing with EIO, which no
// ordinary file system here produces on demand), or a size limit that kills
// the child part-way through a write. The body's text comes back
// to the parent; a child that dies comes back as "child ended by signal N".
#include <functional>
#include <string>

namespace ZarvoTest {

enum class ChildRule : unsigned char {
  // The child gives up root (it runs as "nobody"); as any other user it is
  // unchanged. Files it should reach must be open to others.
  NotRoot,
  // fsync() fails with EIO on the next file descriptor the body opens; the
  // ones after it flush as usual.
  NextOpenedFileCannotBeFlushed,
  // The child is killed by the kernel (SIGXFSZ) as soon as it writes a
  // file past 64 bytes: a game that dies in the middle of a save.
  KilledWritingPast64Bytes,
};

std::string RunInChild(ChildRule rule, const std::function<std::string()>& body);

} // namespace ZarvoTest
