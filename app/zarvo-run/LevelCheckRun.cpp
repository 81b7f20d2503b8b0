#include "app/zarvo-run/LevelCheckRun.h"

#include <cstdio>
#include <memory>
#include <sstream>
#include <variant>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/reflection/EngineTypes.h"
#include "game/ZvGameTypes.h"
#include "game/level/ZvLevelSet.h"
#include "game/scene/ZvMainGameRun.h"

namespace ZarvoRun {

namespace {

using Halvorn::Zarvo::eFailReason;
using Halvorn::Zarvo::FailReasonName;
using Halvorn::Zarvo::ZvLevelCheckError;
using Halvorn::Zarvo::ZvLevelCheckResult;
using Halvorn::Zarvo::ZvMainGameRun;

std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + '"';
}

std::string LevelName(const ZvLevelCheckResult& result) {
  return std::to_string(result.stage) + "-" + std::to_string(result.level);
}

std::string Json(const ZvLevelCheckResult& result) {
  std::ostringstream out;
  out.setf(std::ios::fixed);
  out.precision(2);
  out << "{\"level\": " << Quoted(LevelName(result)) << ", \"result\": " << Quoted(result.ResultName())
      << ", \"tile\": [" << result.tileX << ", " << result.tileZ << "], \"facing\": " << Quoted(result.facing)
      << ", \"game_seconds\": " << result.gameSeconds << ", \"frames\": " << result.frames
      << ", \"stars\": " << result.stars << ", \"CodingBlockCount\": " << result.codingBlockCount
      << ", \"blocks\": " << result.programBlocks << ", \"score\": " << result.score << ", \"meat\": ["
      << result.meatTaken << ", " << result.meatPlaced << "], \"outside_blocks\": [";
  for (std::size_t i = 0; i < result.outsideBlocks.size(); ++i) {
    out << (i ? ", " : "") << Quoted(result.outsideBlocks[i]);
  }
  out << "], \"largest_number\": ";
  if (result.largestNumber) out << *result.largestNumber;
  else out << "null";
  out << ", \"numbers_above_largest\": [";
  for (std::size_t i = 0; i < result.numbersAboveLargest.size(); ++i) {
    out << (i ? ", " : "") << Quoted(result.numbersAboveLargest[i]);
  }
  out << "], \"reason\": " << Quoted(FailReasonName(result.reason)) << "}";
  return out.str();
}

std::string Line(const ZvLevelCheckResult& result) {
  char line[320];
  std::snprintf(line, sizeof line,
                "%-4s %-7s at %dx%d facing %-5s %7.2f s %6d frames  %d stars  %3d code blocks  %3d blocks  "
                "score %3d  meat %d/%d",
                LevelName(result).c_str(), result.ResultName().c_str(), result.tileX, result.tileZ,
                result.facing.c_str(), static_cast<double>(result.gameSeconds), result.frames, result.stars,
                result.codingBlockCount, result.programBlocks, result.score, result.meatTaken, result.meatPlaced);
  std::string text = line;
  if (result.reason != eFailReason::None) text += std::string("  why: ") + FailReasonName(result.reason);
  if (!result.outsideBlocks.empty()) {
    text += "  outside the level's set:";
    for (const std::string& kind : result.outsideBlocks) text += " " + kind;
  }
  if (!result.numbersAboveLargest.empty()) {
    text += "  above the level's largest number " + std::to_string(*result.largestNumber) + ":";
    for (const std::string& number : result.numbersAboveLargest) text += " " + number;
  }
  return text;
}

// One run in a world of its own, with the game's log kept off the output;
// its errors are repeated on standard error when the run cannot be made.
std::variant<ZvLevelCheckResult, ZvLevelCheckError> CheckInFreshWorld(LevelChoice choice,
                                                                     const std::filesystem::path& program,
                                                                     float maxSeconds, std::uint32_t seed) {
  auto errors = std::make_shared<Corvel::RecordingLogSink>();
  Corvel::Log::SetConsoleEnabled(false);
  Corvel::Log::AddSink(errors);
  std::variant<ZvLevelCheckResult, ZvLevelCheckError> outcome;
  {
    Corvel::World world;
    Corvel::RegisterEngineTypes();
    Halvorn::Zarvo::RegisterGameTypes();
    outcome = ZvMainGameRun::Run(choice.stage, choice.level, ZvMainGameRun::FromFile(program), maxSeconds, seed);
  }
  Corvel::Log::RemoveSink(errors);
  Corvel::Log::SetConsoleEnabled(true);
  if (std::holds_alternative<ZvLevelCheckError>(outcome)) {
    for (const auto& entry : errors->Entries()) {
      if (entry.level == Corvel::LogLevel::Error) std::fprintf(stderr, "zarvo-run: %s\n", entry.message.c_str());
    }
  }
  return outcome;
}

} // namespace

int RunCheck(const CheckOptions& options) {
  std::error_code missing;
  if (!std::filesystem::is_regular_file(options.program, missing)) {
    std::fprintf(stderr, "zarvo-run: there is no program file %s\n", options.program.string().c_str());
    return 2;
  }
  auto outcome = CheckInFreshWorld(options.level, options.program, options.maxSeconds, options.seed);
  if (const auto* fault = std::get_if<ZvLevelCheckError>(&outcome)) {
    std::fprintf(stderr, "zarvo-run: %s\n", fault->what.c_str());
    return 2;
  }
  const auto& result = std::get<ZvLevelCheckResult>(outcome);
  std::printf("%s\n", (options.json ? Json(result) : Line(result)).c_str());
  return result.Cleared() ? 0 : 1;
}

int RunAll(const std::filesystem::path& solutions, float maxSeconds, std::uint32_t seed) {
  int threeStars = 0;
  int levels = 0;
  for (int stage = 1; stage <= Halvorn::Zarvo::kStageCount; ++stage) {
    for (int level = 1; level <= Halvorn::Zarvo::kLevelsPerStage; ++level) {
      ++levels;
      char name[64];
      std::snprintf(name, sizeof name, "Level%02d-%02d.Pyx", stage, level);
      auto outcome = CheckInFreshWorld({stage, level}, solutions / name, maxSeconds, seed);
      if (const auto* fault = std::get_if<ZvLevelCheckError>(&outcome)) {
        std::printf("%d-%d  cannot be checked: %s\n", stage, level, fault->what.c_str());
        continue;
      }
      const auto& result = std::get<ZvLevelCheckResult>(outcome);
      std::printf("%s\n", Line(result).c_str());
      if (result.Cleared() && result.stars == 3 && result.outsideBlocks.empty() && result.numbersAboveLargest.empty()) {
        ++threeStars;
      }
    }
  }
  std::printf("%d of %d levels cleared with three stars by their reference solutions\n", threeStars, levels);
  return threeStars == levels ? 0 : 1;
}

} // namespace ZarvoRun
