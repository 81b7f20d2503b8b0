/*
 * Plays a program on a level, gathers the runs in a LevelCheck and reports the worst of them as
 * text or JSON. CheckEveryBoard takes the boards in turn, CheckEveryMoment the start moments of
 * one board, and CheckInFreshWorld makes a single run. The first run of a board comes before its
 * others, because it tells how long the Cants' round is, and the first board's run tells how many
 * boards there are. The reporting functions need a check with at least one run, which
 * CheckEveryBoard provides whenever it returns no error.
 */
#include "app/zarvo-run/LevelCheckRun.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <sstream>
#include <variant>

#include "app/zarvo-run/RunWorkers.h"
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

std::string LevelName(const ZvLevelCheckResult& result) {
  return std::to_string(result.stage) + "-" + std::to_string(result.level);
}

// Builds the whole object on one line, closing brace included; CheckJson takes that brace off
// again to add more members. JsonText has to supply the quotes around text, since none are written
// here.
std::string Json(const ZvLevelCheckResult& result) {
  std::ostringstream out;
  // Fixed with two decimals applies to the floating-point values only: 12.5 seconds is written
  // 12.50, while counts stay whole numbers.
  out.setf(std::ios::fixed);
  out.precision(2);
  out << "{\"level\": " << JsonText(LevelName(result)) << ", \"result\": " << JsonText(result.ResultName())
      << ", \"tile\": [" << result.tileX << ", " << result.tileZ << "], \"facing\": " << JsonText(result.facing)
      << ", \"game_seconds\": " << result.gameSeconds << ", \"frames\": " << result.frames
      << ", \"stars\": " << result.stars << ", \"CodingBlockCount\": " << result.codingBlockCount
      << ", \"blocks\": " << result.programBlocks << ", \"score\": " << result.score << ", \"meat\": ["
      << result.meatTaken << ", " << result.meatPlaced << "], \"outside_blocks\": [";
  for (std::size_t i = 0; i < result.outsideBlocks.size(); ++i) {
    // The separator goes before every element but the first, so an empty list comes out as [].
    out << (i ? ", " : "") << JsonText(result.outsideBlocks[i]);
  }
  out << "], \"largest_number\": ";
  // A level without this limit gives null, which keeps the member present for readers of the JSON.
  if (result.largestNumber) out << *result.largestNumber;
  else out << "null";
  out << ", \"numbers_above_largest\": [";
  for (std::size_t i = 0; i < result.numbersAboveLargest.size(); ++i) {
    out << (i ? ", " : "") << JsonText(result.numbersAboveLargest[i]);
  }
  out << "], \"reason\": " << JsonText(FailReasonName(result.reason)) << ", \"max_blocks\": ";
  if (result.maxBlocks) out << *result.maxBlocks;
  else out << "null";
  out << ", \"shortest_program\": ";
  if (result.shortestProgram) out << *result.shortestProgram;
  else out << "null";
  out << ", \"eggs\": {\"right\": " << result.eggsRight << ", \"wrong\": " << result.eggsWrong
      << ", \"untouched\": " << result.eggsUntouched << "}";
  out << ", \"seconds_before_play\": " << result.secondsBeforePlay << ", \"variant\": " << result.variant
      << ", \"variant_count\": " << result.variantCount << "}";
  return out.str();
}

// One start moment in the list of a level's runs.
std::string MomentJson(const ZvLevelCheckResult& result) {
  std::ostringstream out;
  out.setf(std::ios::fixed);
  out.precision(2);
  // The board number goes with each moment because the list runs on over all the boards checked,
  // and the same seconds can appear once for each board.
  out << "{\"seconds_before_play\": " << result.secondsBeforePlay << ", \"result\": " << JsonText(result.ResultName())
      << ", \"tile\": [" << result.tileX << ", " << result.tileZ << "], \"game_seconds\": " << result.gameSeconds
      << ", \"stars\": " << result.stars << ", \"reason\": " << JsonText(FailReasonName(result.reason))
      << ", \"variant\": " << result.variant << "}";
  return out.str();
}

