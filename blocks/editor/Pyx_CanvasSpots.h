#pragma once
// The spots of the coding canvas itself: the programming environment and
// the canvas viewport. They are listed with the drag-and-drop manager like
// every spot, but the snap searches never choose them; they are what a drop
// with no snap target finds under the block, so the block stays on the
// canvas. A pointer release over them while a block is carried moves the
// block onto the environment (the viewport hands it to its first child).
#include <string>

#include "blocks/editor/I_Pyx_DragDropManager.h"
#include "blocks/editor/I_Pyx_Spot.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

class Pyx_CanvasSpot : public Corvel::Behaviour, public I_Pyx_Spot, public Corvel::IPointerUpHandler {
public:
  Corvel::Transform* Transform() override { return GetTransform(); }
  Corvel::Vector2 DropPosition() const override { return {0, 0}; }
  I_Pyx_Block* Block() override { return nullptr; }
  static constexpr Pyx_DropPreviewKind kPreviewKind = Pyx_DropPreviewKind::None;
  Pyx_DropPreviewKind PreviewKind() const override { return kPreviewKind; }
  const std::string& Type() const { return _type; }

  void OnPointerUp(Corvel::PointerEventData& eventData) override;

protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // Where a carried block goes on release.
  virtual Corvel::SceneObject* Landing() const = 0;

private:
  Corvel::Ref<I_Pyx_DragDropManager> _dragDropManager;
  std::string _type = "programmingEnv";
};

// A secondary click on the empty canvas opens the environment's menu.
class Pyx_SpotProgrammingEnv : public Pyx_CanvasSpot, public Corvel::IPointerClickHandler {
public:
  void OnPointerClick(Corvel::PointerEventData& eventData) override;

protected:
  Corvel::SceneObject* Landing() const override;
};

class Pyx_SpotProgEnvViewport : public Pyx_CanvasSpot {
protected:
  Corvel::SceneObject* Landing() const override;
};
