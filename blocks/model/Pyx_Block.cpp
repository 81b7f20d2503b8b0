/*
 * Ties a block to the components on its own object and to the editor's list of drop spots. Awake
 * gathers the references, Start registers the spots and begins listening for drops, and OnDestroy
 * takes the spots back. The parent section is empty until the first drop event or a direct call to
 * RefreshParentSection, as Start only subscribes.
 */
#include "blocks/model/Pyx_Block.h"

#include "blocks/editor/I_Pyx_Drag.h"
#include "blocks/interfaces/I_Pyx_BlockLayout.h"
#include "blocks/interfaces/I_Pyx_BlockSection.h"
#include "blocks/interfaces/I_Pyx_BlockSectionBody.h"
#include "blocks/interfaces/I_Pyx_BlockSectionHeader.h"
#include "blocks/interfaces/I_Pyx_BlockSectionHeaderInput.h"
#include "blocks/interfaces/I_Pyx_Instruction.h"
#include "blocks/model/Pyx_EventsManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Shadow.h"

// Looks the transform up on demand, so it can be asked for before Awake has run.
Corvel::Transform* Pyx_Block::Transform() {
  if (!_transform) _transform = GetTransform();
  return _transform.Get();
}

void Pyx_Block::Awake() {
  _transform = GetTransform();
  _layout = GetComponent<I_Pyx_BlockLayout>();
  _instruction = GetComponent<I_Pyx_Instruction>();
  _drag = GetComponent<I_Pyx_Drag>();
  _dragDropManager = I_Pyx_DragDropManager::Find(Owner()->GetWorld());
}

void Pyx_Block::Start() {
  RegisterSpots();
  Pyx_EventsManager::StartListening(PyxEtenvTypes::OnPointerUpEnd, {this, &Pyx_Block::RefreshParentSection});
}

void Pyx_Block::OnDisable() {
  Pyx_EventsManager::StopListening(PyxEtenvTypes::OnPointerUpEnd, {this, &Pyx_Block::RefreshParentSection});
}

void Pyx_Block::OnDestroy() { UnregisterSpots(); }

void Pyx_Block::RefreshParentSection() {
  // The search starts at the parent, so a section on this object is not taken for its own
  // container. A block with no section above it gets null.
  Corvel::SceneObject* parent = Owner()->Parent();
  _parentSection = parent ? parent->GetComponentInParent<I_Pyx_BlockSection>() : nullptr;
}

std::vector<I_Pyx_Spot*> Pyx_Block::OwnSpots() const {
  std::vector<I_Pyx_Spot*> spots;
  if (_layout) {
    for (const auto& sectionRef : _layout->SectionsArray()) {
      I_Pyx_BlockSection* section = sectionRef.Get();
      if (!section) continue;
      if (I_Pyx_BlockSectionBody* body = section->Body()) {
        if (I_Pyx_Spot* spot = body->Spot()) spots.push_back(spot);
      }
      if (I_Pyx_BlockSectionHeader* header = section->Header()) {
        for (const auto& input : header->InputsArray()) {
          if (input && input->Spot()) spots.push_back(input->Spot());
        }
      }
    }
  }
  if (Owner()->ChildCount() > 0) {
    // The outer-area spot is found by position: a child appended after it would hide it from this
    // lookup.
    Corvel::SceneObject* last = Owner()->GetChild(Owner()->ChildCount() - 1);
    if (auto* outer = last->GetComponent<I_Pyx_Spot>()) spots.push_back(outer);
  }
  return spots;
}

// Each call appends to _registeredSpots, so calling it twice without UnregisterSpots lists the
// same spots twice.
void Pyx_Block::RegisterSpots() {
  if (!_dragDropManager) return;
  for (I_Pyx_Spot* spot : OwnSpots()) {
    _dragDropManager->AddToSpotsList(spot);
    _registeredSpots.emplace_back(spot);
  }
}

// The spots registered at the start: by the time of destruction the inputs
// may have changed (an operation covers one), but the manager still lists
// the ones this block gave it.
void Pyx_Block::UnregisterSpots() {
  if (!_dragDropManager) return;
  // Spots gained since registration are covered by this pass, and the remembered ones by the next.
  // A spot in both is passed to the manager twice.
  for (I_Pyx_Spot* spot : OwnSpots()) _dragDropManager->RemoveFromSpotsList(spot);
  for (const auto& spot : _registeredSpots) {
    // The references are weak, so a spot destroyed before its block reads as empty and is skipped.
    if (spot) _dragDropManager->RemoveFromSpotsList(spot.Get());
  }
  _registeredSpots.clear();
}

void Pyx_Block::SetShadowActive(bool value) {
  // Operation blocks are left out, so their highlight state is not changed here whatever the
  // value.
  if (_type == BlockTypeEnum::operation || !_layout) return;
  for (const auto& sectionRef : _layout->SectionsArray()) {
    I_Pyx_BlockSection* section = sectionRef.Get();
    if (!section) continue;
    if (I_Pyx_BlockSectionHeader* header = section->Header()) {
      if (Corvel::Shadow* shadow = header->Shadow()) shadow->SetEnabled(value);
    }
    if (I_Pyx_BlockSectionBody* body = section->Body()) {
      if (Corvel::Shadow* shadow = body->Shadow()) shadow->SetEnabled(value);
    }
  }
}
