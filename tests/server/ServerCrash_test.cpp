// zarvo-platform as its own process, killed with SIGKILL while pupils'
// reports pour in: every report it confirmed is in the file afterwards,
// and the file is sound.
#include "PlatformFixture.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <condition_variable>
#include <mutex>
#include <thread>

// POSIX leaves it to the program to declare this variable. It hands the child the same environment
// as the test.
extern char** environ;

namespace ZarvoPlatformTest {
namespace {

// The server program, started with its standard output on a pipe.
class ServerProcess {
public:
  // Throws when the pipe or the process cannot be made. The file actions run in the child: its
  // standard output becomes the pipe's write end, and its error output is dropped.
  explicit ServerProcess(const std::string& database) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::string program = std::string(ZARVO_BINARY_DIR) + "/server/zarvo-platform";
    std::vector<std::string> args = {program, "serve", "--listen", "127.0.0.1:0", "--db", database};
    std::vector<char*> argv;
    // These pointers lead into the strings of args, which must stay alive and unchanged until the
    // spawn call returns.
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    int spawned = posix_spawn(&_pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent has to give up its copy of the write end. Otherwise ReadPort would wait forever
    // if the server ended without printing a line, since the pipe would never report its end.
    close(pipeEnds[1]);
    _output = pipeEnds[0];
    if (spawned != 0) throw std::runtime_error("cannot start " + program);
  }

  ~ServerProcess() {
    Kill();
    close(_output);
  }

  // The port from the line "zarvo-platform: listening on http://127.0.0.1:PORT".
  int ReadPort() {
    // Blocks until the server has printed a whole line, which also means that it is listening. If
    // the output ends without a colon, the result is 0.
    std::string line;
    char c = 0;
    while (read(_output, &c, 1) == 1 && c != '\n') line.push_back(c);
    std::size_t colon = line.rfind(':');
    return colon == std::string::npos ? 0 : std::atoi(line.c_str() + colon + 1);
  }

  // SIGKILL cannot be caught, so the server gets no chance to tidy up. Waiting for the process
  // ensures it is gone on return, and clearing _pid makes the destructor's second call do nothing.
  void Kill() {
    if (_pid <= 0) return;
    kill(_pid, SIGKILL);
    int status = 0;
    waitpid(_pid, &status, 0);
    _pid = 0;
  }

private:
  pid_t _pid = 0;
  int _output = -1;
};

// n levels, the last with one star: star counts stay 0 to 3 however long a game writes.
nlohmann::json Levels(int n) {
  nlohmann::json levels = nlohmann::json::array();
  for (int level = 1; level < n; ++level) levels.push_back(0);
  levels.push_back(1);
  return levels;
}

TEST(ServerCrash, AKilledServerLosesNothingItConfirmed) {
  ZarvoTest::TempFolder folder;
  std::string database = (folder.Path() / "platform.sqlite3").string();
  ServerProcess process(database);
  int port = process.ReadPort();
  ASSERT_GT(port, 0);

  constexpr int kGames = 8;
  constexpr int kKillAfter = 300; // confirmed writes before the kill
  std::mutex lock;
  std::condition_variable progress;
  int confirmed = 0;
  std::vector<int> clearsConfirmed(kGames, 0), starsConfirmed(kGames, 0);
  std::int64_t guestNo = 0;
  std::vector<std::thread> games;
  for (int i = 0; i < kGames; ++i) {
    games.emplace_back([&, i] {
      httplib::Client game("127.0.0.1", port);
      game.set_read_timeout(5, 0);
      auto post = [&](const char* path, const httplib::Params& form) { return ReadReply(game.Post(path, form)); };
      Reply signIn = post("/api/game/login", {{"gameNo", "18"}, {"loginId", "guest"}, {"loginPw", "zarvo-guest"}});
      if (signIn.Code() != 1) return;
      std::string key = signIn.body["data"]["uuid"];
      Reply info = post("/api/game/userInfo", {{"gameNo", "18"}, {"uuid", key}});
      if (info.Code() != 1) return;
      std::string userNo = info.body["data"]["userNo"];
      for (int n = 1;; ++n) {
        // Odd writes report a clear; even ones give this game's own stage
        // n levels (a star on the last), so the stored length shows the last one kept.
        bool clear = n % 2 == 1;
        std::string stage = "stage" + std::to_string(i + 1);
        Reply reply = clear ? post("/api/game/prog/save", {{"userNo", userNo},
                                                           {"gameNo", "18"},
                                                           {"grade", "0"},
                                                           {"stageNum", "1"},
                                                           {"level", "1"},
                                                           {"uuid", key}})
                            : post("/api/game/prog/detail/save",
                                   {{"gameId", "18"},
                                    {"starData", nlohmann::json{{"grade1", {{stage, Levels(n)}}}}.dump()},
                                    {"uuid", key}});
        if (reply.Code() != 1) return; // the server is gone
        std::lock_guard hold(lock);
        guestNo = std::stoll(userNo);
        if (clear) ++clearsConfirmed[i];
        else starsConfirmed[i] = n;
        ++confirmed;
        progress.notify_all();
      }
    });
  }
  {
    std::unique_lock hold(lock);
    bool reached = progress.wait_for(hold, std::chrono::seconds(60), [&] { return confirmed >= kKillAfter; });
    EXPECT_TRUE(reached) << "only " << confirmed << " writes confirmed";
  }
  process.Kill();
  for (std::thread& game : games) game.join();

  ZarvoPlatform::PlatformStore store(database, std::nullopt);
  EXPECT_EQ(store.IntegrityCheck(), "ok");
  int clears = 0;
  for (int count : clearsConfirmed) clears += count;
  EXPECT_GE(store.LevelClearCount(guestNo), clears);
  nlohmann::json stars = store.StarDocument(guestNo);
  for (int i = 0; i < kGames; ++i) {
    std::string stage = "stage" + std::to_string(i + 1);
    int kept = stars["grade1"].contains(stage) ? static_cast<int>(stars["grade1"][stage].size()) : 0;
    EXPECT_GE(kept, starsConfirmed[i]) << stage;
  }
}

} // namespace
} // namespace ZarvoPlatformTest
