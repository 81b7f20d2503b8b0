// A district's first bell: 10,000 pupils sign in, load their stars, save
// three times and report two attempts, against 1, 2 and 4 zarvo-platform
// servers over one PostgreSQL, the way a load balancer spreads them. Then
// the same with one server killed (SIGKILL) every few seconds and started
// again; afterwards every star a server acknowledged must be stored.
//
// Needs a PostgreSQL server: bench/district starts a throwaway one and runs
// this. ZARVO_TEST_POSTGRES names a database to create the bench's own from;
// ZARVO_DISTRICT_PUPILS changes the number of pupils.
#include "server/PlatformStore.h"
#include "server/Secrets.h"
#include "server/SqlDatabase.h"

#include <fcntl.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

// Each thread waits for an answer before its next request, so at most 64 requests are under way at
// once.
constexpr int kClientThreads = 64;
constexpr const char* kPassword = "bench-pw-1";
constexpr std::chrono::seconds kKillEvery{3};

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// Swaps the database name in a connection URL and keeps its query: a URL ending in host/old?x=1
// with the name new ends in host/new?x=1. The search starts past the "://", so the slash it finds
// is the one after the host, which the URL must have.
std::string WithDatabaseName(const std::string& connection, const std::string& name) {
  std::size_t slash = connection.find('/', connection.find("://") + 3);
  std::size_t end = connection.find('?', slash);
  return connection.substr(0, slash + 1) + name + (end == std::string::npos ? "" : connection.substr(end));
}

// One zarvo-platform process on a loopback port.
struct Instance {
  // -1 means no process to stop. Unlike the port, this is a plain field: only the killer thread
  // touches it while that thread runs, and main's thread only before and after.
  pid_t pid = -1;
  // Atomic because the killer thread may store a new port while client threads read it.
  std::atomic<int> port = 0;
};

// Launches a server and returns once it has printed its address, so the caller can send requests
// at once. With port 0 the system picks a free port, which is read back from that line.
void Start(Instance& instance, const std::string& database, int port) {
  int out[2];
  if (pipe(out) != 0) throw std::runtime_error("pipe");
  std::string listen = "127.0.0.1:" + std::to_string(port);
  pid_t pid = fork();
  if (pid == 0) {
    dup2(out[1], STDOUT_FILENO);
    int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDERR_FILENO);
    close(out[0]);
    execl(ZARVO_PLATFORM, "zarvo-platform", "serve", "--listen", listen.c_str(), "--db", database.c_str(), nullptr);
    // Reached only if execl failed. _exit skips the exit handlers and output buffers copied from
    // the parent, which then reads an empty line and throws.
    _exit(127);
  }
  // The parent must drop its own writing end, or the read below would never see end of file if the
  // child died before printing.
  close(out[1]);
  // "zarvo-platform: listening on http://127.0.0.1:PORT"
  std::string line;
  char c;
  while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
  close(out[0]);
  // The line holds several colons; the last one stands before the port.
  std::size_t colon = line.rfind(':');
  if (line.find("listening on") == std::string::npos || colon == std::string::npos)
    throw std::runtime_error("a server did not start: " + line);
  instance.pid = pid;
  instance.port = std::stoi(line.substr(colon + 1));
}

// Waits for the process to end, so it is reaped and no longer uses the database. A second call
// does nothing.
void Stop(Instance& instance) {
  if (instance.pid <= 0) return;
  kill(instance.pid, SIGTERM);
  waitpid(instance.pid, nullptr, 0);
  instance.pid = -1;
}

struct Pupil {
  std::string loginId;
  std::int64_t userNo = 0;
};

struct RunFigures {
  double requestsPerSecond = 0;
  double p50Ms = 0;
  double p99Ms = 0;
  // Counts levels, not stars: 3 acknowledged and 1 stored adds one.
  std::size_t lostStars = 0;
  int kills = 0;
};

// A fresh database with the pupils in it; one password hash for them all,
// as hashing ten thousand would take minutes.
std::vector<Pupil> MakeDistrict(const std::string& database, int count) {
  ZarvoPlatform::PlatformStore store(database, std::nullopt);
  ZarvoPlatform::InitSecrets();
  std::string hash = ZarvoPlatform::HashPassword(kPassword);
  if (!store.AddTeacher("bench-teacher", "bench-teacher-pw")) throw std::runtime_error("teacher");
  store.AddClass("bench", "bench-teacher");
  std::int64_t classNo = store.TeacherClasses(1).at(0).classNo;
  std::vector<ZarvoPlatform::NewPupil> pupils;
  for (int i = 0; i < count; ++i) {
    std::string loginId = "p";
    loginId += std::to_string(i);
    pupils.push_back({loginId, "", 1 + i % 6, hash});
  }
  if (!store.AddPupils(classNo, pupils).empty()) throw std::runtime_error("pupils");
  std::vector<Pupil> made;
  // The user numbers are read back from the store, because the load needs them to report attempts
  // and to check the stars.
  for (const ZarvoPlatform::PupilRecord& pupil : store.ListPupils()) made.push_back({pupil.loginId, pupil.userNo});
  return made;
}