// One board of the level: its worst run and how many runs it had.
std::string VariantJson(const ZvLevelCheckResult& worst, int runs) {
  std::ostringstream out;
  out.setf(std::ios::fixed);
  out.precision(2);
  // The egg counts here are those of this one run, whereas the top-level object carries the sum
  // over the boards.
  out << "{\"variant\": " << worst.variant << ", \"result\": " << JsonText(worst.ResultName()) << ", \"tile\": ["
      << worst.tileX << ", " << worst.tileZ << "], \"game_seconds\": " << worst.gameSeconds
      << ", \"stars\": " << worst.stars << ", \"reason\": " << JsonText(FailReasonName(worst.reason))
      << ", \"eggs\": {\"right\": " << worst.eggsRight << ", \"wrong\": " << worst.eggsWrong
      << ", \"untouched\": " << worst.eggsUntouched << "}, \"runs\": " << runs << "}";
  return out.str();
}

// The fixed columns are formatted first, then notes are added only where they apply, so a plain
// clear on a level with one board stays a short line.
std::string Line(const ZvLevelCheckResult& result) {
  char line[320];
  // snprintf cuts the text off at the buffer's size rather than writing past it. The parts of open
  // length, such as lists of block kinds, are therefore added to the string afterwards.
  std::snprintf(line, sizeof line,
                "%-4s %-7s at %dx%d facing %-5s %7.2f s %6d frames  %d stars  %3d code blocks  %3d blocks  "
                "score %3d  meat %d/%d",
                LevelName(result).c_str(), result.ResultName().c_str(), result.tileX, result.tileZ,
                result.facing.c_str(), static_cast<double>(result.gameSeconds), result.frames, result.stars,
                result.codingBlockCount, result.programBlocks, result.score, result.meatTaken, result.meatPlaced);
  std::string text = line;
  if (result.variantCount > 1) {
    text += "  board " + std::to_string(result.variant) + " of " + std::to_string(result.variantCount);
  }
  if (result.reason != eFailReason::None) text += std::string("  why: ") + FailReasonName(result.reason);
  if (!result.outsideBlocks.empty()) {
    text += "  outside the level's set:";
    for (const std::string& kind : result.outsideBlocks) text += " " + kind;
  }
  // The egg note appears when any of the three counts is above zero, so a level that counted no
  // eggs doesn't mention them.
  if (result.eggsRight + result.eggsWrong + result.eggsUntouched > 0) {
    text += "  eggs right " + std::to_string(result.eggsRight) + " wrong " + std::to_string(result.eggsWrong) +
            " untouched " + std::to_string(result.eggsUntouched);
  }
  // The budget is read without a check of its own, so OverBudget may be true only when maxBlocks
  // holds a value.
  if (result.OverBudget()) {
    text += "  over the level's budget of " + std::to_string(*result.maxBlocks) + " blocks";
  }
  // As with the budget, a non-empty list here requires largestNumber to be set.
  if (!result.numbersAboveLargest.empty()) {
    text += "  above the level's largest number " + std::to_string(*result.largestNumber) + " (played as " +
            std::to_string(*result.largestNumber) + "):";
    for (const std::string& number : result.numbersAboveLargest) text += " " + number;
  }
  return text;
}

// One run in a world of its own, with the game's log kept off the output;
// its errors are repeated on standard error when the run cannot be made.
std::variant<ZvLevelCheckResult, ZvLevelCheckError> CheckInFreshWorld(LevelChoice choice,
                                                                     const std::filesystem::path& program,
                                                                     float maxSeconds, std::uint32_t seed,
                                                                     float secondsBeforePlay, int variant) {
  // The sink is shared with the log while the run lasts, and this pointer keeps its entries
  // readable after it has been removed.
  auto errors = std::make_shared<Corvel::RecordingLogSink>();
  Corvel::Log::SetConsoleEnabled(false);
  Corvel::Log::AddSink(errors);
  std::variant<ZvLevelCheckResult, ZvLevelCheckError> outcome;
  {
    // The inner scope ends the world before the sink is removed and the console is switched on
    // again, so whatever is logged while the world is torn down stays off the output too.
    Corvel::World world;
    // Both registrations come before the run, which builds its scene from these types.
    Corvel::RegisterEngineTypes();
    Halvorn::Zarvo::RegisterGameTypes();
    outcome = ZvMainGameRun::Run(choice.stage, choice.level, ZvMainGameRun::FromFile(program), maxSeconds, seed,
                                 secondsBeforePlay, variant);
  }
  Corvel::Log::RemoveSink(errors);
  Corvel::Log::SetConsoleEnabled(true);
  // A run that was made, even one that ended in death or failure, prints none of its logged
  // errors; only an error outcome does.
  if (std::holds_alternative<ZvLevelCheckError>(outcome)) {
    for (const auto& entry : errors->Entries()) {
      if (entry.level == Corvel::LogLevel::Error) std::fprintf(stderr, "zarvo-run: %s\n", entry.message.c_str());
    }
  }
  return outcome;
}

