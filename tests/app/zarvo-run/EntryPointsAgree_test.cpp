// Every shipped level's reference solution played with the random block
// seeded, through each way there is to run a level: the runner called in
// this process, `zarvo-run --level S-L --program F --json --seed N`, and
// `zarvo-run --all --seed N`. All three must tell the same story: the
// same end, tile, facing, frames, stars and block counts, the runner here
// pressing Play at the start moment the checker reported as the worst.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <variant>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/reflection/EngineTypes.h"
#include "game/ZvGameTypes.h"
#include "game/level/ZvLevelSet.h"
#include "game/scene/ZvMainGameRun.h"
#include "support/TempFolder.h"

namespace {

using Halvorn::Zarvo::ZvLevelCheckError;
using Halvorn::Zarvo::ZvLevelCheckResult;
using Halvorn::Zarvo::ZvMainGameRun;

// Not zarvo-run's default, so that a seed the runner ignored shows on 5-4.
constexpr std::uint32_t kSeed = 2027;

// What every entry point reports of one run.
struct Story {
  std::string result;
  int tileX = -1;
  int tileZ = -1;
  std::string facing;
  int frames = -1;
  int stars = -1;
  int codingBlockCount = -1;
  int blocks = -1;
  bool operator==(const Story&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Story& s) {
  return out << s.result << " at " << s.tileX << "x" << s.tileZ << " facing " << s.facing << ", " << s.frames
             << " frames, " << s.stars << " stars, " << s.codingBlockCount << " code blocks, " << s.blocks << " blocks";
}

std::string Name(int stage, int level) {
  char name[32];
  std::snprintf(name, sizeof name, "Level%02d-%02d.Pyx", stage, level);
  return name;
}

std::filesystem::path Solution(int stage, int level) {
  return std::filesystem::path(ZARVO_TEST_DATA) / "solutions" / Name(stage, level);
}

std::string Slurp(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Standard output of the real zarvo-run; its error output is left behind.
std::string ZarvoRunOutput(const std::string& args, const ZarvoTest::TempFolder& folder) {
  const std::string runner = std::string(ZARVO_BINARY_DIR) + "/app/zarvo-run";
  const std::filesystem::path out = folder.Path() / "out.txt";
  std::system(("'" + runner + "' " + args + " >'" + out.string() + "' 2>/dev/null").c_str());
  return Slurp(out);
}

// Play pressed `secondsBeforePlay` after the level opens, on board `variant`.
Story InProcess(int stage, int level, float secondsBeforePlay, int variant) {
  Corvel::World world;
  Corvel::RegisterEngineTypes();
  Halvorn::Zarvo::RegisterGameTypes();
  auto outcome = ZvMainGameRun::Run(stage, level, ZvMainGameRun::FromFile(Solution(stage, level)),
                                    ZvMainGameRun::kDefaultMaxSeconds, kSeed, secondsBeforePlay, variant);
  if (const auto* fault = std::get_if<ZvLevelCheckError>(&outcome)) {
    ADD_FAILURE() << fault->what;
    return {};
  }
  const auto& r = std::get<ZvLevelCheckResult>(outcome);
  return {r.ResultName(), r.tileX, r.tileZ, r.facing, r.frames, r.stars, r.codingBlockCount, r.programBlocks};
}

Story FromJson(const std::string& text) {
  const auto json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    ADD_FAILURE() << "not one JSON object: " << text;
    return {};
  }
  return {json.value("result", ""),   json["tile"][0].get<int>(), json["tile"][1].get<int>(),
          json.value("facing", ""),   json.value("frames", -1),   json.value("stars", -1),
          json.value("CodingBlockCount", -1), json.value("blocks", -1)};
}

// The start moment and the board of the run the checker reported: on a
// level with a Cant or with several boards, the worst of its runs.
float ReportedMoment(const std::string& text) {
  const auto json = nlohmann::json::parse(text, nullptr, false);
  return json.is_object() ? json.value("seconds_before_play", -1.0f) : -1.0f;
}
int ReportedVariant(const std::string& text) {
  const auto json = nlohmann::json::parse(text, nullptr, false);
  return json.is_object() ? json.value("variant", -1) : -1;
}

// --all's lines by level name ("5-4"), as
// "5-4  clear   at 4x7 facing Up      21.23 s   1274 frames  3 stars    4 code blocks    9 blocks  ...".
std::map<std::string, Story> FromAllLines(const std::string& text) {
  std::map<std::string, Story> stories;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    char level[16] = {};
    char result[16] = {};
    char facing[16] = {};
    float seconds = 0;
    Story story;
    const int read = std::sscanf(line.c_str(), "%15s %15s at %dx%d facing %15s %f s %d frames %d stars %d code blocks %d blocks",
                                 level, result, &story.tileX, &story.tileZ, facing, &seconds, &story.frames,
                                 &story.stars, &story.codingBlockCount, &story.blocks);
    if (read != 10) continue;
    story.result = result;
    story.facing = facing;
    stories[level] = story;
  }
  return stories;
}

// One stage per case, so that ctest runs the stages side by side; --all
// gets a folder holding only that stage's solutions.
class EntryPointsAgree : public ::testing::TestWithParam<int> {};

TEST_P(EntryPointsAgree, TheReferenceSolutionsPlayTheSameThroughEveryEntryPoint) {
  const int stage = GetParam();
  ZarvoTest::TempFolder folder;
  for (int level = 1; level <= Halvorn::Zarvo::kLevelsPerStage; ++level) {
    folder.Write("solutions/" + Name(stage, level), Slurp(Solution(stage, level)));
  }
  // The start moments of the Cant levels in two worker processes each.
  const std::string seed = " --seed " + std::to_string(kSeed) + " --jobs 2";
  const std::map<std::string, Story> all =
      FromAllLines(ZarvoRunOutput("--all --solutions '" + (folder.Path() / "solutions").string() + "'" + seed, folder));

  Corvel::Log::SetConsoleEnabled(false);
  for (int level = 1; level <= Halvorn::Zarvo::kLevelsPerStage; ++level) {
    const std::string name = std::to_string(stage) + "-" + std::to_string(level);
    SCOPED_TRACE(name);
    const std::string report = ZarvoRunOutput(
        "--level " + name + " --json --program '" + Solution(stage, level).string() + "'" + seed, folder);
    const Story here = InProcess(stage, level, ReportedMoment(report), ReportedVariant(report));
    EXPECT_EQ(here.result, "clear");
    EXPECT_EQ(here.stars, 3);
    const Story json = FromJson(report);
    EXPECT_EQ(json, here) << "zarvo-run --level " << name << " --json";
    auto line = all.find(name);
    ASSERT_NE(line, all.end()) << "zarvo-run --all printed no line for " << name;
    EXPECT_EQ(line->second, here) << "zarvo-run --all";
  }
  Corvel::Log::SetConsoleEnabled(true);
}

INSTANTIATE_TEST_SUITE_P(Shipped, EntryPointsAgree, ::testing::Range(1, Halvorn::Zarvo::kStageCount + 1),
                         [](const auto& test) { return "Stage" + std::to_string(test.param); });

} // namespace
