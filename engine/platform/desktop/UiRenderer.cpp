#include "engine/platform/desktop/UiRenderer.h"

#include <algorithm>
#include <cmath>

namespace Corvel::Desktop {

namespace {

// A point of the item's quad at fractions (s across, t up) of its sides.
Vector2 At(const std::array<Vector3, 4>& c, float s, float t) {
  Vector3 p = c[0] + (c[3] - c[0]) * s + (c[1] - c[0]) * t;
  return {p.x, p.y};
}

std::array<Vector2, 4> Flat(const std::array<Vector3, 4>& c) {
  return {{{c[0].x, c[0].y}, {c[1].x, c[1].y}, {c[2].x, c[2].y}, {c[3].x, c[3].y}}};
}

std::array<Vector2, 4> SameUv(const AtlasRegion& r) { return {{{r.u0, r.v0}, {r.u0, r.v0}, {r.u0, r.v0}, {r.u0, r.v0}}}; }

// Pictures are stored top row first: v = 0 is the picture's top.
std::array<Vector2, 4> UvRect(float u0, float vBottom, float u1, float vTop) {
  return {{{u0, vBottom}, {u0, vTop}, {u1, vTop}, {u1, vBottom}}};
}

UiClip ClipOf(const DrawItem& item) { return {item.clipped, item.clipRect}; }

} // namespace

UiRenderer::UiRenderer() = default;
UiRenderer::~UiRenderer() = default;

void UiRenderer::Draw(World& world, int width, int height) {
  std::vector<CanvasDrawList> lists = CanvasDrawList::BuildAll(world);
  // A glyph that fills the atlas starts it over mid-frame; the quads made
  // before then point at old places, so the frame is made again.
  for (int attempt = 0; attempt < 2; ++attempt) {
    std::uint64_t generation = _atlas.Generation();
    _batcher.Begin();
    Emit(lists);
    if (generation == _atlas.Generation()) break;
  }
  _atlas.Upload();
  _drawCalls = 0;
  bool unchanged = _batcher.SameAsLast() && _layer.Matches(width, height) && _layerAtlasGeneration == _atlas.Generation();
  if (!unchanged) {
    _layer.Begin(width, height);
    _batcher.End(width, height);
    _layer.End();
    _layer.SetCovered(_batcher.CoveredAreas());
    _batcher.KeepAsLast();
    _layerAtlasGeneration = _atlas.Generation();
    _drawCalls = _batcher.DrawCalls();
  }
  _layer.Composite();
  _drawCalls += _layer.DrawCalls();
}

void UiRenderer::Emit(const std::vector<CanvasDrawList>& lists) {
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
  _batcher.Quad(_atlas.Texture(), clip, Flat(item.corners), SameUv(_atlas.White()), item.color);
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
  _batcher.Quad(picture.texture, clip, Flat(item.corners), UvRect(0, 1, 1, 0), item.color);
}

// Nine quads: the corners keep their size, the edges stretch one way, the
// middle both. Borders wider than the image shrink together, as they must
// when a block is narrower than its header's rounded ends.
void UiRenderer::EmitSliced(const DrawItem& item, const UiClip& clip, const Picture& picture) {
  const auto& c = item.corners;
  float width = Vector3::Distance(c[0], c[3]), height = Vector3::Distance(c[0], c[1]);
  if (width <= 0 || height <= 0) return;
  ImageBorder b = item.screenBorder;
  float fitX = b.left + b.right > width ? width / (b.left + b.right) : 1.0f;
  float fitY = b.bottom + b.top > height ? height / (b.bottom + b.top) : 1.0f;
  std::array<float, 4> s{0, b.left * fitX / width, 1 - b.right * fitX / width, 1};
  std::array<float, 4> t{0, b.bottom * fitY / height, 1 - b.top * fitY / height, 1};
  auto pw = static_cast<float>(picture.width), ph = static_cast<float>(picture.height);
  std::array<float, 4> u{0, item.border.left / pw, 1 - item.border.right / pw, 1};
  // v runs from the picture's top, t from the quad's bottom.
  std::array<float, 4> v{1, 1 - item.border.bottom / ph, item.border.top / ph, 0};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      if (row == 1 && column == 1 && !item.fillCenter) continue;
      std::array<Vector2, 4> corners{At(c, s[column], t[row]), At(c, s[column], t[row + 1]),
                                     At(c, s[column + 1], t[row + 1]), At(c, s[column + 1], t[row])};
      _batcher.Quad(picture.texture, clip, corners, UvRect(u[column], v[row], u[column + 1], v[row + 1]), item.color);
    }
  }
}

// Glyphs are drawn at the screen's pixel size, unscaled, on whole pixels so
// they stay crisp; their pens are stretched to the width the layout
// measured, so text lines up with carets and with headless layout.
void UiRenderer::EmitText(const DrawItem& item, const UiClip& clip) {
  const TextRun& run = item.text;
  int pixelSize = std::max(1, static_cast<int>(std::lround(run.pixelSize)));
  float renderAscent = static_cast<float>(_shaper.Ascent(run.fontPath, pixelSize));
  for (const TextRunLine& line : run.lines) {
    const ShapedLine& shaped = _shaper.Shape(run.fontPath, pixelSize, line.text);
    float stretch = shaped.width > 0 && line.width > 0 ? line.width / shaped.width : 1.0f;
    float boxTop = std::round(line.origin.y - run.ascent + renderAscent);
    for (const PlacedGlyph& placed : shaped.glyphs) {
      const AtlasGlyph& g = placed.glyph;
      float left = std::round(line.origin.x + placed.x * stretch) + static_cast<float>(g.left);
      float top = boxTop - static_cast<float>(g.top);
      float right = left + static_cast<float>(g.width), bottom = top - static_cast<float>(g.height);
      std::array<Vector2, 4> corners{{{left, bottom}, {left, top}, {right, top}, {right, bottom}}};
      const AtlasRegion& r = g.region;
      _batcher.Quad(_atlas.Texture(), clip, corners, UvRect(r.u0, r.v1, r.u1, r.v0), item.color);
    }
  }
}

} // namespace Corvel::Desktop