// How bad a run's result is, worst first.
int Rank(const ZvLevelCheckResult& run) {
  // Invalid is tested before the outcome, so an invalid run ranks worst whatever its outcome says.
  if (run.Invalid()) return 0;
  switch (run.outcome) {
  case Halvorn::Zarvo::eLevelOutcome::Death: return 1;
  case Halvorn::Zarvo::eLevelOutcome::Fail: return 2;
  case Halvorn::Zarvo::eLevelOutcome::Running: return 3;
  default: return 4;
  }
}

// Orders by rank, then by fewer stars, then by longer game time. A death after 3 s is worse than a
// fail after 20 s, and of two clears with three stars, one of 14 s is worse than one of 12 s.
// Equal runs are not worse than each other, which the strict ordering of min_element needs.
bool Worse(const ZvLevelCheckResult& a, const ZvLevelCheckResult& b) {
  if (Rank(a) != Rank(b)) return Rank(a) < Rank(b);
  if (a.stars != b.stars) return a.stars < b.stars;
  return a.gameSeconds > b.gameSeconds;
}

// Every run of one program on one board of a level: Play pressed at once,
// and where Cants walk, at start moments spread evenly over one round of
// the longest route; or the one start moment asked for. The first error
// ends the check.
std::optional<ZvLevelCheckError> CheckEveryMoment(LevelCheck& check, LevelChoice choice,
                                                  const std::filesystem::path& program, float maxSeconds,
                                                  std::uint32_t seed, int jobs, int variant,
                                                  std::optional<float> startMoment) {
  // A single asked-for moment needs no knowledge of the route, so it is played in this process and
  // no workers are used.
  if (startMoment) {
    auto run = CheckInFreshWorld(choice, program, maxSeconds, seed, *startMoment, variant);
    if (auto* fault = std::get_if<ZvLevelCheckError>(&run)) return *fault;
    check.runs.push_back(std::get<ZvLevelCheckResult>(run));
    return std::nullopt;
  }
  // This run must finish before the others are planned, since their start moments are fractions of
  // the cycle it reports.
  auto first = CheckInFreshWorld(choice, program, maxSeconds, seed, 0.0f, variant);
  if (auto* fault = std::get_if<ZvLevelCheckError>(&first)) return *fault;
  const ZvLevelCheckResult opened = std::get<ZvLevelCheckResult>(first);
  check.runs.push_back(opened);
  // An invalid run counts as having no cycle, so the program is not played again at other moments.
  const float cycle = opened.Invalid() ? 0.0f : opened.cantCycleSeconds;
  if (cycle <= 0.0f) return std::nullopt;
  // One moment has been played already, so 79 of the 80 are left. The runs may be made in other
  // processes, so the function passed must hand back everything through its return value.
  auto later = RunInWorkers(kStartMoments - 1, jobs, [&](int i) {
    // Index i stands for moment i + 1 of 80. With a cycle of 8 s, the runs start after 0.1 s, 0.2
    // s and so on up to 7.9 s; 8 s itself would be the opening moment again.
    const float before = cycle * static_cast<float>(i + 1) / static_cast<float>(kStartMoments);
    return CheckInFreshWorld(choice, program, maxSeconds, seed, before, variant);
  });
  // Outcomes come back in index order, so the runs are stored by rising start moment, and the
  // error returned is the one with the earliest moment.
  for (auto& outcome : later) {
    if (auto* fault = std::get_if<ZvLevelCheckError>(&outcome)) return *fault;
    ZvLevelCheckResult run = std::get<ZvLevelCheckResult>(outcome);
    // The same program on the same level: what it is was found at once.
    run.stage = opened.stage;
    // Runs read back from a worker lack these fields, because the line it sends leaves them out.
    // Without the copies, such runs would report their default values. A field added to the result
    // has to be either sent by the worker or copied here.
    run.level = opened.level;
    run.programBlocks = opened.programBlocks;
    run.outsideBlocks = opened.outsideBlocks;
    run.largestNumber = opened.largestNumber;
    run.numbersAboveLargest = opened.numbersAboveLargest;
    run.maxBlocks = opened.maxBlocks;
    run.shortestProgram = opened.shortestProgram;
    // WorstOfEachVariant and RunsOn group runs by this number, so a later run without it could be
    // counted under the wrong board.
    run.variant = opened.variant;
    run.variantCount = opened.variantCount;
    check.runs.push_back(std::move(run));
  }
  return std::nullopt;
}

