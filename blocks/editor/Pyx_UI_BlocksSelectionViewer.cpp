/*
 * Turns blocks into palette entries on the pages found below this object. AddBlockToPanel does the
 * work: it copies a block into a page, resets the copy's pose, changes its components to those of
 * an entry and returns it. AddTemplateToPanel builds a temporary block for that method and
 * destroys it afterwards, while Update passes on the block set for authoring.
 */
#include "blocks/editor/Pyx_UI_BlocksSelectionViewer.h"

#include "blocks/editor/Pyx_UI_SelectionBlock.h"
#include "blocks/editor/Pyx_UI_SelectionPanel.h"
#include "blocks/interfaces/I_Pyx_BlockLayout.h"
#include "blocks/model/Pyx_BlockUtils.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"

void Pyx_UI_BlocksSelectionViewer::OnDestroy() {
  if (instance.Get() == this) instance.Reset();
}

void Pyx_UI_BlocksSelectionViewer::CollectPanels() {
  _selectionPanelsList.clear();
  // Inactive pages are included; without them the later pages would shift to lower indexes.
  for (auto* panel : Owner()->GetComponentsInChildren<Pyx_UI_SelectionPanel>(Corvel::IncludeInactive::Yes)) {
    _selectionPanelsList.emplace_back(panel);
  }
}

void Pyx_UI_BlocksSelectionViewer::Start() { CollectPanels(); }

void Pyx_UI_BlocksSelectionViewer::Update() {
  if (!addBlock) return;
  AddBlockToPanel(blockToAddTransform.Get(), panelIndex);
  // Cleared even when nothing was added, so a bad index is tried once and not every frame.
  addBlock = false;
}

Corvel::SceneObject* Pyx_UI_BlocksSelectionViewer::AddBlockToPanel(Corvel::SceneObject* block, int index) {
  // A call before Start finds the list empty, so the pages are collected here as well.
  if (_selectionPanelsList.empty()) CollectPanels();
  if (!block || index < 0 || index >= static_cast<int>(_selectionPanelsList.size()) ||
      !_selectionPanelsList[static_cast<std::size_t>(index)]) {
    return nullptr;
  }
  Corvel::SceneObject* panel = _selectionPanelsList[static_cast<std::size_t>(index)]->Owner();
  Corvel::SceneObject* entry = Corvel::Template::FromObject(*block).Instantiate(panel);
  entry->GetTransform()->SetLocalPosition({0, 0, 0});
  entry->GetTransform()->SetLocalRotation(Corvel::Quaternion::Identity());
  entry->SetName(block->Name());
  Pyx_BlockUtils::RemoveEngineComponents(entry->GetTransform());
  Pyx_BlockUtils::AddSelectionMenuComponents(entry->GetTransform());
  Corvel::Log::Info("+ Block added to selection menu");
  return entry;
}

// The block is built and laid out once, out of sight, so the picture has
// the sizes its items give it; then it becomes the entry and goes.
Corvel::SceneObject* Pyx_UI_BlocksSelectionViewer::AddTemplateToPanel(const std::string& templatePath, int index) {
  Corvel::SceneObject* block = Corvel::Resources::InstantiateTemplate(templatePath, Owner());
  if (!block) return nullptr;
  if (auto* layout = block->GetComponent<I_Pyx_BlockLayout>()) {
    // Items first, then the sections that depend on them, then the block.
    for (int pass = 0; pass < 3; ++pass) layout->UpdateLayout();
  }
  Corvel::SceneObject* entry = AddBlockToPanel(block, index);
  if (entry) {
    // Pyx_UI_SelectionBlock::Start reads this path and does nothing when it is empty, so it has to
    // be set before that runs.
    if (auto* selection = entry->GetComponent<Pyx_UI_SelectionBlock>()) selection->blockTemplate = templatePath;
  }
  // The entry is a separate copy, so the source goes whether or not an entry was made.
  block->GetWorld().DestroyImmediate(block);
  return entry;
}
