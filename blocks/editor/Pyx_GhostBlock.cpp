#include "blocks/editor/Pyx_GhostBlock.h"

#include "blocks/editor/I_Pyx_Drag.h"
#include "blocks/interfaces/I_Pyx_BlockLayout.h"
#include "blocks/interfaces/I_Pyx_BlockSection.h"
#include "blocks/model/Pyx_BlockSection.h"
#include "blocks/model/Pyx_BlockSectionHeader.h"
#include "blocks/model/Pyx_BlockVerticalLayout.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"

void Pyx_GhostBlock::Awake() {
  _layout = GetComponent<I_Pyx_BlockLayout>();
  _blocksStack = GetComponent<I_Pyx_BlocksStack>();
  _drag = GetComponent<I_Pyx_Drag>();
  Corvel::SceneObject* parent = Owner()->Parent();
  _parentSection = parent ? parent->GetComponentInParent<I_Pyx_BlockSection>() : nullptr;
}

namespace {

Corvel::RectTransform* TopLeftRect(const std::string& name, Corvel::SceneObject* parent, Corvel::Vector2 size) {
  Corvel::RectTransform* rect = Corvel::RectTransform::Create(name, parent);
  rect->SetAnchors({0, 1}, {0, 1});
  rect->SetPivot({0, 1});
  rect->SetSizeDelta(size);
  return rect;
}

} // namespace

// Built inactive, so every part exists before any of them wakes up.
Corvel::SceneObject* Pyx_GhostBlock::Create(Corvel::SceneObject* parent) {
  const float height = 70;
  Corvel::RectTransform* root = TopLeftRect("GhostBlock", parent, {Pyx_BlockSectionHeader::kMinWidth, height});
  Corvel::SceneObject* ghost = root->Owner();
  ghost->SetActive(false);
  Corvel::SceneObject* section = TopLeftRect("Section0", ghost, {Pyx_BlockSectionHeader::kMinWidth, height})->Owner();
  Corvel::SceneObject* header = TopLeftRect("Header", section, {Pyx_BlockSectionHeader::kMinWidth, height})->Owner();
  header->AddComponent<Corvel::Image>()->SetRaycastTarget(false);
  header->AddComponent<Pyx_BlockSectionHeader>()->minHeight = height;
  section->AddComponent<Corvel::VerticalLayoutGroup>();
  section->AddComponent<Pyx_BlockSection>();
  ghost->AddComponent<Corvel::VerticalLayoutGroup>();
  ghost->AddComponent<Pyx_BlockVerticalLayout>()->blockColor = kColor;
  ghost->AddComponent<Pyx_GhostBlock>();
  return ghost;
}
