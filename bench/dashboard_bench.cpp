// The teacher's dashboard on the server's side: the class page of thirty
// pupils over thirty levels with three thousand attempts, and the CSV export
// of a thousand pupils, each timed inside the server (no network).
#include "BenchClock.h"
#include "server/PlatformOptions.h"
#include "server/PlatformStore.h"
#include "server/Secrets.h"
#include "server/TeacherDashboard.h"

#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace ZarvoPlatform;

constexpr std::int64_t kNow = 1'800'000'000;

// A class of `pupils` with full star tables and `attempts` spread over them.
std::int64_t FillClass(PlatformStore& store, const std::string& name, int pupils, int attempts) {
  if (store.AddClass(name, "kim") != AddClassResult::Added) throw std::runtime_error("no class");
  // Teacher number 1 is the teacher main adds first to its new database, so main must call
  // AddTeacher before this function.
  const ClassRecord room = *store.TeachersClass(1, name);
  const std::string hash = HashPassword("bench-password");
  std::vector<NewPupil> list;
  for (int i = 0; i < pupils; ++i) list.push_back({name + "-" + std::to_string(i), "학생 " + std::to_string(i), 3, hash});
  if (!store.AddPupils(room.classNo, list).empty()) throw std::runtime_error("pupils not added");
  nlohmann::json stars = nlohmann::json::object();
  // Six stages of five levels give the thirty levels of the class page.
  for (int stage = 1; stage <= 6; ++stage) stars["grade1"]["stage" + std::to_string(stage)] = {3, 2, 1, 0, 3};
  for (int i = 0; i < pupils; ++i) {
    const std::int64_t userNo = store.FindPupil(list[i].loginId)->userNo;
    store.MergeStarDocument(userNo, stars, kNow);
    // Integer division shares the attempts out: 3000 over 30 pupils is 100 each, and 0 over 1000
    // skips the loop. As 6 and 5 have no common factor, 30 attempts in a row touch all 30 stage
    // and level pairs.
    for (int a = 0; a < attempts / pupils; ++a)
      store.RecordAttempt(userNo, Attempt{1 + a % 6, 1 + a % 5, a % 3 == 0, a % 3 ? "fire" : "", 60, 7, kNow + a});
  }
  return room.classNo;
}

} // namespace

int main() {
  const fs::path folder = fs::temp_directory_path() / ("zarvo-dashboard-bench-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  {
    PlatformOptions options;
    options.databasePath = (folder / "platform.sqlite3").string();
    // The clock stands still at the moment the session below is opened, so its 3600 seconds cannot
    // run out during the timing.
    options.now = [] { return kNow; };
    PlatformStore store(options.databasePath, std::nullopt);
    store.AddTeacher("kim", "chalk-dust");
    FillClass(store, "3-2", 30, 3000);
    FillClass(store, "big", 1000, 0);
    const auto [cookie, csrf] = store.OpenTeacherSession(1, kNow, kNow + 3600);
    TeacherDashboard dashboard(store, options);

    auto timed = [&](const std::string& path, const Form& form) {
      DashboardRequest request{"GET", path, form, cookie, "", "127.0.0.1"};
      // Takes the best of 20 calls, in milliseconds. Any status but 200 throws, so a quick refusal
      // can't pass for a fast page.
      return ZarvoBench::BestOf(20, [&] {
               if (dashboard.Handle(request).status != 200) throw std::runtime_error(path + " failed");
             }) *
             1000.0;
    };
    ZarvoBench::Print("class_page_ms", timed("api/class", {{"name", "3-2"}}), "ms");
    ZarvoBench::Print("export_1000_pupils_ms", timed("api/export", {{"class", "big"}}), "ms");
  }
  // The store and dashboard ended with the block above, so neither still uses the database file
  // when its folder goes.
  fs::remove_all(folder);
  return 0;
}
