// Idle figures: the real `zarvo` binary left alone on two cores (pinned
// with `taskset -c 0,1`, as a school's small machine), drawing offscreen
// with software GL, for ten seconds after it settled:
//   idle_lobby_cpu_percent   CPU time of the whole process (every thread,
//                            the GL driver's too) per wall second, in %,
//                            with the start screen up and nothing touched
//   idle_coding_cpu_percent  the same with level 1-1's coding screen open
//   idle_lobby_threads       threads the process runs meanwhile
//   idle_coding_threads
// `idle_bench [ZARVO]` times another build of zarvo (an older one, to
// compare). Each run has a fresh home and XDG folders in a temporary folder, so the
// machine's own settings and saves are neither read nor touched.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/BenchClock.h"

namespace {

namespace fs = std::filesystem;

// The splash and the first layout are over well within this.
constexpr double kSettleSeconds = 5.0;
constexpr double kMeasureSeconds = 10.0;

struct ProcessCpu {
  double seconds = 0;  // user + system time of every thread so far
  int threads = 0;
};

// Fields 14 and 15 of /proc/PID/stat, after the name in parentheses (which
// may itself hold spaces).
std::optional<ProcessCpu> ReadCpu(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text;
  if (!std::getline(stat, text)) return std::nullopt;
  auto close = text.rfind(')');
  if (close == std::string::npos) return std::nullopt;
  std::istringstream rest(text.substr(close + 2));
  std::vector<std::string> fields;
  for (std::string field; rest >> field;) fields.push_back(field);
  // After the name: state is field 3, utime 14, stime 15, num_threads 20.
  if (fields.size() < 18) return std::nullopt;
  const double tick = static_cast<double>(sysconf(_SC_CLK_TCK));
  ProcessCpu cpu;
  cpu.seconds = (std::stod(fields[11]) + std::stod(fields[12])) / tick;
  cpu.threads = std::stoi(fields[17]);
  return cpu;
}

// Starts zarvo with `args` on cores 0 and 1, offscreen, silent, its output
// thrown away, in a home of its own under `home`.
const char* gZarvo = ZARVO_BIN;

pid_t StartZarvo(const std::vector<std::string>& args, const fs::path& home) {
  // The child would print again what is still in this process's buffer.
  std::fflush(stdout);
  pid_t pid = fork();
  if (pid != 0) return pid;
  for (const char* folder : {"config", "data", "state", "cache"}) fs::create_directories(home / folder);
  setenv("HOME", home.c_str(), 1);
  setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
  setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
  setenv("XDG_STATE_HOME", (home / "state").c_str(), 1);
  setenv("XDG_CACHE_HOME", (home / "cache").c_str(), 1);
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("ALSOFT_DRIVERS", "null", 1);
  std::FILE* nowhere = std::freopen("/dev/null", "w", stdout);
  (void)nowhere;
  std::vector<std::string> command{"taskset", "-c", "0,1", gZarvo};
  command.insert(command.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& word : command) argv.push_back(word.data());
  argv.push_back(nullptr);
  execvp(argv[0], argv.data());
  std::_Exit(127);
}

// taskset execs zarvo in the same process, so the child's pid is zarvo's.
std::optional<ProcessCpu> IdleCpu(const std::vector<std::string>& args, double& percent) {
  const fs::path home = fs::temp_directory_path() / ("zarvo-idle-bench-" + std::to_string(getpid()));
  pid_t pid = StartZarvo(args, home);
  if (pid < 0) return std::nullopt;
  std::this_thread::sleep_for(std::chrono::duration<double>(kSettleSeconds));
  auto start = std::chrono::steady_clock::now();
  std::optional<ProcessCpu> before = ReadCpu(pid);
  std::this_thread::sleep_for(std::chrono::duration<double>(kMeasureSeconds));
  std::optional<ProcessCpu> after = ReadCpu(pid);
  double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  std::error_code ignored;
  fs::remove_all(home, ignored);
  if (!before || !after) return std::nullopt;
  percent = (after->seconds - before->seconds) / wall * 100.0;
  return after;
}

bool Figure(const char* name, const char* threadsName, const std::vector<std::string>& args) {
  double percent = 0;
  std::optional<ProcessCpu> cpu = IdleCpu(args, percent);
  if (!cpu) {
    std::fprintf(stderr, "idle_bench: zarvo %s did not keep running\n", args.empty() ? "" : args.front().c_str());
    return false;
  }
  ZarvoBench::Print(name, percent, "%");
  ZarvoBench::Print(threadsName, cpu->threads, "threads");
  return true;
}

} // namespace

int main(int argc, char** argv) {
  if (argc > 1) gZarvo = argv[1];
  bool ok = Figure("idle_lobby_cpu_percent", "idle_lobby_threads", {});
  ok = Figure("idle_coding_cpu_percent", "idle_coding_threads", {"--main-game", "1-1"}) && ok;
  return ok ? 0 : 1;
}