// What a pupil's game does, on the instance the balancer picked; a request
// that finds no server or a 503 goes to the next one, as a balancer's
// retry does.
class Game {
public:
  Game(std::vector<Instance>& instances, std::size_t first) : _instances(instances), _next(first) {}

  // Stays with one instance until a request fails, then moves on to the next. Only the successful
  // try is timed, without the failed ones or the pauses between them. A body that isn't JSON comes
  // back as a discarded value instead of throwing.
  nlohmann::json Post(const std::string& path, const httplib::Params& form, std::vector<double>& latencies) {
    for (int tries = 0; tries < 200; ++tries) {
      // Read again on each try, since a restarted server may have come up on another port.
      int port = _instances[_next % _instances.size()].port.load();
      std::unique_ptr<httplib::Client>& client = _clients[port];
      if (!client) {
        client = std::make_unique<httplib::Client>("127.0.0.1", port);
        client->set_keep_alive(true);
        client->set_connection_timeout(2);
        client->set_read_timeout(30);
      }
      auto start = std::chrono::steady_clock::now();
      auto result = client->Post(path, form);
      std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
      if (result && result->status == 200) {
        latencies.push_back(took.count());
        return nlohmann::json::parse(result->body, nullptr, false);
      }
      // Drops the connection to a server that may be dead, so a later try on this port opens a new
      // one.
      _clients.erase(port);
      ++_next;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    throw std::runtime_error("no server answered " + path);
  }

private:
  std::vector<Instance>& _instances;
  std::size_t _next;
  std::map<int, std::unique_ptr<httplib::Client>> _clients;
};

// Fills the database, starts the servers, runs the clients to the end, stops the servers and only
// then compares the stored stars with the acknowledged ones.
RunFigures Load(const std::string& database, int instanceCount, int pupilCount, bool killing) {
  std::vector<Pupil> pupils = MakeDistrict(database, pupilCount);
  std::vector<Instance> instances(static_cast<std::size_t>(instanceCount));
  for (Instance& instance : instances) Start(instance, database, 0);

  std::atomic<bool> done = false;
  std::atomic<int> kills = 0;
  std::thread killer([&] {
    while (killing && !done) {
      std::this_thread::sleep_for(kKillEvery);
      if (done) break;
      // Takes the servers in turn: with four, kills 0 to 4 hit instances 0, 1, 2, 3 and 0.
      Instance& victim = instances[static_cast<std::size_t>(kills % instanceCount)];
      kill(victim.pid, SIGKILL);
      // Once this returns the old process is gone, so its listening port can be taken again.
      waitpid(victim.pid, nullptr, 0);
      ++kills;
      int port = victim.port;
      try {
        // The old port is tried first; if the server can't start on it, the system picks another
        // and clients find it through the instance.
        Start(victim, database, port);
      } catch (const std::exception&) {
        Start(victim, database, 0);
      }
    }
  });

  std::atomic<std::size_t> nextPupil = 0;
  std::mutex lock;
  std::vector<double> latencies;
  // Per pupil, the stars a server said it stored.
  std::map<std::int64_t, nlohmann::json> acknowledged;
  std::string failure;
  auto start = std::chrono::steady_clock::now();
  std::vector<std::thread> threads;
  for (int t = 0; t < kClientThreads; ++t) {
    threads.emplace_back([&, t] {
      std::vector<double> mine;
      std::map<std::int64_t, nlohmann::json> saved;
      try {
        // The shared counter hands each pupil to exactly one thread.
        for (std::size_t i = nextPupil++; i < pupils.size(); i = nextPupil++) {
          const Pupil& pupil = pupils[i];
          Game game(instances, i + static_cast<std::size_t>(t));
          nlohmann::json login = game.Post(
              "/api/game/login", {{"gameNo", "18"}, {"loginId", pupil.loginId}, {"loginPw", kPassword}}, mine);
          if (login["code"] != 1) throw std::runtime_error("sign-in refused: " + login.dump());
          std::string key = login["data"]["uuid"];
          std::string userNo = std::to_string(pupil.userNo);
          game.Post("/api/game/get/prog/detail", {{"uuid", key}, {"gameId", "18"}}, mine);
          for (int save = 0; save < 3; ++save) {
            nlohmann::json stars = nlohmann::json::array({0, 0, 0, 0, 0});
            // Each save names a single level. For i = 4 the three documents hold 2 in the first
            // level, 3 in the second and 1 in the third, with zeros elsewhere.
            stars[static_cast<std::size_t>(save)] = 1 + static_cast<int>((i + static_cast<std::size_t>(save)) % 3);
            nlohmann::json document = {{"grade1", {{"stage1", stars}}}};
            nlohmann::json answer = game.Post(
                "/api/game/prog/detail/save", {{"gameId", "18"}, {"starData", document.dump()}, {"uuid", key}}, mine);
            if (answer["code"] != 1) throw std::runtime_error("a save was refused: " + answer.dump());
            // Keeps what the server says it stored, not what was sent. The content is JSON inside
            // a string, hence the second parse, and each save replaces the answer before it.
            saved[pupil.userNo] = nlohmann::json::parse(answer["data"]["progDetailContent"].get<std::string>());
          }
          for (int attempt = 0; attempt < 2; ++attempt) {
            game.Post("/api/game/attempt",
                      {{"gameNo", "18"}, {"userNo", userNo}, {"uuid", key}, {"stageNum", "1"}, {"level", "1"},
                       {"result", attempt == 0 ? "fail" : "clear"}, {"reason", "fire"}, {"seconds", "30"},
                       {"blocks", "5"}},
                      mine);
          }
        }
      } catch (const std::exception& error) {
        // This lock ends with the handler; held any longer, it would deadlock with the one taken
        // below.
        std::lock_guard hold(lock);
        failure = error.what();
      }
      std::lock_guard hold(lock);
      latencies.insert(latencies.end(), mine.begin(), mine.end());
      // No key can clash, as no pupil is played by two threads.
      acknowledged.merge(saved);
    });
  }
  for (std::thread& thread : threads) thread.join();
  // Taken before the killer is joined, since that can wait out the rest of its sleep.
  std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  done = true;
  killer.join();
  for (Instance& instance : instances) Stop(instance);
  // Thrown only after the servers are stopped, so a failed run leaves none of them behind.
  if (!failure.empty()) throw std::runtime_error(failure);

  RunFigures figures;
  figures.kills = kills;
  figures.requestsPerSecond = static_cast<double>(latencies.size()) / took.count();
  std::sort(latencies.begin(), latencies.end());
  // Each pupil makes 7 requests, so 10,000 pupils give 70,000 sorted times: the median is at index
  // 35,000 and the 99th percentile at 69,300.
  figures.p50Ms = latencies[latencies.size() / 2];
  figures.p99Ms = latencies[latencies.size() * 99 / 100];

  // Every acknowledged star, read back from the database itself.
  ZarvoPlatform::PlatformStore store(database, std::nullopt);
  for (const auto& [userNo, document] : acknowledged) {
    nlohmann::json stored = store.StarDocument(userNo);
    const nlohmann::json& want = document["grade1"]["stage1"];
    // A missing entry reads as null, which is no array, so all of that pupil's levels count as
    // lost. A stored value above the acknowledged one is fine.
    const nlohmann::json& have = stored["grade1"]["stage1"];
    for (std::size_t level = 0; level < want.size(); ++level)
      if (!have.is_array() || level >= have.size() || have[level].get<int>() < want[level].get<int>())
        ++figures.lostStars;
  }
  return figures;
}

} // namespace

