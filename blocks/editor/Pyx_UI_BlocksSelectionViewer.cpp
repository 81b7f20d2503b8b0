/*
 * Keeps the list of palette pages, shows one at a time and turns blocks into palette entries. A
 * page's index in that list is its number both for ShowPanel and for the two Add methods. The list
 * is filled in Start, or earlier if it is asked for sooner, and tabs are faded according to which
 * page objects are active. AddTemplateToPanel builds a temporary block and passes it through
 * AddBlockToPanel, which does the copying.
 */
#include "blocks/editor/Pyx_UI_BlocksSelectionViewer.h"

#include "blocks/editor/Pyx_UI_SelectionBlock.h"
#include "blocks/editor/Pyx_UI_SelectionButton.h"
#include "blocks/editor/Pyx_UI_SelectionPanel.h"
#include "blocks/interfaces/I_Pyx_BlockLayout.h"
#include "blocks/model/Pyx_BlockUtils.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

void Pyx_UI_BlocksSelectionViewer::OnDestroy() {
  // Awake lets the newest viewer take over `instance`, so an older one that is destroyed later
  // must not clear it.
  if (instance.Get() == this) instance.Reset();
}

void Pyx_UI_BlocksSelectionViewer::CollectPanels() {
  _selectionPanelsList.clear();
  // Inactive pages are included because ShowPanel hides pages by deactivating them; leaving them
  // out would shift the page numbers.
  for (auto* panel : Owner()->GetComponentsInChildren<Pyx_UI_SelectionPanel>(Corvel::IncludeInactive::Yes)) {
    _selectionPanelsList.emplace_back(panel);
  }
}

void Pyx_UI_BlocksSelectionViewer::Start() {
  CollectPanels();
  MarkOpenTab();
}

const Pyx_RefArray<Pyx_UI_SelectionPanel>& Pyx_UI_BlocksSelectionViewer::SelectionPanelsList() {
  if (_selectionPanelsList.empty()) CollectPanels();
  return _selectionPanelsList;
}

void Pyx_UI_BlocksSelectionViewer::ShowPanel(int panelIndex) {
  const auto& panels = SelectionPanelsList();
  for (std::size_t i = 0; i < panels.size(); ++i) {
    // An index outside the list matches no page and so hides them all.
    if (panels[i]) panels[i]->Owner()->SetActive(static_cast<int>(i) == panelIndex);
  }
  ScrollToTop();
  MarkOpenTab();
}

void Pyx_UI_BlocksSelectionViewer::MarkOpenTab() {
  for (auto* tab : Owner()->GetComponentsInChildren<Pyx_UI_SelectionButton>(Corvel::IncludeInactive::Yes)) {
    auto* group = tab->GetComponent<Corvel::CanvasGroup>();
    if (!group) group = tab->Owner()->AddComponent<Corvel::CanvasGroup>();
    // A tab with no page of its own counts as open and keeps full strength.
    const bool open = !tab->selectionPanel || tab->selectionPanel->Owner()->ActiveSelf();
    group->SetAlpha(open ? 1.0f : kClosedTabAlpha);
  }
}

void Pyx_UI_BlocksSelectionViewer::ScrollToTop() {
  auto* scroll = Owner()->GetComponentInChildren<Corvel::ScrollView>(Corvel::IncludeInactive::Yes);
  if (!scroll || !scroll->Content()) return;
  // Movement is stopped first, so that scrolling left over from the previous page does not carry
  // the new one away from its top.
  scroll->StopMovement();
  Corvel::RectTransform* content = scroll->Content();
  content->SetAnchoredPosition({content->AnchoredPosition().x, 0});
}

void Pyx_UI_BlocksSelectionViewer::Update() {
  if (!addBlock) return;
  AddBlockToPanel(blockToAddTransform.Get(), panelIndex);
  // The request is cleared even when nothing could be added, so a bad index or an unset block is
  // not tried again each frame.
  addBlock = false;
}

Corvel::SceneObject* Pyx_UI_BlocksSelectionViewer::AddBlockToPanel(Corvel::SceneObject* block, int index) {
  if (_selectionPanelsList.empty()) CollectPanels();
  if (!block || index < 0 || index >= static_cast<int>(_selectionPanelsList.size()) ||
      !_selectionPanelsList[static_cast<std::size_t>(index)]) {
    return nullptr;
  }
  Corvel::SceneObject* panel = _selectionPanelsList[static_cast<std::size_t>(index)]->Owner();
  // The entry is a separate copy and the given block stays with the caller, which lets
  // AddTemplateToPanel destroy its block afterwards.
  Corvel::SceneObject* entry = Corvel::Template::FromObject(*block).Instantiate(panel);
  entry->GetTransform()->SetLocalPosition({0, 0, 0});
  entry->GetTransform()->SetLocalRotation(Corvel::Quaternion::Identity());
  entry->SetName(block->Name());
  // Stripping comes before the palette components are added, so the removal cannot touch them.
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
    // The path is stored on the entry because the block it was made from is destroyed below and
    // cannot serve as a source later.
    if (auto* selection = entry->GetComponent<Pyx_UI_SelectionBlock>()) selection->blockTemplate = templatePath;
  }
  // This also runs when the page did not exist and entry is null, so a failed call leaves no stray
  // block under the viewer.
  block->GetWorld().DestroyImmediate(block);
  return entry;
}
