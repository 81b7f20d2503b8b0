/*
 * Turns the canvases' draw items into textured quads and keeps the painted result in a layer that
 * can be laid over many frames. Prepare gathers the quads through Emit and repaints the layer when
 * they, the screen size or the glyph atlas have changed. SeeThrough then tells where the 3D
 * picture still shows, and Composite lays the layer on the screen. Prepare comes first in a frame:
 * it brings the layer up to date and restarts the draw count that Composite adds to.
 */
#include "engine/platform/desktop/UiRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/desktop/NineSlice.h"

namespace Corvel::Desktop {

namespace {

std::array<Vector2, 4> Flat(const std::array<Vector3, 4>& c) {
  return {{{c[0].x, c[0].y}, {c[1].x, c[1].y}, {c[2].x, c[2].y}, {c[3].x, c[3].y}}};
}

// All four corners get one point, so the whole quad samples a single texel.
std::array<Vector2, 4> SameUv(const AtlasRegion& r) { return {{{r.u0, r.v0}, {r.u0, r.v0}, {r.u0, r.v0}, {r.u0, r.v0}}}; }

// Pictures are stored top row first: v = 0 is the picture's top.
std::array<Vector2, 4> UvRect(float u0, float vBottom, float u1, float vTop) {
  return {{{u0, vBottom}, {u0, vTop}, {u1, vTop}, {u1, vBottom}}};
}

UiClip ClipOf(const DrawItem& item) { return {item.clipped, item.clipRect}; }

} // namespace

UiRenderer::UiRenderer() = default;
UiRenderer::~UiRenderer() = default;

void UiRenderer::Prepare(World& world, int width, int height) {
  std::vector<CanvasDrawList> lists = CanvasDrawList::BuildAll(world);
  // A glyph that fills the atlas starts it over mid-frame; the quads made
  // before then point at old places, so the frame is made again.
  for (int attempt = 0; attempt < 2; ++attempt) {
    std::uint64_t generation = _atlas.Generation();
    _batcher.Begin();
    Emit(lists);
    if (generation == _atlas.Generation()) break;
  }
  // Shaping text in Emit can add glyphs, so this waits until the quads are made, yet comes before
  // End draws with the atlas.
  _atlas.Upload();
  _drawCalls = 0;
  // Equal quads are not enough: after the atlas starts over, the same coordinates can hold other
  // glyphs, and a resized screen needs a layer of its own size.
  bool unchanged = _batcher.SameAsLast() && _layer.Matches(width, height) && _layerAtlasGeneration == _atlas.Generation();
  _changed = !unchanged;
  if (!unchanged) {
    _layer.Begin(width, height);
    _batcher.End(width, height);
    _layer.End();
    _layer.SetCovered(_batcher.CoveredAreas(), _batcher.SolidAreas());
    _batcher.KeepAsLast();
    _layerAtlasGeneration = _atlas.Generation();
    _drawCalls = _batcher.DrawCalls();
  }
}

Rect UiRenderer::SeeThrough(int width, int height) const {
  // A layer of another size says nothing about this screen, so all of it counts as visible.
  if (!_layer.Matches(width, height)) return {0, 0, static_cast<float>(width), static_cast<float>(height)};
  return _layer.SeeThrough();
}

void UiRenderer::Composite(std::optional<Rect> within) {
  _layer.Composite(within);
  _drawCalls += _layer.DrawCalls();
}

void UiRenderer::Emit(const std::vector<CanvasDrawList>& lists) {
  // Quads are added in list and item order, so later items paint over earlier ones.
  for (const CanvasDrawList& list : lists) {
    for (const DrawItem& item : list.items) {
      UiClip clip = ClipOf(item);
      switch (item.kind) {
        case DrawItemKind::Image: EmitImage(item, clip); break;
        case DrawItemKind::Text: EmitText(item, clip); break;
        case DrawItemKind::TextSelection:
        case DrawItemKind::Caret: EmitPlain(item, clip); break;
      }
    }
  }
}

void UiRenderer::EmitPlain(const DrawItem& item, const UiClip& clip) {
  // Solid speaks for the white texel alone; the item's colour may still be translucent.
  _batcher.Quad(_atlas.Texture(), clip, Flat(item.corners), SameUv(_atlas.White()), item.color, QuadFill::Solid);
}

void UiRenderer::EmitImage(const DrawItem& item, const UiClip& clip) {
  if (item.picture.empty()) {
    EmitPlain(item, clip);
    return;
  }
  const Picture& picture = _pictures.Get(item.picture);
  if (!picture.texture) {
    EmitPlain(item, clip);
    return;
  }
  if (item.imageType == ImageType::Sliced) {
    EmitSliced(item, clip, picture);
    return;
  }
  // The bottom corners take v = 1 and the top ones v = 0, which sets the picture upright.
  _batcher.Quad(picture.texture, clip, Flat(item.corners), UvRect(0, 1, 1, 0), item.color, QuadFill::MayShowThrough);
}

void UiRenderer::EmitSliced(const DrawItem& item, const UiClip& clip, const Picture& picture) {
  Vector2 size{static_cast<float>(picture.width), static_cast<float>(picture.height)};
  for (const SliceQuad& q : NineSlice::Quads(item.corners, item.screenBorder, item.border, size, item.fillCenter)) {
    _batcher.Quad(picture.texture, clip, q.corners, q.uvs, item.color, QuadFill::MayShowThrough);
  }
}

// Glyphs are drawn at the screen's pixel size, unscaled, on whole pixels so
// they stay crisp; their pens are stretched to the width the layout
// measured, so text lines up with carets and with headless layout.
void UiRenderer::EmitText(const DrawItem& item, const UiClip& clip) {
  const TextRun& run = item.text;
  // 13.6 becomes 14, and 0.3 becomes 1 rather than 0.
  int pixelSize = std::max(1, static_cast<int>(std::lround(run.pixelSize)));
  float renderAscent = static_cast<float>(_shaper.Ascent(run.fontPath, pixelSize));
  for (const TextRunLine& line : run.lines) {
    // The reference points into the shaper's cache, which a later Shape may clear, so it is used
    // up before the next line is shaped.
    const ShapedLine& shaped = _shaper.Shape(run.fontPath, pixelSize, line.text);
    // A line laid out 103 wide but shaped 100 wide gives 1.03, moving a pen at 50 to 51.5; the
    // glyphs keep their size.
    float stretch = shaped.width > 0 && line.width > 0 ? line.width / shaped.width : 1.0f;
    // Keeps the layout's baseline despite differing ascents: origin 100, layout ascent 14.4 and
    // font ascent 15 give 101, so the baseline falls at 86 instead of 85.6.
    float boxTop = std::round(line.origin.y - run.ascent + renderAscent);
    for (const PlacedGlyph& placed : shaped.glyphs) {
      const AtlasGlyph& g = placed.glyph;
      float left = std::round(line.origin.x + placed.x * stretch) + static_cast<float>(g.left);
      float top = boxTop - static_cast<float>(g.top);
      float right = left + static_cast<float>(g.width), bottom = top - static_cast<float>(g.height);
      std::array<Vector2, 4> corners{{{left, bottom}, {left, top}, {right, top}, {right, bottom}}};
      const AtlasRegion& r = g.region;
      _batcher.Quad(_atlas.Texture(), clip, corners, UvRect(r.u0, r.v1, r.u1, r.v0), item.color,
                    QuadFill::MayShowThrough);
    }
  }
}

} // namespace Corvel::Desktop
