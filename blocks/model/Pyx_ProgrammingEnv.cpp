/*
 * Tracks the top-level blocks of a canvas and the target they drive, and caps the numbers typed
 * into inputs. The block list is a snapshot: it changes only when UpdateBlocksList runs, here on
 * Awake and after a clear. The target is looked up on Awake and again on each enable.
 */
#include "blocks/model/Pyx_ProgrammingEnv.h"

#include "blocks/editor/Pyx_UI_ContextMenuManager.h"
#include "blocks/interfaces/I_Pyx_Block.h"
#include "blocks/interfaces/I_Pyx_TargetObject.h"
#include "blocks/model/Pyx_InputValues.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"

void Pyx_ProgrammingEnv::Awake() {
  _transform = GetTransform();
  _rectTransform = dynamic_cast<Corvel::RectTransform*>(GetTransform());
  ResolveTargetObject();
  UpdateBlocksList();
}

void Pyx_ProgrammingEnv::OnEnable() { ResolveTargetObject(); }

void Pyx_ProgrammingEnv::ResolveTargetObject() {
  // With no actor set, the target found earlier is kept.
  if (targetActor) _targetObject = targetActor->GetComponent<I_Pyx_TargetObject>();
}

void Pyx_ProgrammingEnv::UpdateBlocksList() {
  _blocksList.clear();
  for (const auto& child : Owner()->Children()) {
    if (child->IsTornDown() || child->IsDestroyRequested() || !child->ActiveSelf()) continue;
    if (auto* block = child->GetComponent<I_Pyx_Block>()) _blocksList.emplace_back(block);
  }
}

void Pyx_ProgrammingEnv::ClearBlocks() {
  // The blocks are gathered first, so that destroying them cannot disturb the walk over the
  // children.
  std::vector<Corvel::SceneObject*> doomed;
  for (const auto& child : Owner()->Children()) {
    if (child->IsTornDown() || !child->ActiveSelf()) continue;
    if (child->GetComponent<I_Pyx_Block>()) doomed.push_back(child.get());
  }
  for (Corvel::SceneObject* object : doomed) Owner()->GetWorld().Destroy(object);
  // Blocks marked for destruction are skipped by the refresh, so they leave the list now, before
  // they are actually gone.
  UpdateBlocksList();
}

void Pyx_ProgrammingEnv::OpenContextMenu() {
  if (Pyx_UI_ContextMenuManager* menus = Pyx_UI_ContextMenuManager::instance.Get()) {
    menus->OpenContextMenu(Pyx_UI_ContextMenuManager::kEnvironmentMenu, Owner());
  }
}

std::string Pyx_ProgrammingEnv::WithinLargestNumber(const std::string& typed) const {
  if (!largestInputNumber) return typed;
  Pyx_InputValues values = Pyx_InputValues::FromText(typed);
  // Text is no number to cap (a variable's name, a word to join).
  if (values.isText || values.floatValue <= static_cast<float>(*largestInputNumber)) return typed;
  // With a cap of 100, "250" becomes "100", while "99.5" and "-300" stay as typed, since there is
  // no lower bound.
  return std::to_string(*largestInputNumber);
}

void Pyx_ProgrammingEnv::BringWithinLargestNumber(Corvel::SceneObject& root) const {
  if (!largestInputNumber) return;
  for (auto* field : root.GetComponentsInChildren<Corvel::InputField>(Corvel::IncludeInactive::Yes)) {
    std::string kept = WithinLargestNumber(field->GetText());
    // Fields already within the cap are not written to.
    if (kept != field->GetText()) field->SetText(std::move(kept));
  }
}
