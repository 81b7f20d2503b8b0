/*
 * Names the menu after its block and carries out the two edits it offers. Open remembers the block
 * and builds a title from its first header row, falling back on the instruction's class name.
 * Duplicate and Delete act on the remembered block if editing is allowed, then close the menu
 * through its manager. Close drops the block, so an action has to finish with it before closing.
 */
#include "blocks/editor/Pyx_UI_BlockContextMenu.h"

#include "blocks/editor/Pyx_DragDropManager.h"
#include "blocks/editor/Pyx_EditingRule.h"
#include "blocks/interfaces/I_Pyx_Block.h"
#include "blocks/interfaces/I_Pyx_BlockSection.h"
#include "blocks/interfaces/I_Pyx_BlockSectionHeader.h"
#include "blocks/interfaces/I_Pyx_Instruction.h"
#include "blocks/interfaces/I_Pyx_ProgrammingEnv.h"
#include "blocks/model/Pyx_BlockSectionHeader_Operation.h"
#include "blocks/model/Pyx_BlockUtils.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

constexpr const char* kBlank = "…";

// The operation test comes first, so an operation that is also an input still gives the mark and
// not its value. An item that is neither gives the first text found in its object, or an empty
// string, which LabelOf skips.
std::string ItemText(I_Pyx_BlockSectionHeaderItem& item) {
  if (dynamic_cast<Pyx_BlockSectionHeader_Operation*>(&item)) return kBlank;
  if (auto* input = dynamic_cast<I_Pyx_BlockSectionHeaderInput*>(&item)) {
    const std::string value = input->StringValue();
    return value.empty() ? kBlank : value;
  }
  Corvel::Transform* transform = item.Transform();
  auto* text = transform ? transform->Owner()->GetComponentInChildren<Corvel::Text>() : nullptr;
  return text ? text->GetText() : std::string();
}

} // namespace

std::string Pyx_UI_BlockContextMenu::LabelOf(I_Pyx_Block& block) {
  Corvel::Transform* transform = block.Transform();
  // The first section is expected as child 0 of the block; without it, or without a header on it,
  // the label is empty and Open uses the class name.
  Corvel::SceneObject* first = transform && transform->Owner()->ChildCount() > 0 ? transform->Owner()->GetChild(0) : nullptr;
  auto* section = first ? first->GetComponent<I_Pyx_BlockSection>() : nullptr;
  I_Pyx_BlockSectionHeader* header = section ? section->Header() : nullptr;
  if (!header) return {};
  std::string label;
  for (const auto& item : header->ItemsArray()) {
    if (!item) continue;
    const std::string text = ItemText(*item);
    if (text.empty()) continue;
    if (!label.empty()) label += ' ';
    label += text;
  }
  return label;
}

// Skips past at most two underscores and stops before the next: "Pyx_Op_Add_Two" gives "Add", and
// "Pyx_Add", which has just one underscore, also gives "Add". A name with no underscore comes back
// whole.
std::string Pyx_UI_BlockContextMenu::TitleOf(const std::string& className) {
  std::size_t start = 0;
  for (int part = 0; part < 2; ++part) {
    std::size_t underscore = className.find('_', start);
    if (underscore == std::string::npos) break;
    start = underscore + 1;
  }
  std::size_t end = className.find('_', start);
  return className.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

void Pyx_UI_BlockContextMenu::Open(Corvel::SceneObject* target, const std::vector<std::string>& options) {
  _dragDropManager = Pyx_DragDropManager::instance.Get();
  _targetBlock = target ? target->GetComponent<I_Pyx_Block>() : nullptr;
  Pyx_UI_ContextMenu::Open(target, options);
  std::string title = _targetBlock ? LabelOf(*_targetBlock) : std::string();
  if (title.empty()) {
    I_Pyx_Instruction* instruction = _targetBlock ? _targetBlock->Instruction() : nullptr;
    // The cast of a null instruction gives null, so a missing block, a missing instruction and one
    // that is not a component all end in an empty title.
    auto* component = dynamic_cast<Corvel::Component*>(instruction);
    title = component ? TitleOf(component->TypeName()) : std::string();
  }
  SetTitle(title);
}

void Pyx_UI_BlockContextMenu::Close() {
  _targetBlock.Reset();
  Pyx_UI_ContextMenu::Close();
}

// The copy goes right beside its original, top edges level, where the
// pupil sees it as a second block and not as a shadow of the first; when
// that is past the canvas's visible right edge, below the original.
void Pyx_UI_BlockContextMenu::PlaceBeside(Corvel::SceneObject& copy, I_Pyx_Block& original) {
  auto* from = dynamic_cast<Corvel::RectTransform*>(original.Transform());
  auto* made = dynamic_cast<Corvel::RectTransform*>(copy.GetTransform());
  if (!from || !made || from->Size().x <= 0) return;
  const Corvel::Rect block = from->WorldRect();
  // Turns the gap from canvas units into world units by the block's own scale: a block of size 200
  // that is 100 wide in the world gives 20 * 100 / 200 = 10. The width test above keeps this from
  // dividing by zero.
  const float gap = kDuplicateGap * block.width / from->Size().x;
  Corvel::Vector3 at = from->Position() + Corvel::Vector3{block.width + gap, 0, 0};
  auto* env = copy.GetComponentInParent<I_Pyx_ProgrammingEnv>();
  Corvel::Transform* envTransform = env ? env->Transform() : nullptr;
  Corvel::SceneObject* viewport = envTransform ? envTransform->Owner()->Parent() : nullptr;
  auto* view = viewport ? dynamic_cast<Corvel::RectTransform*>(viewport->GetTransform()) : nullptr;
  // The copy is as big as its original; its own layout runs at the next frame.
  if (view && at.x + block.width > view->WorldRect().x + view->WorldRect().width) {
    at = from->Position() - Corvel::Vector3{0, block.height + gap, 0};
  }
  made->SetPosition(at);
}

// While the program runs the menu only closes: its block stays as it is.
void Pyx_UI_BlockContextMenu::Duplicate() {
  if (_targetBlock && Pyx_EditingRule::MayEditProgram()) {
    if (Corvel::SceneObject* copy = Pyx_BlockUtils::DuplicateBlock(_targetBlock.Get())) PlaceBeside(*copy, *_targetBlock);
  }
  CloseThroughManager();
}

void Pyx_UI_BlockContextMenu::Delete() {
  // The removal comes before closing because Close resets _targetBlock.
  if (_targetBlock && Pyx_EditingRule::MayEditProgram()) Pyx_BlockUtils::RemoveBlock(_targetBlock.Get());
  CloseThroughManager();
}
