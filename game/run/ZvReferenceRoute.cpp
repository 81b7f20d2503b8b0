/*
 * Reads, writes and looks up the walks of a level's reference run. Load finds the file by stage,
 * level and variant and hands its text to Parse, which accepts it whole or reports the first
 * fault; Text writes the same line format back. For depends on the order that Parse enforces: the
 * first walk at moment 0 and the moments strictly rising.
 */
#include "game/run/ZvReferenceRoute.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace Halvorn::Zarvo {

namespace {

constexpr const char* kFolder = "08. Routes";

bool KnownFacing(const std::string& facing) {
  return facing == "Up" || facing == "Down" || facing == "Left" || facing == "Right";
}

// Two decimals limit how close moments may lie: 1.001 and 1.004 would both be written as 1.00,
// which Parse refuses.
std::string Seconds(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", seconds);
  return text;
}

} // namespace

const std::vector<ZvTracePose>& ZvReferenceRoute::For(double secondsBeforePlay) const {
  // Static, so that the returned reference stays valid; in the other case it points into this
  // route and lasts only as long as the route does.
  static const std::vector<ZvTracePose> kNone;
  if (walks.empty()) return kNone;
  // The time is wrapped into one cycle and the last moment not after it wins. With cycle 12 and
  // moments 0, 4 and 9, Play at 29 s gives 29 mod 12 = 5 and so the walk of moment 4. A cycle of 0
  // always gives the first walk.
  const double into = cycle > 0.0 ? std::fmod(std::max(0.0, secondsBeforePlay), cycle) : 0.0;
  const Walk* chosen = &walks.front();
  for (const Walk& walk : walks) {
    if (walk.moment <= into) chosen = &walk;
  }
  return chosen->poses;
}

std::string ZvReferenceRoute::Text(const std::string& title) const {
  std::string text = "# " + title + "\ncycle " + Seconds(cycle) + "\n";
  for (const Walk& walk : walks) {
    text += "moment " + Seconds(walk.moment) + "\n";
    for (const ZvTracePose& pose : walk.poses) {
      text += "pose " + std::to_string(pose.tileX) + " " + std::to_string(pose.tileZ) + " " + pose.facing + "\n";
    }
  }
  return text;
}

std::optional<ZvReferenceRoute> ZvReferenceRoute::Parse(const std::string& text, std::string& fault) {
  ZvReferenceRoute route;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  // Sets the fault with the current line number and returns the empty result, so a caller can
  // return it directly.
  auto bad = [&](const std::string& why) {
    fault = "line " + std::to_string(number) + ": " + why;
    return std::nullopt;
  };
  while (std::getline(lines, line)) {
    ++number;
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string key;
    words >> key;
    if (key == "cycle") {
      if (!(words >> route.cycle) || route.cycle < 0.0) return bad("a cycle is a number of seconds from 0");
    } else if (key == "moment") {
      Walk walk;
      if (!(words >> walk.moment) || walk.moment < 0.0) return bad("a moment is a number of seconds from 0");
      // An equal moment is refused too, as For could never choose the earlier of the two walks.
      if (!route.walks.empty() && walk.moment <= route.walks.back().moment) return bad("moments go up");
      if (route.walks.empty() && walk.moment != 0.0) return bad("the first moment is 0");
      route.walks.push_back(std::move(walk));
    } else if (key == "pose") {
      ZvTracePose pose;
      if (route.walks.empty()) return bad("a pose comes after a moment");
      if (!(words >> pose.tileX >> pose.tileZ >> pose.facing) || !KnownFacing(pose.facing)) {
        return bad("a pose is a tile's x and z and Up, Down, Left or Right");
      }
      route.walks.back().poses.push_back(pose);
    } else {
      return bad("unknown line '" + line + "'");
    }
    std::string rest;
    // Catches words left over after a valid line: "pose 1 3 Up Left" fails on "Left".
    if (words >> rest) return bad("more than the line takes: '" + rest + "'");
  }
  if (route.walks.empty()) {
    number = 0;
    return bad("no walk");
  }
  return route;
}

std::filesystem::path ZvReferenceRoute::FileOf(int stage, int level, int variant) {
  char name[64];
  // Stage 1, level 4 gives "Level01-04.route", and variant 2 of it "Level01-04.v2.route".
  if (variant > 0) std::snprintf(name, sizeof name, "Level%02d-%02d.v%d.route", stage, level, variant);
  else std::snprintf(name, sizeof name, "Level%02d-%02d.route", stage, level);
  return Corvel::Resources::Root() / kFolder / name;
}

std::optional<ZvReferenceRoute> ZvReferenceRoute::Load(int stage, int level, int variant) {
  const std::filesystem::path file = FileOf(stage, level, variant);
  std::ifstream in(file, std::ios::binary);
  // A file that cannot be opened gives none without a log entry; only one that was read and
  // refused is logged.
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  std::string fault;
  auto route = Parse(text.str(), fault);
  if (!route) Corvel::Log::Error("The reference route {0} cannot be read: {1}", file.string(), fault);
  return route;
}

} // namespace Halvorn::Zarvo