// The worst run, with the eggs of every board added up: the game counts
// them over the boards one after another.
ZvLevelCheckResult Reported(const LevelCheck& check) {
  // Works on a copy, so the runs in the check keep their own egg counts.
  ZvLevelCheckResult reported = check.Worst();
  reported.eggsRight = reported.eggsWrong = reported.eggsUntouched = 0;
  // Each board adds the eggs of its worst run only. With two boards whose worst runs have 3 and 2
  // right eggs, the report says 5, however many start moments were played.
  for (const ZvLevelCheckResult& board : check.WorstOfEachVariant()) {
    reported.eggsRight += board.eggsRight;
    reported.eggsWrong += board.eggsWrong;
    reported.eggsUntouched += board.eggsUntouched;
  }
  return reported;
}

std::string CheckJson(const LevelCheck& check, TraceWanted wanted) {
  // The hint, reason line and trace come from the worst run itself, while the object's first
  // members come from the copy with summed eggs.
  const ZvLevelCheckResult& worst = check.Worst();
  std::string text = Json(Reported(check));
  // Drops the closing brace so that more members can follow; the last line of the function puts it
  // back.
  text.pop_back();
  text += ", \"reason_line\": " + JsonText(Halvorn::Zarvo::FailReasonLine(worst.reason));
  text += ", " + HintJson(HintFor(worst));
  // The comma is added only along with a trace, as an empty member would break the JSON.
  if (const std::string trace = TraceJson(worst, wanted); !trace.empty()) text += ", " + trace;
  text += ", \"variants\": [";
  const std::vector<ZvLevelCheckResult> boards = check.WorstOfEachVariant();
  for (std::size_t i = 0; i < boards.size(); ++i) {
    text += (i ? ", " : "") + VariantJson(boards[i], check.RunsOn(boards[i].variant));
  }
  text += "]";
  text += ", \"start_moments\": [";
  for (std::size_t i = 0; i < check.runs.size(); ++i) text += (i ? ", " : "") + MomentJson(check.runs[i]);
  return text + "]}";
}

std::string CheckLine(const LevelCheck& check) {
  std::string text = Line(Reported(check));
  // Any run can tell the number of boards; the first is the one sure to be there.
  const int boards = check.runs.front().variantCount;
  if (check.runs.size() > 1) {
    // With 160 runs on 2 boards this gives 80 moments, and the note reads "worst of 2 boards at 80
    // start moments". The lower bound of 1 keeps a board count of zero from dividing by zero.
    const std::size_t moments = check.runs.size() / static_cast<std::size_t>(std::max(1, boards));
    text += "  (worst of ";
    if (boards > 1) text += std::to_string(boards) + " boards" + (moments > 1 ? " at " : "");
    if (moments > 1) text += std::to_string(moments) + " start moments";
    text += ", " + std::to_string(check.Clears()) + " of " + std::to_string(check.runs.size()) + " runs clear)";
  }
  return text;
}

// The trace lines, the result line, and the hint of a failed run.
std::string CheckText(const LevelCheck& check, TraceWanted wanted) {
  const ZvLevelCheckResult& worst = check.Worst();
  std::string text = TraceLines(worst, wanted) + CheckLine(check);
  if (const auto hint = HintFor(worst)) text += "\n" + HintLine(*hint);
  return text;
}

} // namespace

std::variant<LevelCheck, ZvLevelCheckError> CheckEveryBoard(LevelChoice choice, const std::filesystem::path& program,
                                                            float maxSeconds, std::uint32_t seed, int jobs,
                                                            std::optional<int> onlyVariant,
                                                            std::optional<float> startMoment) {
  LevelCheck check;
  // Boards are numbered from 1, and the first is played when none was asked for.
  const int first = onlyVariant.value_or(1);
  if (auto fault = CheckEveryMoment(check, choice, program, maxSeconds, seed, jobs, first, startMoment)) return *fault;
  // An invalid first run ends the check here with that run as its result, so the other boards are
  // not tried.
  if (onlyVariant || check.runs.front().Invalid()) return check;
  // The count comes from the first run, as nothing before it tells how many boards the level has.
  for (int variant = 2; variant <= check.runs.front().variantCount; ++variant) {
    // An error on a later board discards the runs already gathered, so a returned check is a
    // complete one.
    if (auto fault = CheckEveryMoment(check, choice, program, maxSeconds, seed, jobs, variant, startMoment)) {
      return *fault;
    }
  }
  return check;
}

