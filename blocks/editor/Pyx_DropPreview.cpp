#include "blocks/editor/Pyx_DropPreview.h"

#include "blocks/interfaces/I_Pyx_Block.h"
#include "blocks/interfaces/I_Pyx_BlockSection.h"
#include "blocks/model/Pyx_ProgrammingEnv.h"
#include "engine/core/SceneObject.h"

bool Pyx_DropPreview::Show(I_Pyx_Spot* spot) {
  Corvel::Transform* at = spot ? spot->Transform() : nullptr;
  I_Pyx_Block* block = at ? spot->Block() : nullptr;
  switch (at ? spot->PreviewKind() : Pyx_DropPreviewKind::None) {
  case Pyx_DropPreviewKind::GhostFirstInBody:
    Highlight(nullptr);
    ShowGhostAt(at->Owner(), 0);
    MarkTarget(block);
    return true;
  case Pyx_DropPreviewKind::GhostAfterBlock:
    if (!block || !block->Transform()) break;
    Highlight(nullptr);
    ShowGhostAfter(block->Transform()->Owner());
    MarkTarget(block);
    return true;
  case Pyx_DropPreviewKind::InputOutline:
    MarkTarget(nullptr);
    Highlight(spot);
    return true;
  case Pyx_DropPreviewKind::None:
    break;
  }
  Clear();
  return false;
}

void Pyx_DropPreview::Clear() {
  Highlight(nullptr);
  MarkTarget(nullptr);
  HideGhost();
}

void Pyx_DropPreview::Leave() {
  Highlight(nullptr);
  MarkTarget(nullptr);
  Corvel::SceneObject* ghost = _ghost.Get();
  if (!ghost) return;
  ghost->SetParent(nullptr);
  ghost->SetActive(false);
}

// One spot is outlined at a time: the one before goes dark first.
void Pyx_DropPreview::Highlight(I_Pyx_Spot* spot) {
  if (_highlighted.Get() != spot) {
    if (_highlighted) _highlighted->SetHighlighted(false);
    _highlighted = spot;
  }
  if (spot) spot->SetHighlighted(true);
}

void Pyx_DropPreview::MarkTarget(I_Pyx_Block* block) {
  if (block == _target.Get() && (block || _targetOutline.empty())) return;
  Pyx_BlockOutline::Hide(_targetOutline);
  _target = block;
  if (block) _targetOutline = Pyx_BlockOutline::Show(*block, ePyx_BlockOutline::DropTarget);
}

// When the ghost already sits before the block in the same container, the
// block moves up one place as soon as the ghost leaves: aim at its place
// after that move, or the ghost lands one place too low.
void Pyx_DropPreview::ShowGhostAfter(Corvel::SceneObject* block) {
  Corvel::SceneObject* container = block->Parent();
  if (!container) return;
  int index = block->GetSiblingIndex() + 1;
  Corvel::SceneObject* ghost = _ghost.Get();
  if (ghost && ghost->Parent() == container && ghost->GetSiblingIndex() < block->GetSiblingIndex()) --index;
  ShowGhostAt(container, index);
  Corvel::SceneObject* sectionObject = container->Parent();
  auto* section = sectionObject ? sectionObject->GetComponent<I_Pyx_BlockSection>() : nullptr;
  if (section) section->UpdateLayout();
}

void Pyx_DropPreview::ShowGhostAt(Corvel::SceneObject* parent, int siblingIndex) {
  Corvel::SceneObject* ghost = _ghost.Get();
  if (!ghost || !parent) return;
  if (ghost->Parent() != parent) ghost->SetParent(parent, Corvel::KeepWorld::No);
  ghost->SetSiblingIndex(siblingIndex);
  if (Corvel::Transform* transform = ghost->GetTransform()) transform->SetLocalScale({1, 1, 1});
  ghost->SetActive(true);
}

// Only a ghost that shows is put away: one that left at the last release
// stays out of every container.
void Pyx_DropPreview::HideGhost() {
  Corvel::SceneObject* ghost = _ghost.Get();
  if (!ghost || !ghost->ActiveSelf()) return;
  ghost->SetActive(false);
  if (Pyx_ProgrammingEnv* env = _env.Get()) ghost->SetParent(env->Owner(), Corvel::KeepWorld::No);
}
