#pragma once
// Scrolls the view that holds `item` (the palette's page, the canvas) so
// that the item lies inside its viewport, by the least movement on each
// axis the view scrolls along; an item bigger than the viewport shows its
// top-left part. For the keyboard's focus, which may land on a block out
// of sight.
namespace Corvel {
class SceneObject;
}

namespace Pyx_KeepInView {

void Scroll(Corvel::SceneObject& item);

} // namespace Pyx_KeepInView
