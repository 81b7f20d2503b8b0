/*
 * Builds the ghost as a root holding one section with one header, and looks up its block
 * interfaces when it wakes. Create gives the three nested rectangles the same size and leaves the
 * root inactive, so the caller decides when the ghost shows.
 */
#include "blocks/editor/Pyx_GhostBlock.h"

#include "blocks/editor/I_Pyx_Drag.h"
#include "blocks/interfaces/I_Pyx_BlockLayout.h"
#include "blocks/interfaces/I_Pyx_BlockSection.h"
#include "blocks/model/Pyx_BlockSection.h"
#include "blocks/model/Pyx_BlockSectionHeader.h"
#include "blocks/model/Pyx_BlockVerticalLayout.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectBuild.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"

void Pyx_GhostBlock::Awake() {
  _layout = GetComponent<I_Pyx_BlockLayout>();
  _blocksStack = GetComponent<I_Pyx_BlocksStack>();
  _drag = GetComponent<I_Pyx_Drag>();
  Corvel::SceneObject* parent = Owner()->Parent();
  // The search starts at the parent, so it finds a section that encloses the ghost, and gives null
  // without a parent. It runs only here: moving the ghost later does not update ParentSection.
  _parentSection = parent ? parent->GetComponentInParent<I_Pyx_BlockSection>() : nullptr;
}

// Built inactive, so every part exists before any of them wakes up.
Corvel::SceneObject* Pyx_GhostBlock::Create(Corvel::SceneObject* parent) {
  const float width = Pyx_BlockSectionHeader::kMinWidth;
  const float height = 70;
  Corvel::RectTransform* root = Corvel::TopLeft("GhostBlock", parent, 0, 0, width, height);
  Corvel::SceneObject* ghost = root->Owner();
  ghost->SetActive(false);
  Corvel::SceneObject* section = Corvel::TopLeft("Section0", ghost, 0, 0, width, height)->Owner();
  Corvel::SceneObject* header = Corvel::TopLeft("Header", section, 0, 0, width, height)->Owner();
  // Pointer rays pass through the ghost's picture and reach what lies behind it.
  header->AddComponent<Corvel::Image>()->SetRaycastTarget(false);
  header->AddComponent<Pyx_BlockSectionHeader>()->minHeight = height;
  section->AddComponent<Corvel::VerticalLayoutGroup>();
  section->AddComponent<Pyx_BlockSection>();
  ghost->AddComponent<Corvel::VerticalLayoutGroup>();
  ghost->AddComponent<Pyx_BlockVerticalLayout>()->blockColor = kColor;
  ghost->AddComponent<Pyx_GhostBlock>();
  return ghost;
}
