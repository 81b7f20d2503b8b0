#include "engine/io/WholeFile.h"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

namespace fs = std::filesystem;

namespace Corvel {

namespace {

constexpr std::string_view kTemporaryEnd = ".tmp";

// `error` is passed in, read right after the call that failed: anything in
// between (a close, an unlink) may overwrite errno.
std::string SystemError(const char* what, const fs::path& where, int error) {
  return std::string(what) + " '" + where.string() + "': " + std::strerror(error);
}

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return false;
    if (written == 0) {
      errno = EIO;
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

fs::path TemporaryBeside(const fs::path& file) {
  static std::atomic<unsigned> counter{0};
  return file.parent_path() /
         fmt::format(".{}.{}-{}{}", file.filename().string(), ::getpid(), counter++, kTemporaryEnd);
}

// The process id in ".NAME.PID-N.tmp"; 0 when `name` is not such a name,
// or is one for another NAME than `target` (when given).
pid_t WriterOf(std::string_view name, std::string_view target) {
  if (name.size() < 2 || name.front() != '.' || !name.ends_with(kTemporaryEnd)) return 0;
  name.remove_suffix(kTemporaryEnd.size());
  const std::size_t dash = name.rfind('-');
  const std::size_t dot = name.rfind('.', dash);
  if (dash == std::string_view::npos || dot == std::string_view::npos || dot == 0) return 0;
  const std::string_view counter = name.substr(dash + 1);
  const std::string_view pid = name.substr(dot + 1, dash - dot - 1);
  auto digits = [](std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
  };
  if (!digits(counter) || !digits(pid)) return 0;
  if (!target.empty() && name.substr(1, dot - 1) != target) return 0;
  pid_t value = 0;
  const auto [end, failure] = std::from_chars(pid.data(), pid.data() + pid.size(), value);
  return failure == std::errc() && end == pid.data() + pid.size() ? value : 0;
}

bool HasEnded(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

// Steps 3 to 5 of a write: the temporary's content, on the disk, renamed
// over the target. "" or what failed; the temporary is gone either way.
std::string ReplaceWith(const fs::path& file, std::string_view text, unsigned mode) {
  const fs::path temporary = TemporaryBeside(file);
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(mode));
  if (fd < 0) return SystemError("cannot write", temporary, errno);
  std::string failure;
  if (!WriteAll(fd, text) || ::fsync(fd) != 0) failure = SystemError("cannot write", temporary, errno);
  if (::close(fd) != 0 && failure.empty()) failure = SystemError("cannot write", temporary, errno);
  if (failure.empty() && ::rename(temporary.c_str(), file.c_str()) != 0) {
    failure = SystemError("cannot replace", file, errno);
  }
  if (!failure.empty()) ::unlink(temporary.c_str());
  return failure;
}

} // namespace

WholeFileRead ReadWholeFile(const fs::path& file, std::uintmax_t maxBytes) {
  WholeFileRead read;
  // O_NONBLOCK: a pipe put where a file should be must not hang the game.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    read.outcome = errno == ENOENT ? WholeFileRead::Outcome::Missing : WholeFileRead::Outcome::Failed;
    read.error = SystemError("cannot read", file, errno);
    return read;
  }
  struct stat status {};
  if (::fstat(fd, &status) != 0) {
    read.error = SystemError("cannot read", file, errno);
  } else if (S_ISREG(status.st_mode) && static_cast<std::uintmax_t>(status.st_size) > maxBytes) {
    read.outcome = WholeFileRead::Outcome::TooLarge;
    read.error = fmt::format("'{}' is {} bytes, more than the {} it may be", file.string(), status.st_size, maxBytes);
  } else {
    // Read up to one byte past the cap, so a file that grows meanwhile (or
    // a special file without a size) is still caught.
    char buffer[16 * 1024];
    read.outcome = WholeFileRead::Outcome::Read;
    for (;;) {
      const ssize_t got = ::read(fd, buffer, sizeof buffer);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) {
        read.outcome = WholeFileRead::Outcome::Failed;
        read.error = SystemError("cannot read", file, errno);
        break;
      }
      if (got == 0) break;
      read.text.append(buffer, static_cast<std::size_t>(got));
      if (read.text.size() > maxBytes) {
        read.outcome = WholeFileRead::Outcome::TooLarge;
        read.error = fmt::format("'{}' is more than the {} bytes it may be", file.string(), maxBytes);
        break;
      }
    }
    if (read.outcome != WholeFileRead::Outcome::Read) read.text.clear();
  }
  ::close(fd);
  return read;
}

std::string WriteWholeFile(const fs::path& file, std::string_view text, unsigned mode) {
  // 1. The folder, made when missing.
  const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return "cannot make the folder '" + folder.string() + "': " + ec.message();
  // 2. Opened before anything is written: a folder that cannot be flushed
  //    fails the write while the old file is still whole.
  const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd < 0) return SystemError("cannot open the folder", folder, errno);
  // 3-5. Written beside, flushed, renamed over.
  std::string failure = ReplaceWith(file, text, mode);
  // 6. The rename is only on the disk once the folder is.
  if (failure.empty() && ::fsync(folderFd) != 0) failure = SystemError("cannot flush the folder", folder, errno);
  ::close(folderFd);
  return failure;
}

int RemoveStaleTemporaries(const fs::path& folder, std::string_view target) {
  int removed = 0;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    const pid_t writer = WriterOf(entry.path().filename().native(), target);
    if (writer <= 0 || writer == ::getpid() || !HasEnded(writer)) continue;
    if (entry.is_regular_file(ec) && fs::remove(entry.path(), ec)) ++removed;
  }
  return removed;
}

} // namespace Corvel
