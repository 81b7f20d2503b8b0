#pragma once
// Answers the editor's questions with the UI ray casters of the canvases
// (all enabled ones of the world when none are set) and the drag-and-drop
// manager's list of spots. The spot searches are linear over the list, in
// registration order, so on equal distances the spot listed first wins.
#include <functional>
#include <vector>

#include "blocks/editor/I_Pyx_Raycaster.h"
#include "blocks/editor/I_Pyx_Spot.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RaycastResult.h"

namespace Corvel {
class GraphicRaycaster;
class SceneObject;
} // namespace Corvel
class Pyx_DragDropManager;

class Pyx_Raycaster : public Corvel::Behaviour, public I_Pyx_Raycaster {
public:
  I_Pyx_Drag* GetDragAtPosition(Corvel::Vector2 position) override;
  I_Pyx_Spot* GetSpotAtPosition(Corvel::Vector2 position) override { return GetSpotAtPosition(position, nullptr); }
  // The same, passing over the hits inside `ignored` (the dragged block,
  // whose own spots lie under its corner).
  I_Pyx_Spot* GetSpotAtPosition(Corvel::Vector2 position, const Corvel::SceneObject* ignored);
  I_Pyx_Spot* FindClosestSpotForBlock(I_Pyx_Drag* drag, float maxDistance) override;
  // The nearest spot of T's kind (the preview it takes) within
  // `maxDistance` that lies outside the dragged subtree (an operation never
  // fills its own inputs).
  template <class T>
  I_Pyx_Spot* FindClosestSpotOfType(I_Pyx_Drag* drag, float maxDistance) {
    return FindClosest(drag, maxDistance, [](I_Pyx_Spot* spot) { return spot->PreviewKind() == T::kPreviewKind; });
  }

  std::vector<Corvel::Ref<Corvel::GraphicRaycaster>> m_Raycasters;

protected:
  void Awake() override;

private:
  I_Pyx_Spot* FindClosest(I_Pyx_Drag* drag, float maxDistance, const std::function<bool(I_Pyx_Spot*)>& accepts);
  std::vector<Corvel::RaycastResult> RaycastAll(Corvel::Vector2 position);
  // Whether a spot may take the dragged block at all: active, outside the
  // dragged subtree and outside the ghost block.
  bool IsOpenTarget(I_Pyx_Spot* spot, I_Pyx_Drag* drag) const;

  Corvel::Ref<Pyx_DragDropManager> _dragDropManager;
};
