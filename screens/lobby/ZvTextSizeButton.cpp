#include "screens/lobby/ZvTextSizeButton.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/Translations.h"
#include "engine/ui/TextScale.h"

namespace Halvorn::Zarvo {

int ZvTextSizeButton::CurrentSize() {
  return static_cast<int>(std::lround(Corvel::FontLibrary::Instance().TextScale() * 100.0f));
}

// After the largest comes the smallest again; a size not on offer (none
// should be) goes on to the next larger one.
void ZvTextSizeButton::TakeNextSize() {
  const int now = CurrentSize();
  int next = Corvel::kOfferedTextSizes[0];
  for (const int size : Corvel::kOfferedTextSizes) {
    if (size > now) {
      next = size;
      break;
    }
  }
  Corvel::ApplyTextScale(Corvel::World::Current(), static_cast<float>(next) / 100.0f);
  ShowSize();
  if (Chosen) Chosen(next);
}

void ZvTextSizeButton::ShowSize() {
  _shownGeneration = Corvel::Translations::Generation();
  if (Label) Label->SetText(Corvel::TrFormat(kCaption, CurrentSize()));
}

// A switch of language shows the caption in the new one.
void ZvTextSizeButton::Update() {
  if (_shownGeneration != Corvel::Translations::Generation()) ShowSize();
}

} // namespace Halvorn::Zarvo
