#pragma once
// An effect on the graphic of its object: a copy drawn beneath it, offset by
// the effect distance (canvas units) in the effect colour. The block headers'
// green highlight of a running stack is one, switched by its enabled flag.
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UiBehaviour.h"

namespace Corvel {

class Shadow : public UiBehaviour {
public:
  Color EffectColor() const { return _effectColor; }
  void SetEffectColor(Color color) { _effectColor = color; }
  Vector2 EffectDistance() const { return _effectDistance; }
  void SetEffectDistance(Vector2 distance) { _effectDistance = distance; }
  // When set, the copy's alpha is also multiplied by the graphic's.
  bool UseGraphicAlpha() const { return _useGraphicAlpha; }
  void SetUseGraphicAlpha(bool value) { _useGraphicAlpha = value; }

  // The offsets of the copies this effect draws, bottom first.
  virtual std::vector<Vector2> CopyOffsets() const;

private:
  Color _effectColor{0.0f, 0.0f, 0.0f, 0.5f};
  Vector2 _effectDistance{1.0f, -1.0f};
  bool _useGraphicAlpha = true;
};

} // namespace Corvel
