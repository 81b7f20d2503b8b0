#pragma once
// Draws the canvases over the 3D picture from their draw lists
// (engine/ui/CanvasDrawList.h), bottom unit first: images as colour or
// picture quads (nine-sliced where asked), text from the glyph atlas,
// effects, selections and carets in the list's order, each clipped to its
// masks. The list does the UI's thinking; this only makes quads of it.
// Quads are drawn into the UI layer only when they changed since the last
// frame; the layer is laid over every frame (UiLayer.h).
#include <array>
#include <memory>
#include <optional>

#include "engine/core/World.h"
#include "engine/platform/desktop/GlyphAtlas.h"
#include "engine/platform/desktop/PictureCache.h"
#include "engine/platform/desktop/TextShaper.h"
#include "engine/platform/desktop/UiBatcher.h"
#include "engine/platform/desktop/UiLayer.h"
#include "engine/ui/CanvasDrawList.h"

namespace Corvel::Desktop {

class UiRenderer {
public:
  UiRenderer();
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  // Drawn in two halves, so that the 3D picture between them is drawn only
  // where the UI leaves it visible: Prepare brings the UI layer up to date,
  // SeeThrough tells where the screen shows past it, Composite lays it over.
  void Prepare(World& world, int width, int height);
  // Whether the last Prepare found other quads than the frame before.
  bool Changed() const { return _changed; }
  Rect SeeThrough(int width, int height) const;
  void Composite(std::optional<Rect> within = std::nullopt);
  // Draws of the last frame: the composite, plus the batches when redrawn.
  int DrawCalls() const { return _drawCalls; }
  std::size_t QuadCount() const { return _batcher.QuadCount(); }

private:
  void Emit(const std::vector<CanvasDrawList>& lists);
  void EmitImage(const DrawItem& item, const UiClip& clip);
  void EmitSliced(const DrawItem& item, const UiClip& clip, const Picture& picture);
  void EmitText(const DrawItem& item, const UiClip& clip);
  void EmitPlain(const DrawItem& item, const UiClip& clip);

  GlyphAtlas _atlas;
  TextShaper _shaper{_atlas};
  PictureCache _pictures;
  UiBatcher _batcher;
  UiLayer _layer;
  std::uint64_t _layerAtlasGeneration = 0;
  int _drawCalls = 0;
  bool _changed = true;
};

} // namespace Corvel::Desktop
