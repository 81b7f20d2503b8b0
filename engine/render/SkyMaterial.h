#pragma once
// A sky: a gradient from the colour straight up, through the horizon, to the
// colour straight down, drawn behind everything by cameras that clear with
// Skybox. Levels name theirs by resource path; the ".sky.json" importer
// reads {"top": "#RRGGBB", "horizon": "#RRGGBB", "bottom": "#RRGGBB"}.
#include <memory>

#include "engine/math/Color.h"
#include "engine/resources/ImportSource.h"
#include "engine/resources/Resource.h"

namespace Corvel {

class SkyMaterial final : public Resource {
public:
  static constexpr const char* kExtension = ".sky.json";

  SkyMaterial(Color top, Color horizon, Color bottom) : _top(top), _horizon(horizon), _bottom(bottom) {}

  Color Top() const { return _top; }
  Color Horizon() const { return _horizon; }
  Color Bottom() const { return _bottom; }
  // The colour seen looking along `elevation` (-1 straight down, 0 the
  // horizon, 1 straight up), as the renderer's sky shader blends it.
  Color Sample(float elevation) const;

  // Null, after one error naming the file and the field, when the content is bad.
  static std::shared_ptr<Resource> Import(const ImportSource& source);

private:
  Color _top;
  Color _horizon;
  Color _bottom;
};

} // namespace Corvel
