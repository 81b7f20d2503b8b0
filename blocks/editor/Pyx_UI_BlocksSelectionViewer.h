#pragma once
// The palette: pages of block pictures (Pyx_UI_SelectionPanel), switched
// by tabs, each picture a palette entry that a drag turns into a new block.
// Adding a block to a page copies it, strips the copy down to its picture
// and makes it an entry.
#include <string>

#include "blocks/interfaces/Pyx_RefArray.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Corvel {
class SceneObject;
}
class Pyx_UI_SelectionPanel;

class Pyx_UI_BlocksSelectionViewer : public Corvel::Behaviour {
public:
  static inline Corvel::Ref<Pyx_UI_BlocksSelectionViewer> instance;

  // Every page, collected on first use when asked before the first frame.
  const Pyx_RefArray<Pyx_UI_SelectionPanel>& SelectionPanelsList();
  // Shows page `panelIndex` alone, opened at its top.
  void ShowPanel(int panelIndex);
  // The palette's scroll view back to its first entry, holding still.
  void ScrollToTop();
  // The tab of the page that shows at full strength, the others faded.
  void MarkOpenTab();
  // Faded, yet its label still stands out from it enough to read.
  static constexpr float kClosedTabAlpha = 0.8f;
  // A copy of `block` as an entry of page `panelIndex`; null for a page
  // that does not exist.
  Corvel::SceneObject* AddBlockToPanel(Corvel::SceneObject* block, int panelIndex);
  // An entry made from the block template at `templatePath`, laid out the
  // way the block would be, whose drag creates that block.
  Corvel::SceneObject* AddTemplateToPanel(const std::string& templatePath, int panelIndex);

  // Authoring aid: set addBlock and the block is added at the next frame.
  Corvel::Ref<Corvel::SceneObject> blockToAddTransform;
  int panelIndex = 0;
  bool addBlock = false;

protected:
  void Awake() override { instance = this; }
  void OnDestroy() override;
  void Start() override;
  void Update() override;

private:
  void CollectPanels();

  Pyx_RefArray<Pyx_UI_SelectionPanel> _selectionPanelsList;
};
