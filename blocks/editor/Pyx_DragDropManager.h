#pragma once
// The scene's block editor at the pointer: it turns mouse button 0 (press,
// move, release), mouse button 1 and a long press into calls on the drag
// handler of the block under the pointer, keeps the list of drop spots and
// the drop preview the drags show their landing place with, and after every
// release raises OnPointerUpEnd so the program re-reads itself. While the
// program runs nothing is carried (Pyx_EditingRule).
//
// Frame, in order: press, secondary press, long press, drag, release, then
// the pointer position is remembered for the next frame's move test.
#include "blocks/editor/I_Pyx_Drag.h"
#include "blocks/editor/I_Pyx_DragDropManager.h"
#include "blocks/editor/I_Pyx_Spot.h"
#include "blocks/editor/Pyx_DropPreview.h"
#include "blocks/interfaces/Pyx_RefArray.h"
#include <cstddef>
#include <unordered_map>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace Corvel {
class SceneObject;
class Transform;
} // namespace Corvel
class Pyx_Pointer;
class Pyx_ProgrammingEnv;
class Pyx_Raycaster;
class Pyx_UI_ContextMenuManager;

class Pyx_DragDropManager : public Corvel::Behaviour, public I_Pyx_DragDropManager {
public:
  static constexpr float kSnapDistance = 40;
  static constexpr float kHoldSeconds = 0.6f;
  static constexpr float kMoveThreshold = 0.5f;

  static inline Corvel::Ref<Pyx_DragDropManager> instance;

  void AddToSpotsList(I_Pyx_Spot* spot) override;
  void RemoveFromSpotsList(I_Pyx_Spot* spot) override;
  // In the order the spots came; a spot taken off leaves an empty entry
  // until the gaps are swept, so readers skip empty ones.
  const Pyx_RefArray<I_Pyx_Spot>& SpotsList() const { return _spotsList; }

  void OnPointerDown();
  void OnRightPointerDownOrHold();
  void OnDrag();
  void OnPointerUp();
  Corvel::Vector2 PointerPosition() const;
  // Where the pointer went down for the current drag.
  Corvel::Vector2 PressPosition() const { return _pressPosition; }
  // Moves the pointer container to the pointer now, not at its next update.
  void MovePointerContainer();

  I_Pyx_Drag* CurrentDrag() const { return _currentDrag.Get(); }
  void SetCurrentDrag(I_Pyx_Drag* drag) { _currentDrag = drag; }
  I_Pyx_Spot* CurrentSpot() const { return _currentSpot.Get(); }
  void SetCurrentSpot(I_Pyx_Spot* spot) { _currentSpot = spot; }
  bool IsDragging() const { return isDragging; }
  Pyx_Raycaster* Raycaster() const { return _raycaster.Get(); }
  Pyx_ProgrammingEnv* ProgrammingEnv() const { return _programmingEnv.Get(); }
  Corvel::Transform* GhostBlockTransform() const;
  Corvel::SceneObject* DraggedObjects() const { return draggedObjectsTransform.Get(); }
  // Whether a context menu is open; drags do not start meanwhile.
  bool IsContextMenuOpen() const;

  // Where the current drag would land, shown on the canvas.
  I_Pyx_DropPreview& Preview() { return _preview; }

  // The pointer container that carries dragged blocks (scene-set).
  Corvel::Ref<Corvel::SceneObject> draggedObjectsTransform;
  // The ghost block (scene-set).
  Corvel::Ref<Corvel::SceneObject> _ghostBlock;

protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

private:
  void ProcessPress();
  void ProcessHold();
  void ProcessDrag();
  void PlayDropSound();
  void SweepSpotGaps();

  Corvel::Ref<Pyx_UI_ContextMenuManager> _contextMenuManager;
  Corvel::Ref<Pyx_Raycaster> _raycaster;
  Corvel::Ref<Pyx_Pointer> _pointer;
  Corvel::Ref<I_Pyx_Drag> _currentDrag;
  Corvel::Ref<I_Pyx_Spot> _currentSpot;
  Pyx_RefArray<I_Pyx_Spot> _spotsList;
  // Where each listed spot sits in _spotsList: a canvas of thousands of
  // blocks registers and drops its spots in one look-up each.
  std::unordered_map<const I_Pyx_Spot*, std::size_t> _spotIndex;
  std::size_t _spotGaps = 0;
  Corvel::Ref<Pyx_ProgrammingEnv> _programmingEnv;
  bool isDragging = false;
  float _holdCounter = 0;
  Corvel::Vector2 _lastPosition;
  Corvel::Vector2 _pressPosition;
  Pyx_DropPreview _preview{_ghostBlock, _programmingEnv};
};
