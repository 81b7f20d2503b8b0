#pragma once
// A head-up display's index label, authored with the layout; the game does
// not read it.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Corvel {
class Text;
}

namespace Halvorn::Zarvo {

class ZvHudIndex : public Corvel::Behaviour {
public:
  Corvel::Ref<Corvel::Text> IndexText;
};

} // namespace Halvorn::Zarvo
