/*
 * Records a run from two sources: Play and Stop events, and the command log's start and end calls.
 * Play empties the record, each start appends an entry, and that entry is closed either by its own
 * end or by Stop, whichever comes first. Closing looks only at the last entry. _entries and
 * _blocks grow and empty together, so one index serves both.
 */
#include "game/run/ZvRunTrace.h"

#include "blocks/interfaces/I_Pyx_Block.h"
#include "blocks/interfaces/I_Pyx_InstructionBase.h"
#include "blocks/model/Pyx_EventsManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/run/ZvBlockPath.h"
#include "game/run/ZvBoardHash.h"
#include "game/scene/ZvScene_MainGame.h"
#include "game/stage/ZvMainAvatar.h"

namespace Halvorn::Zarvo {

namespace {

double Now() {
  const ZvScene_MainGame* scene = ZvScene_MainGame::Instance();
  if (!scene) return 0.0;
  // Minutes and the timer make one count of seconds: 2 minutes and 5.5 give 125.5.
  return static_cast<double>(scene->Clock().Minutes()) * 60.0 + static_cast<double>(scene->Clock().GameTimer());
}

ZvTracePose PoseNow() {
  const ZvMainAvatar* dinosaur = ZvMainAvatar::Instance();
  return dinosaur ? ZvTracePose::Of(*dinosaur) : ZvTracePose{};
}

Corvel::SceneObject* ObjectOf(I_Pyx_InstructionBase& block) {
  I_Pyx_Block* visual = block.Block();
  return visual && visual->Transform() ? visual->Transform()->Owner() : nullptr;
}

} // namespace

Corvel::SceneObject* ZvRunTrace::BlockObject(std::size_t index) const {
  return index < _blocks.size() ? _blocks[index].Get() : nullptr;
}

void ZvRunTrace::Awake() { s_instance = this; }

void ZvRunTrace::OnDestroy() {
  // Cleared only when it still points here, so that a trace that woke later keeps its place.
  if (s_instance.Get() == this) s_instance = nullptr;
}

void ZvRunTrace::OnEnable() {
  Pyx_CommandLog::AddListener(this);
  // Keeps a second enable from registering the event handlers twice.
  if (_listening) return;
  Pyx_EventsManager::StartListening(PyxEtenvTypes::OnPlay, {this, &ZvRunTrace::OnPlay});
  Pyx_EventsManager::StartListening(PyxEtenvTypes::OnStop, {this, &ZvRunTrace::OnStop});
  _listening = true;
}

void ZvRunTrace::OnDisable() {
  Pyx_CommandLog::RemoveListener(this);
  if (!_listening) return;
  Pyx_EventsManager::StopListening(PyxEtenvTypes::OnPlay, {this, &ZvRunTrace::OnPlay});
  Pyx_EventsManager::StopListening(PyxEtenvTypes::OnStop, {this, &ZvRunTrace::OnStop});
  _listening = false;
}

void ZvRunTrace::OnPlay() {
  _entries.clear();
  _blocks.clear();
  // Taken at Play because the reference walk is chosen by how far the level clock had run by then.
  _playSeconds = Now();
}

// Stop comes with every end of a run: a block still going was cut off.
void ZvRunTrace::OnStop() {
  if (_entries.empty() || _entries.back().ended || _entries.back().cut) return;
  ZvTraceEntry& open = _entries.back();
  // A cut entry gets a time and a pose but no board hash, and the flag makes OnCommandEnded ignore
  // an end that arrives late.
  open.cut = true;
  open.endSeconds = Now();
  open.end = PoseNow();
}

void ZvRunTrace::OnCommandStarted(I_Pyx_InstructionBase& block) {
  ZvTraceEntry entry;
  Corvel::SceneObject* object = ObjectOf(block);
  if (object) entry.block = object->Name();
  if (I_Pyx_Block* visual = block.Block()) entry.path = ZvBlockPath::Of(*visual);
  // Added even when the object is null, or the later indices would no longer match _entries.
  _blocks.emplace_back(object);
  entry.startSeconds = Now();
  entry.start = PoseNow();
  // Until the block is closed, its entry reads as one that did not move the dinosaur.
  entry.end = entry.start;
  _entries.push_back(std::move(entry));
}

void ZvRunTrace::OnCommandEnded(I_Pyx_InstructionBase& block) {
  // The block that ends is the one that started last: one stack runs one
  // command block at a time.
  if (_entries.empty() || _entries.back().ended || _entries.back().cut) return;
  // An end reported by another block than the last one started leaves the open entry untouched.
  if (_blocks.back().Get() != ObjectOf(block)) return;
  ZvTraceEntry& entry = _entries.back();
  entry.ended = true;
  entry.endSeconds = Now();
  entry.end = PoseNow();
  if (const ZvScene_MainGame* scene = ZvScene_MainGame::Instance()) entry.hash = ZvBoardHash::Of(*scene);
}

} // namespace Halvorn::Zarvo
