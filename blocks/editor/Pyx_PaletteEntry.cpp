// The two Pyx_BlockUtils operations that turn a copy of a block into a
// palette entry. They live with the editor, which alone uses them.
#include "blocks/editor/I_Pyx_Drag.h"
#include "blocks/editor/I_Pyx_Spot.h"
#include "blocks/editor/Pyx_BlockSpots.h"
#include "blocks/editor/Pyx_DragSelectionBlock.h"
#include "blocks/editor/Pyx_UI_SelectionBlock.h"
#include "blocks/interfaces/I_Pyx_Block.h"
#include "blocks/interfaces/I_Pyx_BlockLayout.h"
#include "blocks/interfaces/I_Pyx_BlockSection.h"
#include "blocks/interfaces/I_Pyx_BlockSectionBody.h"
#include "blocks/interfaces/I_Pyx_BlockSectionHeader.h"
#include "blocks/interfaces/I_Pyx_BlockSectionHeaderItem.h"
#include "blocks/interfaces/I_Pyx_BlocksStack.h"
#include "blocks/interfaces/I_Pyx_Instruction.h"
#include "blocks/model/Pyx_BlockUtils.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Outline.h"

namespace {

// Destroys the components of kind T in the whole subtree, on inactive objects too. T may be an
// interface unrelated to Component, so the cast crosses over to the component side, and a part
// that is not a component is left alone.
template <class T>
void DestroyAllIn(Corvel::SceneObject* root) {
  Corvel::World& world = root->GetWorld();
  for (T* part : root->GetComponentsInChildren<T>(Corvel::IncludeInactive::Yes)) {
    if (auto* component = dynamic_cast<Corvel::Component*>(part)) world.DestroyImmediate(component);
  }
}

// The same for one object only; its children keep their parts.
template <class T>
void DestroyOn(Corvel::SceneObject* object) {
  for (T* part : object->GetComponents<T>()) {
    if (auto* component = dynamic_cast<Corvel::Component*>(part)) object->GetWorld().DestroyImmediate(component);
  }
}

} // namespace

// Strips a copied block down to its picture. The order matters: loops that find objects by their
// spot component come before the pass that destroys the spots. A null transform is ignored.
void Pyx_BlockUtils::RemoveEngineComponents(Corvel::Transform* blockTransform) {
  if (!blockTransform) return;
  Corvel::SceneObject* root = blockTransform->Owner();
  DestroyAllIn<I_Pyx_BlockSectionHeaderItem>(root);
  DestroyAllIn<I_Pyx_BlockSection>(root);
  DestroyAllIn<I_Pyx_BlockSectionBody>(root);
  DestroyAllIn<I_Pyx_BlockSectionHeader>(root);
  for (auto* outer : root->GetComponentsInChildren<Pyx_SpotOuterArea>(Corvel::IncludeInactive::Yes)) {
    // The whole object goes, not just its spot, along with anything beneath it.
    root->GetWorld().DestroyImmediate(outer->Owner());
  }
  // A picture's inputs are never snap candidates: no highlight either.
  for (auto* input : root->GetComponentsInChildren<Pyx_SpotBlockInput>(Corvel::IncludeInactive::Yes)) {
    // This has to happen while the spot component still exists, because the loop finds the inputs
    // by it.
    if (auto* outline = input->Owner()->GetComponent<Corvel::Outline>()) outline->SetEnabled(false);
  }
  DestroyAllIn<I_Pyx_Spot>(root);
  // From here on only the root is searched, unlike the subtree passes above.
  DestroyOn<I_Pyx_Drag>(root);
  DestroyOn<I_Pyx_Instruction>(root);
  DestroyOn<I_Pyx_BlockLayout>(root);
  DestroyOn<I_Pyx_Block>(root);
  DestroyOn<I_Pyx_BlocksStack>(root);
}

// Adds each part only when it is absent, so a second call changes nothing.
void Pyx_BlockUtils::AddSelectionMenuComponents(Corvel::Transform* blockTransform) {
  if (!blockTransform) return;
  Corvel::SceneObject* root = blockTransform->Owner();
  if (!root->GetComponent<Pyx_UI_SelectionBlock>()) root->AddComponent<Pyx_UI_SelectionBlock>();
  if (!root->GetComponent<Pyx_DragSelectionBlock>()) root->AddComponent<Pyx_DragSelectionBlock>();
}
