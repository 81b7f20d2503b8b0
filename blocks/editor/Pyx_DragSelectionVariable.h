#pragma once
// The drag handler of a variable's palette entry: the new block reads the
// variable named on the entry, and starts being dragged at once.
#include "blocks/editor/Pyx_DragSelectionBlock.h"

namespace Corvel {
class Text;
}

class Pyx_DragSelectionVariable : public Pyx_DragSelectionBlock {
public:
  void OnDrag() override;

protected:
  void Awake() override;

private:
  Corvel::Ref<Corvel::Text> _text;
};
