/*
 * Swaps the palette's contents for a new level in a fixed order. Fill empties the pages, adds the
 * blocks, switches the variable controls, lets ArrangeTabs choose and space the tabs, then opens a
 * page and lays it out. The later steps depend on the earlier ones: tabs are judged by the entries
 * found on their pages, and layout runs on what has been opened. The pages and tabs themselves are
 * reused, not created here.
 */
#include "game/scene/ZvLevelPalette.h"

#include <string>

#include "blocks/editor/Pyx_UI_BlocksSelectionViewer.h"
#include "blocks/editor/Pyx_UI_NewVariablePanel.h"
#include "blocks/editor/Pyx_UI_SelectionButton.h"
#include "blocks/editor/Pyx_UI_SelectionPanel.h"
#include "blocks/editor/Pyx_UI_VariableViewer.h"
#include "blocks/interfaces/I_Pyx_Block.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "game/scene/ZvPaletteCategories.h"

namespace Halvorn::Zarvo {

namespace {

// The new-variable panel and the rows of the variables made stay on their
// page from level to level; only the blocks are its entries.
bool IsBlockEntry(const Corvel::SceneObject& child) {
  return !child.GetComponent<Pyx_UI_NewVariablePanel>() && !child.GetComponent<Pyx_UI_VariableViewer>();
}

void ClearEntries(Corvel::SceneObject& page) {
  // Collected first, because destroying a child while walking the list would change the list.
  std::vector<Corvel::SceneObject*> doomed;
  for (const auto& child : page.Children()) {
    if (!child->IsTornDown() && IsBlockEntry(*child)) doomed.push_back(child.get());
  }
  // At once: the new entries are laid out in this frame.
  for (Corvel::SceneObject* child : doomed) child->GetWorld().DestroyImmediate(child);
}

bool HasBlockEntries(const Corvel::SceneObject& page) {
  for (const auto& child : page.Children()) {
    if (!child->IsDestroyRequested() && IsBlockEntry(*child)) return true;
  }
  return false;
}

int PageOf(const Corvel::SceneObject& block, std::size_t pageCount) {
  // On a palette with one page, a category index above 0 would have no page to land on.
  if (pageCount < static_cast<std::size_t>(ZvPaletteCategories::kCount)) return 0;
  const auto* model = block.GetComponent<I_Pyx_Block>();
  // A block object without a block model is sorted by its name as a simple block.
  return static_cast<int>(ZvPaletteCategories::Of(block.Name(), model ? model->Type() : BlockTypeEnum::simple));
}

bool OffersVariables(const Corvel::SceneObject& block) {
  // Passing kCount instead of the real page count avoids the fallback to page 0, so variable
  // blocks are recognised on a one-page palette too.
  return PageOf(block, ZvPaletteCategories::kCount) == static_cast<int>(ePaletteCategory::Variables);
}

// The tabs whose pages have something to offer, evenly across the
// palette's width in their authored order; the index of the first page
// shown, or -1 when none.
int ArrangeTabs(Pyx_UI_BlocksSelectionViewer& palette, bool variables) {
  int first = -1;
  std::vector<Pyx_UI_SelectionButton*> shown;
  const auto& pages = palette.SelectionPanelsList();
  for (auto* tab : palette.Owner()->GetComponentsInChildren<Pyx_UI_SelectionButton>(Corvel::IncludeInactive::Yes)) {
    Pyx_UI_SelectionPanel* page = tab->selectionPanel.Get();
    // A page holding just the new-variable panel still earns its tab when the level offers
    // variables.
    const bool offered = page && (HasBlockEntries(*page->Owner()) ||
                                  (variables && page->Owner()->GetComponentInChildren<Pyx_UI_NewVariablePanel>(
                                                    Corvel::IncludeInactive::Yes)));
    tab->Owner()->SetActive(offered);
    if (!offered) continue;
    shown.push_back(tab);
    // The index is the page's place in the palette's list, which need not match the tab's place
    // among the tabs; the search ends once an index has been found.
    for (std::size_t i = 0; first < 0 && i < pages.size(); ++i) {
      if (pages[i].Get() == page) first = static_cast<int>(i);
    }
  }
  auto* bar = dynamic_cast<Corvel::RectTransform*>(palette.Owner()->GetTransform());
  if (!bar || shown.empty()) return first;
  // Four tabs on a bar 600 wide get 150 each: they start at 0, 150, 300 and 450 and are 146 wide,
  // leaving a gap of 4.
  const float width = bar->Size().x / static_cast<float>(shown.size());
  for (std::size_t i = 0; i < shown.size(); ++i) {
    auto* rect = dynamic_cast<Corvel::RectTransform*>(shown[i]->Owner()->GetTransform());
    if (!rect) continue;
    rect->SetAnchoredPosition({width * static_cast<float>(i), rect->AnchoredPosition().y});
    rect->SetSizeDelta({width - 4, rect->SizeDelta().y});
  }
  return first;
}

} // namespace

bool ZvLevelPalette::Fill(Pyx_UI_BlocksSelectionViewer& palette, const std::vector<Corvel::SceneObject*>& blocks) {
  const auto& pages = palette.SelectionPanelsList();
  if (pages.empty()) return false;
  for (const auto& page : pages) {
    if (page) ClearEntries(*page->Owner());
  }
  bool variables = false;
  for (Corvel::SceneObject* block : blocks) {
    variables = variables || OffersVariables(*block);
    const int index = PageOf(*block, pages.size());
    const std::string path = "Blocks/" + block->Name();
    // A block with a resource of its own name is added by path; the others are added from the
    // set's object.
    if (Corvel::Resources::Exists(path)) palette.AddTemplateToPanel(path, index);
    else palette.AddBlockToPanel(block, index);
  }
  // A pupil makes variables only where the level offers their blocks.
  for (const auto& page : pages) {
    if (!page) continue;
    for (const auto& child : page->Owner()->Children()) {
      if (!IsBlockEntry(*child)) child->SetActive(variables);
    }
  }
  const int first = ArrangeTabs(palette, variables);
  // When no tab has anything to offer, page 0 is opened all the same.
  palette.ShowPanel(first < 0 ? 0 : first);
  for (const auto& page : pages) {
    // Comes after ShowPanel, since pages that are not active are passed over.
    if (page && page->Owner()->ActiveInHierarchy()) page->UpdateLayout();
  }
  return variables;
}

} // namespace Halvorn::Zarvo
