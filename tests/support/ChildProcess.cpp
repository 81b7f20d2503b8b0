/*
 * Runs a function in a forked child under a restriction the test process could not take back, and
 * returns the text it produced. The child applies its rule, runs the function and writes the
 * result into a pipe; the parent reads to the end and then collects the child. The restrictions
 * end with the child, so later tests are unaffected. A child killed by a signal is reported by the
 * signal's number in place of its text.
 */
#include "support/ChildProcess.h"

#include <cerrno>
#include <cstddef>
#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ZarvoTest {

namespace {

constexpr uid_t kNobody = 65534;

#if defined(__x86_64__)
constexpr unsigned kArchitecture = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr unsigned kArchitecture = AUDIT_ARCH_AARCH64;
#else
#error "the fsync filter knows the system call numbers of x86-64 and AArch64 only"
#endif

// The user id goes last: once it is given up, the process may no longer change its groups. A
// process that is not root has nothing to drop and succeeds.
bool DropRoot() {
  if (::geteuid() != 0) return true;
  return ::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
}

// The lowest free descriptor is the one the next open() returns.
int NextDescriptor() {
  const int probe = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  if (probe >= 0) ::close(probe);
  return probe;
}

// Makes fsync() on this descriptor number fail with EIO and lets other system calls through. The
// two numbers in each jump say how many instructions to skip on a match and on a mismatch: a call
// other than fsync skips 3, straight to the final allow. The filter knows the number and not the
// file, so a later file that reuses the descriptor fails as well.
bool FailFsyncOf(int fd) {
  struct sock_filter filter[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, arch)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kArchitecture, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_fsync, 0, 3),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, args[0])),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(fd), 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EIO & SECCOMP_RET_DATA)),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  struct sock_fprog program = {static_cast<unsigned short>(sizeof filter / sizeof filter[0]), filter};
  // Without the no-new-privileges flag the kernel refuses a filter from an unprivileged process,
  // so it is set first.
  return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

// Growing a file past 64 bytes raises SIGXFSZ. Its default action is restored because an ignored
// signal would turn the kill into a plain write error, and the core limit of 0 stops that action
// from leaving a dump. The limit does not apply to pipes, so the result text can be longer.
bool DieWritingPast64Bytes() {
  const struct rlimit noCore = {0, 0};
  const struct rlimit small = {64, 64};
  return ::setrlimit(RLIMIT_CORE, &noCore) == 0 && std::signal(SIGXFSZ, SIG_DFL) != SIG_ERR &&
         ::setrlimit(RLIMIT_FSIZE, &small) == 0;
}

// A pipe may take part of the text at a time, so this goes on from where the last write stopped.
void WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

} // namespace

std::string RunInChild(ChildRule rule, const std::function<std::string()>& body) {
  int pipeFds[2];
  if (::pipe2(pipeFds, O_CLOEXEC) != 0) return "no pipe";
  const pid_t child = ::fork();
  if (child < 0) return "no fork";
  if (child == 0) {
    ::close(pipeFds[0]);
    bool ready = true;
    if (rule == ChildRule::NotRoot) ready = DropRoot();
    // The number is probed at this moment, so the rule hits the first file `body` opens. A body
    // that opens something else first moves the failure to that file.
    if (rule == ChildRule::NextOpenedFileCannotBeFlushed) ready = FailFsyncOf(NextDescriptor());
    if (rule == ChildRule::KilledWritingPast64Bytes) ready = DieWritingPast64Bytes();
    WriteAll(pipeFds[1], ready ? body() : std::string("the child's rule could not be set up"));
    ::_exit(0);
  }
  ::close(pipeFds[1]);
  std::string out;
  char buffer[4096];
  // Reads until the write end is closed, and before waiting for the child: a child with more text
  // than the pipe holds would block in write and never exit. The parent's own copy of the write
  // end must already be closed, or the end would never come.
  for (;;) {
    const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    out.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(pipeFds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  // Checked before the text is returned, so output cut short by a kill is not taken for a result.
  // SIGXFSZ, for example, gives "child ended by signal 25".
  if (WIFSIGNALED(status)) return "child ended by signal " + std::to_string(WTERMSIG(status));
  return out;
}

} // namespace ZarvoTest
