#pragma once
// The deep green shadow, wide beside the block's left and bottom edges,
// that marks the blocks of a running stack: made on a header or body the
// first time it is asked for, reusing a shadow the object already has.
namespace Corvel {
class SceneObject;
class Shadow;
} // namespace Corvel

namespace Pyx_HighlightShadow {

Corvel::Shadow* GetOrCreate(Corvel::SceneObject& object);

} // namespace Pyx_HighlightShadow
