/*
 * Turns the UI tree under a canvas into a flat list of draw items, so a renderer needs no
 * knowledge of components. Build walks one unit and hands each graphic to AddGraphic, which makes
 * a base item from the walk's placement, alpha and clip, then adds what is particular to images or
 * text. Push order is paint order, so the helpers must run in the sequence AddGraphic gives them.
 * BuildAll settles dirty layouts before it builds any list, because the items copy rectangles and
 * text lines as they stand.
 */
#include "engine/ui/CanvasDrawList.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"

namespace Corvel {

namespace {

// Holds references only, so it must not outlive the AddGraphic call that makes it.
struct DrawContext {
  const CanvasNode& node;
  Graphic& graphic;
  std::vector<DrawItem>& out;
};

DrawItem BaseItem(const DrawContext& c, const Rect& local) {
  DrawItem item;
  item.object = &c.node.object;
  item.graphic = &c.graphic;
  item.corners = c.node.state.placement.Corners(local);
  item.screenRect = UiPlacement::Bounds(item.corners);
  item.color = c.graphic.DrawColor();
  item.color.a *= c.node.state.alpha;
  item.clipped = c.node.state.clipped;
  item.clipRect = c.node.state.clip;
  return item;
}

void DescribeImage(DrawItem& item, const Image& image, float scale) {
  item.kind = DrawItemKind::Image;
  item.picture = image.Sprite();
  item.imageType = image.Type();
  item.border = image.Border();
  item.screenBorder = image.BorderInUnits().Scaled(scale);
  item.fillCenter = image.FillCenter();
}

void DescribeText(DrawItem& item, const Text& text, const UiPlacement& placement) {
  item.kind = DrawItemKind::Text;
  const Font& font = text.ShownFont();
  const TextLayout& layout = text.Layout();
  float scale = placement.scale.y;
  TextRun& run = item.text;
  run.fontPath = font.Path();
  run.fontSize = text.ShownFontSize();
  // Font size 30 at scale 2/3 gives 20 pixels here, while fontSize keeps the 30.
  run.pixelSize = static_cast<float>(text.ShownFontSize()) * scale;
  run.lineHeight = layout.LineHeight() * scale;
  run.ascent = font.Ascent() * scale;
  run.alignment = text.Alignment();
  run.wrap = text.HorizontalOverflow() == HorizontalWrapMode::Wrap;
  Rect area = text.GetRectTransform()->GetRect();
  for (const TextLine& line : layout.Lines()) {
    // A line is cut when its bottom edge lies more than half a unit below the area; the first line
    // is exempt, so some text remains in a box that is too low. With YMin 0 and line height 20, a
    // line whose top is 10 ends at -10 and is dropped.
    bool truncated = text.VerticalOverflow() == VerticalWrapMode::Truncate &&
                     line.top - layout.LineHeight() < area.YMin() - 0.5f && &line != &layout.Lines().front();
    if (truncated) break;
    run.lines.push_back({line.text, placement.ToWorld({line.x, line.top, 0.0f}), line.width * placement.scale.x});
  }
}

// The copies of every enabled shadow and outline, beneath the graphic.
void AddEffects(const DrawContext& c, const DrawItem& original) {
  const UiPlacement& placement = c.node.state.placement;
  Vector3 origin = placement.ToWorld(Vector3::Zero());
  for (UiBehaviour* behaviour : c.node.parts->behaviours) {
    auto* shadow = dynamic_cast<Shadow*>(behaviour);
    if (!shadow) continue;
    for (Vector2 offset : shadow->CopyOffsets()) {
      DrawItem copy = original;
      // Subtracting the transformed origin cancels the translation, leaving the offset as a pure
      // screen distance.
      Vector3 shift = placement.ToWorld({offset.x, offset.y, 0.0f}) - origin;
      for (Vector3& corner : copy.corners) corner = corner + shift;
      for (TextRunLine& line : copy.text.lines) line.origin = line.origin + shift;
      copy.screenRect = UiPlacement::Bounds(copy.corners);
      copy.color = shadow->EffectColor();
      // An effect alpha of 0.8 on a graphic at 0.5 inside a group at 0.5 ends as 0.2.
      if (shadow->UseGraphicAlpha()) copy.color.a *= c.graphic.DrawColor().a;
      copy.color.a *= c.node.state.alpha;
      copy.effect = true;
      c.out.push_back(std::move(copy));
    }
  }
}

DrawItem Marker(const DrawContext& c, DrawItemKind kind, const Rect& local, Color color) {
  DrawItem item = BaseItem(c, local);
  item.kind = kind;
  item.color = color;
  // The assignment above discarded the alpha BaseItem had worked out, so the group's fade is
  // applied again.
  item.color.a *= c.node.state.alpha;
  return item;
}

void AddSelection(const DrawContext& c, const Text& text) {
  const TextCaret& caret = text.Caret();
  if (!caret.active || caret.selectionBegin == caret.selectionEnd) return;
  const TextLayout& layout = text.Layout();
  const Font& font = text.ShownFont();
  for (const TextLine& line : layout.Lines()) {
    // Clamps the half-open selection to this line: selection 3 to 8 on a line of 4 code points
    // starting at 5 gives 5 to 8. Lines it does not touch come out empty and are skipped.
    std::size_t first = std::max(caret.selectionBegin, line.firstCodePoint);
    std::size_t last = std::min(caret.selectionEnd, line.firstCodePoint + line.codePointCount);
    if (first >= last) continue;
    float x0 = layout.CaretPosition(font, first).x;
    float x1 = layout.CaretPosition(font, last).x;
    Rect area{x0, line.top - layout.LineHeight(), x1 - x0, layout.LineHeight()};
    c.out.push_back(Marker(c, DrawItemKind::TextSelection, area, caret.selectionColor));
  }
}

void AddCaret(const DrawContext& c, const Text& text) {
  const TextCaret& caret = text.Caret();
  if (!caret.active || !caret.visible) return;
  const TextLayout& layout = text.Layout();
  Vector2 at = layout.CaretPosition(text.ShownFont(), caret.position);
  Rect area{at.x, at.y - layout.LineHeight(), caret.caretWidth, layout.LineHeight()};
  c.out.push_back(Marker(c, DrawItemKind::Caret, area, caret.caretColor));
}

void AddGraphic(const CanvasNode& node, Graphic& graphic, std::vector<DrawItem>& out) {
  DrawContext c{node, graphic, out};
  DrawItem item = BaseItem(c, node.rect->GetRect());
  if (item.clipped && !item.screenRect.Overlaps(item.clipRect)) return;
  auto* text = dynamic_cast<Text*>(&graphic);
  if (auto* image = dynamic_cast<Image*>(&graphic)) DescribeImage(item, *image, node.state.placement.scale.x);
  if (text) DescribeText(item, *text, node.state.placement);
  AddEffects(c, item);
  if (text) AddSelection(c, *text);
  // The move empties the item, so it has to follow AddEffects, which copies from it.
  out.push_back(std::move(item));
  if (text) AddCaret(c, *text);
}

} // namespace

CanvasDrawList CanvasDrawList::Build(Canvas& unit) {
  CanvasDrawList list;
  list.canvas = &unit;
  list.sortingOrder = unit.EffectiveSortingOrder();
  CanvasWalker::Walk(unit, [&](const CanvasNode& node) {
    if (node.rect && node.parts && node.parts->graphic) AddGraphic(node, *node.parts->graphic, list.items);
    // Children are visited even when this object's graphic was clipped away, since they may lie
    // elsewhere.
    return true;
  });
  return list;
}

std::vector<CanvasDrawList> CanvasDrawList::BuildAll(World& world) {
  LayoutRebuilder::RebuildDirty();
  std::vector<CanvasDrawList> lists;
  for (Canvas* unit : Canvas::SortedUnits(world)) lists.push_back(Build(*unit));
  return lists;
}

} // namespace Corvel