// Worse serves as the "less than", so the minimum is the worst run, and among equals the earliest
// one wins. There must be at least one run, and the reference holds only while the check lives and
// its runs are not changed.
const ZvLevelCheckResult& LevelCheck::Worst() const {
  return *std::min_element(runs.begin(), runs.end(), Worse);
}

// Keeps one entry per board, placed where the board first appears and replaced whenever a worse
// run turns up. Since boards are played in rising order, the list is in that order too.
std::vector<ZvLevelCheckResult> LevelCheck::WorstOfEachVariant() const {
  std::vector<ZvLevelCheckResult> worst;
  for (const ZvLevelCheckResult& run : runs) {
    auto same = std::find_if(worst.begin(), worst.end(), [&](const auto& w) { return w.variant == run.variant; });
    if (same == worst.end()) worst.push_back(run);
    else if (Worse(run, *same)) *same = run;
  }
  return worst;
}

int LevelCheck::RunsOn(int variant) const {
  return static_cast<int>(
      std::count_if(runs.begin(), runs.end(), [&](const auto& run) { return run.variant == variant; }));
}

int LevelCheck::Clears() const {
  return static_cast<int>(std::count_if(runs.begin(), runs.end(), [](const auto& run) { return run.Cleared(); }));
}

int RunCheck(const CheckOptions& options) {
  std::error_code missing;
  // The error-code form reports a path that cannot be examined as no regular file instead of
  // throwing.
  if (!std::filesystem::is_regular_file(options.program, missing)) {
    std::fprintf(stderr, "zarvo-run: there is no program file %s\n", options.program.string().c_str());
    return 2;
  }
  auto outcome = CheckEveryBoard(options.level, options.program, options.maxSeconds, options.seed, options.jobs,
                                 options.variant, options.startMoment);
  if (const auto* fault = std::get_if<ZvLevelCheckError>(&outcome)) {
    std::fprintf(stderr, "zarvo-run: %s\n", fault->what.c_str());
    return 2;
  }
  const auto& check = std::get<LevelCheck>(outcome);
  std::printf("%s\n", (options.json ? CheckJson(check, options.wanted) : CheckText(check, options.wanted)).c_str());
  // One run that doesn't clear is enough for exit code 1, since every other outcome ranks worse
  // than a clear.
  return check.Worst().Cleared() ? 0 : 1;
}

// Both numbers are padded to two digits: stage 1, level 2 gives Level01-02.Pyx.
std::filesystem::path SolutionFile(const std::filesystem::path& solutions, int stage, int level) {
  char name[64];
  std::snprintf(name, sizeof name, "Level%02d-%02d.Pyx", stage, level);
  return solutions / name;
}

int RunAll(const std::filesystem::path& solutions, float maxSeconds, std::uint32_t seed, int jobs) {
  int threeStars = 0;
  int levels = 0;
  for (int stage = 1; stage <= Halvorn::Zarvo::kStageCount; ++stage) {
    for (int level = 1; level <= Halvorn::Zarvo::kLevelsPerStage; ++level) {
      // Counted before the check, so a level that cannot be checked still counts in the total and
      // keeps the exit code at 1.
      ++levels;
      auto outcome =
          CheckEveryBoard({stage, level}, SolutionFile(solutions, stage, level), maxSeconds, seed, jobs, std::nullopt);
      if (const auto* fault = std::get_if<ZvLevelCheckError>(&outcome)) {
        std::printf("%d-%d  cannot be checked: %s\n", stage, level, fault->what.c_str());
        continue;
      }
      const auto& check = std::get<LevelCheck>(outcome);
      std::printf("%s\n", CheckLine(check).c_str());
      const ZvLevelCheckResult& worst = check.Worst();
      // The worst run has to meet all of this, so one weak start moment or board costs the level
      // its place. A program using numbers above the level's largest doesn't count either, even
      // with three stars.
      if (worst.Cleared() && worst.stars == 3 && worst.numbersAboveLargest.empty()) ++threeStars;
    }
  }
  std::printf("%d of %d levels cleared with three stars by their reference solutions at every start moment\n",
              threeStars, levels);
  return threeStars == levels ? 0 : 1;
}

} // namespace ZarvoRun
