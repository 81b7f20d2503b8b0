/*
 * Turns the activation of a palette entry into a block on the canvas. Activate hands an entry to
 * Put, which makes the block under the drag container, checks the budget and lets Place choose a
 * parent by block type. If the budget or Place refuses, the new block is destroyed again. On
 * success the block becomes the canvas's current one and _dropPending is set, which Update later
 * turns into a single OnPointerUpEnd event.
 */
#include "blocks/editor/Pyx_PaletteFocus.h"

#include <algorithm>

#include "blocks/editor/Pyx_CanvasFocus.h"
#include "blocks/editor/Pyx_DragDropManager.h"
#include "blocks/editor/Pyx_EditingRule.h"
#include "blocks/editor/Pyx_KeepInView.h"
#include "blocks/editor/Pyx_UI_SelectionBlock.h"
#include "blocks/execution/Pyx_ExecutionManager.h"
#include "blocks/execution/Pyx_RunSettings.h"
#include "blocks/interfaces/I_Pyx_Block.h"
#include "blocks/interfaces/I_Pyx_BlockSectionBody.h"
#include "blocks/interfaces/I_Pyx_BlockSectionHeaderInput.h"
#include "blocks/interfaces/I_Pyx_BlocksStack.h"
#include "blocks/model/Pyx_BlockBudget.h"
#include "blocks/model/Pyx_BlockUtils.h"
#include "blocks/model/Pyx_EventsManager.h"
#include "blocks/model/Pyx_ProgrammingEnv.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateResource.h"
#include "engine/ui/RectTransform.h"
#include "framework/sound/HSoundManager.h"

using Corvel::SceneObject;

namespace {

// Space between a trigger put free on the canvas and the blocks above it.
constexpr float kTriggerGap = 40;

BlockTypeEnum TypeOf(const SceneObject& object) {
  auto* block = object.GetComponent<I_Pyx_Block>();
  return block ? block->Type() : BlockTypeEnum::none;
}

// The search also finds the bodies of blocks nested deeper, so a body counts only when this block
// is its grandparent.
SceneObject* FirstBody(SceneObject* block) {
  for (auto* body : block->GetComponentsInChildren<I_Pyx_BlockSectionBody>()) {
    if (body->Transform() && body->Transform()->Owner()->Parent()->Parent() == block) return body->Transform()->Owner();
  }
  return nullptr;
}

// The first trigger lying on the canvas: the start block.
SceneObject* StartBlock(Pyx_ProgrammingEnv& env) {
  // A block whose destruction was requested can still be among the children, so it is passed over.
  for (const auto& child : env.Owner()->Children()) {
    if (!child->IsDestroyRequested() && TypeOf(*child) == BlockTypeEnum::trigger) return child.get();
  }
  return nullptr;
}

// The statement block a stop belongs to: an input's block, an operation's
// block, climbing out of headers.
SceneObject* StatementOf(SceneObject* stop) {
  // The climb starts at the stop itself: from an input of an operation in a statement's header it
  // passes the operation and returns the statement.
  for (SceneObject* at = stop; at; at = at->Parent()) {
    const BlockTypeEnum type = TypeOf(*at);
    if (type != BlockTypeEnum::none && type != BlockTypeEnum::operation) return at;
  }
  return nullptr;
}

} // namespace

Halvorn::eFocusStop Pyx_PaletteFocus::StopKind(const SceneObject& object) const {
  if (object.GetComponent<Pyx_UI_SelectionBlock>()) return Halvorn::eFocusStop::Whole;
  return HFocusGroup::StopKind(object);
}

bool Pyx_PaletteFocus::Activate(SceneObject* stop) {
  if (!stop->GetComponent<Pyx_UI_SelectionBlock>()) return HFocusGroup::Activate(stop);
  return Put(stop) != nullptr;
}

void Pyx_PaletteFocus::OnFocused(SceneObject* stop) {
  if (stop->GetComponent<Pyx_UI_SelectionBlock>()) Pyx_KeepInView::Scroll(*stop);
}

SceneObject* Pyx_PaletteFocus::Put(SceneObject* entry) {
  auto* look = entry ? entry->GetComponent<Pyx_UI_SelectionBlock>() : nullptr;
  Pyx_DragDropManager* manager = Pyx_DragDropManager::instance.Get();
  Pyx_ProgrammingEnv* env = manager ? manager->ProgrammingEnv() : nullptr;
  // These checks come before anything is made, so a refusal here leaves nothing to clean up.
  if (!look || !env || !manager->DraggedObjects() || !Pyx_EditingRule::MayEditProgram()) return nullptr;
  auto resource = Corvel::Resources::Load<Corvel::TemplateResource>(look->blockTemplate);
  if (!resource) return nullptr;
  // Made where a drag carries it, so that the budget counts it once.
  SceneObject* block = resource->Get().Instantiate(manager->DraggedObjects());
  if (!block) return nullptr;
  if (!Pyx_BlockBudget::Admits(*env, Pyx_BlockBudget::BlocksIn(*block))) {
    block->GetWorld().DestroyImmediate(block);
    return nullptr;
  }
  block->SetName(resource->Get().Root().name);
  env->BringWithinLargestNumber(*block);
  // The scale is set before Place, because PlaceTrigger changes the parent with KeepWorld::Yes and
  // so carries over the size the block has by then.
  block->GetTransform()->SetLocalScale({1, 1, 1});
  if (!Place(block, *env)) {
    block->GetWorld().DestroyImmediate(block);
    return nullptr;
  }
  // A Put in frame 100 is announced by Update in frame 101 at the earliest. Another Put before
  // that moves _putFrame on, and both blocks share one event.
  _dropPending = true;
  _putFrame = Corvel::Time::frameCount();
  if (Pyx_CanvasFocus* view = canvas.Get()) view->SetCurrent(block);
  if (Halvorn::HSoundManager* sound = Halvorn::HSoundManager::Instance()) {
    sound->PlayEffectSync(Pyx_RunSettings::Current().CodingBlockSoundName, 1.0f, 0);
  }
  return block;
}

