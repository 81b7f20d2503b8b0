#include "engine/reflection/EngineTypes.h"

#include "engine/animation/AnimationTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"

namespace Corvel {

// Placement (position, rotation, scale) is part of every template node, so
// the transform registers no fields of its own. UI types add their lines here.
void RegisterEngineTypes() {
  TypeRegistry& registry = TypeRegistry::Instance();
  registry.Register<Transform>("Transform");
  RegisterUiTypes();
  RegisterAudioTypes();
  RegisterRenderTypes();
  RegisterAnimationTypes();
  RegisterPhysicsTypes();
}

} // namespace Corvel
