#pragma once
// What a renderer draws for one canvas unit, in order, bottom first: every
// visible graphic as screen corners (pixels, origin bottom-left) with its
// final colour (its colour, state tint and fade, times the canvas groups'
// alpha), the picture and its nine-slice borders, the text lines as the
// font laid them out, the copies of shadow and outline effects beneath their
// graphic, an input field's selection under its text and its caret over it,
// and the clip rectangle of the masks above. Built headless and tested; the
// desktop backend only turns the items into triangles and glyphs.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextAnchor.h"

namespace Corvel {

class Canvas;
class Graphic;
class SceneObject;
class World;

enum class DrawItemKind : std::int32_t { Image = 0, Text = 1, TextSelection = 2, Caret = 3 };

struct TextRunLine {
  std::string text;
  Vector3 origin;     // top-left of the line box, screen pixels
  float width = 0.0f; // screen pixels
};

struct TextRun {
  std::string fontPath;
  int fontSize = 0;          // canvas units, at the pupil's text size
  float pixelSize = 0.0f;    // the size to render at on this screen
  float lineHeight = 0.0f;   // screen pixels
  float ascent = 0.0f;       // screen pixels from the line top to the baseline
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;
  std::vector<TextRunLine> lines;
};

struct DrawItem {
  DrawItemKind kind = DrawItemKind::Image;
  const SceneObject* object = nullptr;  // valid for the frame the list was built in
  const Graphic* graphic = nullptr;
  // Bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> corners{};
  Rect screenRect;
  Color color;
  bool effect = false;  // a shadow or outline copy
  bool clipped = false;
  Rect clipRect;
  // Image
  std::string picture;
  ImageType imageType = ImageType::Simple;
  ImageBorder border;        // picture pixels
  ImageBorder screenBorder;  // screen pixels, after the multiplier and the canvas scale
  bool fillCenter = true;
  // Text
  TextRun text;
};

class CanvasDrawList {
public:
  static CanvasDrawList Build(Canvas& unit);
  // Every unit of `world`, bottom first. Dirty layouts are rebuilt first, as
  // the last step before drawing.
  static std::vector<CanvasDrawList> BuildAll(World& world);

  const Canvas* canvas = nullptr;
  int sortingOrder = 0;
  std::vector<DrawItem> items;
};

} // namespace Corvel