bool Pyx_PaletteFocus::Place(SceneObject* block, Pyx_ProgrammingEnv& env) {
  const BlockTypeEnum type = TypeOf(*block);
  if (type == BlockTypeEnum::trigger) return PlaceTrigger(block, env);
  if (type == BlockTypeEnum::operation) return PlaceOperation(block);
  SceneObject* current = canvas ? canvas->Current() : nullptr;
  SceneObject* body = nullptr;
  int index = 0;
  // The index stays 0 here and for a trigger's own body, so the block goes in first. After a
  // statement at sibling index 2 it becomes 3.
  if (current && Pyx_CanvasFocus::IsInside(*current)) {
    body = current;
  } else if (SceneObject* under = current ? StatementOf(current) : nullptr) {
    if (TypeOf(*under) == BlockTypeEnum::trigger) {
      body = FirstBody(under);
    } else if (under->Parent() && under->Parent()->GetComponent<I_Pyx_BlockSectionBody>()) {
      body = under->Parent();
      index = under->GetSiblingIndex() + 1;
    }
  }
  // Also reached when the current statement lies loose on the canvas, outside any section body:
  // the block then goes to the end of the start block's script.
  if (!body) {
    SceneObject* start = StartBlock(env);
    body = start ? FirstBody(start) : nullptr;
    index = body ? body->ChildCount() : 0;
  }
  // With no start block, or one without a body, there is nowhere to put a statement, and Put
  // destroys it.
  if (!body) return false;
  block->SetParent(body, Corvel::KeepWorld::No);
  // The block is already a child by now, so the last valid index is ChildCount() - 1: appending to
  // three blocks gives index 3 of four.
  block->SetSiblingIndex(std::min(index, body->ChildCount() - 1));
  return true;
}

// Finds the leftmost and lowest edges of the canvas's blocks, with y growing upwards. Blocks with
// left edges 500 and 620 and lower edges 300 and 180 put the trigger at (500, 140).
bool Pyx_PaletteFocus::PlaceTrigger(SceneObject* block, Pyx_ProgrammingEnv& env) {
  float left = 0;
  float bottom = 0;
  bool any = false;
  for (const auto& child : env.Owner()->Children()) {
    auto* rect = dynamic_cast<Corvel::RectTransform*>(child->GetTransform());
    if (child->IsDestroyRequested() || !rect || !child->GetComponent<I_Pyx_Block>()) continue;
    const Corvel::Rect r = rect->WorldRect();
    left = any ? std::min(left, r.x) : r.x;
    bottom = any ? std::min(bottom, r.y) : r.y;
    any = true;
  }
  // An empty canvas: near its top-left corner, just right of the palette.
  if (!any) {
    // The gap is subtracted here and again at SetPosition, so a palette rectangle with XMax 460
    // and YMax 1080 gives (500, 1000).
    auto* area = dynamic_cast<Corvel::RectTransform*>(Owner()->GetTransform());
    const Corvel::Rect r = area ? area->WorldRect() : Corvel::Rect{};
    left = r.XMax() + kTriggerGap;
    bottom = r.YMax() - kTriggerGap;
  }
  block->SetParent(env.Owner(), Corvel::KeepWorld::Yes);
  block->GetTransform()->SetPosition({left, bottom - kTriggerGap, 0});
  auto* stack = block->GetComponent<I_Pyx_BlocksStack>();
  // Hands the new script to the runner along with the target object; without a stack or a runner
  // the trigger is still placed.
  if (Pyx_ExecutionManager* runner = execution.Get(); stack && runner) {
    runner->AddToBlocksStackArray(stack, env.TargetObject());
  }
  return true;
}

// The current stop must itself carry the input component, as no parent is searched. Otherwise the
// result is false and Put destroys the operation.
bool Pyx_PaletteFocus::PlaceOperation(SceneObject* block) {
  SceneObject* current = canvas ? canvas->Current() : nullptr;
  auto* input = current ? current->GetComponent<I_Pyx_BlockSectionHeaderInput>() : nullptr;
  return input && Pyx_BlockUtils::PutOperationIntoInput(block, input);
}

void Pyx_PaletteFocus::Update() {
  if (!_dropPending || Corvel::Time::frameCount() <= _putFrame) return;
  // Cleared before the event goes out, so a Put made by one of its handlers can set the flag again
  // without losing it.
  _dropPending = false;
  Pyx_EventsManager::TriggerEvent(PyxEtenvTypes::OnPointerUpEnd);
}
