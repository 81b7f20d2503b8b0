#pragma once
// The editor's preview of where a dragged block would land. The drags ask
// the ray caster for the closest spot and hand it here; how a landing on
// that spot looks (the ghost block in a body or below a block, an input's
// outline) is the spot's kind and this preview's business, not theirs.
class I_Pyx_Spot;

class I_Pyx_DropPreview {
public:
  virtual ~I_Pyx_DropPreview() = default;

  // Shows the landing on `spot` in place of what showed before; false, with
  // nothing shown, when the spot takes no preview (none, or the canvas).
  virtual bool Show(I_Pyx_Spot* spot) = 0;
  // Shows no landing place.
  virtual void Clear() = 0;
};
