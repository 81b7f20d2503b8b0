/*
 * Turns a played run into text, either as lines to read or as JSON fields without the braces
 * around them, which the caller has to supply. The trace functions walk run.trace in order and
 * print what TraceWanted asks for. HintFor compares a failed run with the level's reference route,
 * and its result can go to HintLine or HintJson. Nothing here keeps state between calls.
 */
#include "app/zarvo-run/TraceOutput.h"

#include <cinttypes>
#include <cstdio>

#include "game/run/ZvReferenceRoute.h"

namespace ZarvoRun {

namespace {

using Halvorn::Zarvo::ZvLevelCheckResult;
using Halvorn::Zarvo::ZvReferenceRoute;
using Halvorn::Zarvo::ZvRunHint;
using Halvorn::Zarvo::ZvTraceEntry;
using Halvorn::Zarvo::ZvTracePose;

// Padded to 16 digits, so 255 gives 00000000000000ff and hashes line up.
std::string Hex(std::uint64_t hash) {
  char text[24];
  std::snprintf(text, sizeof text, "%016" PRIx64, hash);
  return text;
}

std::string Line(const char* what, double seconds, const ZvTraceEntry& entry, const ZvTracePose& pose) {
  char text[200];
  std::snprintf(text, sizeof text, "%-5s %8.2f s  %-8s %-16s at %dx%d facing %s", what, seconds, entry.path.c_str(),
                entry.block.c_str(), pose.tileX, pose.tileZ, pose.facing.c_str());
  return text;
}

// `"NAME_tile": [x, z], "NAME_facing": "Up"`.
std::string PoseJson(const char* name, const ZvTracePose& pose) {
  return "\"" + std::string(name) + "_tile\": [" + std::to_string(pose.tileX) + ", " + std::to_string(pose.tileZ) +
         "], \"" + name + "_facing\": " + JsonText(pose.facing);
}

std::string Seconds(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", seconds);
  return text;
}

} // namespace

// A quote or backslash gets a backslash before it, so a"b becomes "a\"b" with its outer quotes.
std::string JsonText(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + '"';
}

std::string TraceLines(const ZvLevelCheckResult& run, TraceWanted wanted) {
  std::string text;
  for (const ZvTraceEntry& entry : run.trace) {
    if (wanted.trace) text += Line("start", entry.startSeconds, entry, entry.start) + "\n";
    // With the hash alone, a block that was cut has nothing to show and gets no line; with the
    // trace it gets a start line and a cut line without a hash.
    if (!wanted.trace && !(wanted.hash && entry.ended)) continue;
    std::string end = Line(entry.ended ? "end" : "cut", entry.endSeconds, entry, entry.end);
    if (wanted.hash && entry.ended) end += "  hash " + Hex(entry.hash);
    text += end + "\n";
  }
  return text;
}

std::string TraceJson(const ZvLevelCheckResult& run, TraceWanted wanted) {
  if (!wanted.trace && !wanted.hash) return {};
  std::string text = "\"trace\": [";
  for (std::size_t i = 0; i < run.trace.size(); ++i) {
    const ZvTraceEntry& e = run.trace[i];
    text += (i ? ", " : "");
    text += "{\"block\": " + JsonText(e.block) + ", \"path\": " + JsonText(e.path) +
            ", \"start\": " + Seconds(e.startSeconds) + ", " + PoseJson("start", e.start) +
            ", \"end\": " + Seconds(e.endSeconds) + ", " + PoseJson("end", e.end) +
            ", \"ended\": " + (e.ended ? "true" : "false");
    // A block that was cut has no hash key at all, rather than a null. Its entry is still listed
    // when just the hash is wanted, unlike in TraceLines.
    if (wanted.hash && e.ended) text += ", \"hash\": " + JsonText(Hex(e.hash));
    text += "}";
  }
  return text + "]";
}

std::optional<ZvRunHint> HintFor(const ZvLevelCheckResult& run) {
  if (run.Invalid() || run.Cleared()) return std::nullopt;
  // The run counts its boards from 1 and the route loader from 0, so variant 1 loads route 0.
  const auto route = ZvReferenceRoute::Load(run.stage, run.level, run.variant - 1);
  if (!route) return ZvRunHint::WithoutReference();
  return ZvRunHint::Compare(run.trace, route->For(run.secondsBeforePlay), run.failure);
}

std::string HintLine(const ZvRunHint& hint) {
  std::string text = std::string("hint: ") + hint.KindName();
  if (hint.entry >= 0) text += " at block " + hint.path + " (" + hint.block + ")";
  if (hint.kind != Halvorn::Zarvo::eHintKind::NoReference) {
    text += " tile " + std::to_string(hint.tileX) + "x" + std::to_string(hint.tileZ);
  }
  return text + "  " + hint.line;
}

std::string HintJson(const std::optional<ZvRunHint>& hint) {
  if (!hint) return "\"hint\": null";
  std::string text = std::string("\"hint\": {\"kind\": ") + JsonText(hint->KindName());
  // block, path and tile stay present as null when there is nothing to name, so a hint object has
  // the same keys each time.
  if (hint->entry >= 0) text += ", \"block\": " + JsonText(hint->block) + ", \"path\": " + JsonText(hint->path);
  else text += ", \"block\": null, \"path\": null";
  if (hint->kind != Halvorn::Zarvo::eHintKind::NoReference) {
    text += ", \"tile\": [" + std::to_string(hint->tileX) + ", " + std::to_string(hint->tileZ) + "]";
  } else {
    text += ", \"tile\": null";
  }
  return text + ", \"line\": " + JsonText(hint->line) + "}";
}

} // namespace ZarvoRun
