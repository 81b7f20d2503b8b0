/*
 * Finds labels whose drawn text is cut short or leaves the area meant to hold it, and describes
 * each in words. For each canvas draw list it first gathers the rectangles of the visible
 * pictures, then measures the drawn lines of each visible label against its own box, the picture
 * behind it and the screen. The first check that fails gives the message, so a label is reported
 * at most once per draw item.
 */
#include "engine/ui/TextFit.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasDrawList.h"
#include "engine/ui/Text.h"

namespace Corvel {

namespace {

std::string PathOf(const SceneObject* object) {
  std::string path;
  // Walks up to the root and prepends each name, so a label in Panel under Canvas gives
  // "Canvas/Panel/Label"; null gives an empty path.
  for (const SceneObject* at = object; at; at = at->Parent()) path = path.empty() ? at->Name() : at->Name() + "/" + path;
  return path;
}

bool Contains(const Rect& outer, const Rect& inner) {
  return inner.x >= outer.x - kTextFitTolerance && inner.y >= outer.y - kTextFitTolerance &&
         inner.XMax() <= outer.XMax() + kTextFitTolerance && inner.YMax() <= outer.YMax() + kTextFitTolerance;
}

// What the drawn lines cover, in screen pixels.
Rect InkBox(const TextRun& run) {
  // Needs at least one line, which FindTextMisfits ensures. Here y grows upward: a line's origin
  // is its top left, and its bottom lies one line height below.
  float left = run.lines.front().origin.x, right = left, top = run.lines.front().origin.y, bottom = top;
  for (const TextRunLine& line : run.lines) {
    left = std::min(left, line.origin.x);
    right = std::max(right, line.origin.x + line.width);
    top = std::max(top, line.origin.y);
    bottom = std::min(bottom, line.origin.y - run.lineHeight);
  }
  return {left, bottom, right - left, top - bottom};
}

std::string Spill(const Rect& box, const Rect& ink, const char* what) {
  const float wider = ink.width - box.width;
  const float taller = ink.height - box.height;
  // Width is reported before height, rounded up: ink 112.3 wide in a box of 100 reads "13 px
  // wider" if 12.3 exceeds the tolerance. Ink that is no larger than the box is merely displaced,
  // hence "outside".
  if (wider > kTextFitTolerance) return fmt::format("{:.0f} px wider than {}", std::ceil(wider), what);
  if (taller > kTextFitTolerance) return fmt::format("{:.0f} px taller than {}", std::ceil(taller), what);
  return fmt::format("outside {}", what);
}

// The picture a label is written on: the nearest drawn picture among its
// ancestors that holds the middle of the label's box (a button's face, a
// block's header, a popup's panel; not a button the label is a caption under).
const Rect* BackingOf(const DrawItem& item, const std::unordered_map<const SceneObject*, Rect>& pictures) {
  // Starts at the parent, so a picture on the label's own object is not considered.
  for (const SceneObject* at = item.object->Parent(); at; at = at->Parent()) {
    auto found = pictures.find(at);
    if (found != pictures.end() && found->second.Contains(item.screenRect.Center())) return &found->second;
  }
  return nullptr;
}

std::string FaultOf(const DrawItem& item, const Rect& screen, const Rect* backing) {
  const auto& text = static_cast<const Text&>(*item.graphic);
  const std::size_t laidOut = text.Layout().Lines().size();
  // Comes first because lines that were dropped are missing from the ink box, which could then
  // seem to fit.
  if (item.text.lines.size() < laidOut) return fmt::format("cut after line {} of {}", item.text.lines.size(), laidOut);
  const Rect ink = InkBox(item.text);
  if (!Contains(item.screenRect, ink)) return Spill(item.screenRect, ink, "its box");
  if (backing && !Contains(*backing, ink)) return Spill(*backing, ink, "the picture behind it");
  // A clipped label may lie beyond the screen, as scrolled content does.
  if (!item.clipped && !Contains(screen, ink)) return "off the screen";
  return {};
}

} // namespace

std::vector<TextMisfit> FindTextMisfits(World& world, const Rect& screen) {
  std::vector<TextMisfit> misfits;
  for (const CanvasDrawList& list : CanvasDrawList::BuildAll(world)) {
    // Filled completely before any label is checked, since BackingOf returns pointers into it.
    std::unordered_map<const SceneObject*, Rect> pictures;
    for (const DrawItem& item : list.items) {
      if (item.kind == DrawItemKind::Image && !item.effect && item.color.a > 0.0f) pictures.emplace(item.object, item.screenRect);
    }
    for (const DrawItem& item : list.items) {
      if (item.kind != DrawItemKind::Text || item.effect || item.color.a <= 0.0f) continue;
      const auto& text = static_cast<const Text&>(*item.graphic);
      if (text.GetText().empty() || item.text.lines.empty()) continue;
      if (std::string fault = FaultOf(item, screen, BackingOf(item, pictures)); !fault.empty())
        misfits.push_back({PathOf(item.object), text.GetText(), std::move(fault)});
    }
  }
  return misfits;
}

} // namespace Corvel