int main() {
  std::string server = Environment("ZARVO_TEST_POSTGRES");
  if (server.empty()) {
    std::printf("district bench skipped: no PostgreSQL (bench/district starts one)\n");
    return 0;
  }
  int pupils = Environment("ZARVO_DISTRICT_PUPILS").empty() ? 10'000 : std::stoi(Environment("ZARVO_DISTRICT_PUPILS"));
  // Writing to a connection whose server was killed must not end the bench. Ignored signals stay
  // ignored through fork and exec, so the servers also start this way, with the reading end of
  // their output closed by Start.
  signal(SIGPIPE, SIG_IGN);
  // This connection stays on the given database, because PostgreSQL can't drop the one a session
  // is connected to.
  auto admin = ZarvoPlatform::OpenDatabase(server);
  auto run = [&](const std::string& name, int instanceCount, bool killing) {
    std::string database = "zarvo_district_" + name + "_" + std::to_string(getpid());
    admin->Execute("CREATE DATABASE " + database);
    RunFigures figures = Load(WithDatabaseName(server, database), instanceCount, pupils, killing);
    // FORCE ends sessions still open on the database, which would otherwise make the drop fail.
    admin->Execute("DROP DATABASE " + database + " WITH (FORCE)");
    return figures;
  };
  std::printf("district_pupils: %d pupils\n", pupils);
  for (int instances : {1, 2, 4}) {
    RunFigures figures = run(std::to_string(instances), instances, false);
    std::printf("district_requests_per_second_%d: %.0f requests/s\n", instances, figures.requestsPerSecond);
    std::printf("district_p50_ms_%d: %.2f ms\n", instances, figures.p50Ms);
    std::printf("district_p99_ms_%d: %.2f ms\n", instances, figures.p99Ms);
    std::fflush(stdout);
  }
  RunFigures fault = run("fault", 4, true);
  std::printf("district_fault_kills: %d kills\n", fault.kills);
  std::printf("district_fault_requests_per_second_4: %.0f requests/s\n", fault.requestsPerSecond);
  std::printf("district_fault_p99_ms_4: %.2f ms\n", fault.p99Ms);
  std::printf("district_fault_lost_stars: %zu stars\n", fault.lostStars);
  // A lost star fails the run through the exit status.
  return fault.lostStars == 0 ? 0 : 1;
}
