/*
 * Keeps two tables of event chains, one for global names and one per object, and hands snapshots
 * of their handlers to the firing templates. Registration creates the table entry and the chain on
 * demand, while removal and lookup never create anything. A signature clash surfaces as the
 * exception HEventChain::Append throws, whereas a null object is only logged, or yields no
 * handlers when firing. Nothing here locks.
 */
#include "framework/event/HEventHandler.h"

#include <map>
#include <string>
#include <unordered_map>

#include "framework/schedule/HLogger.h"
#include "framework/schedule/HScheduler.h"

namespace Halvorn {

namespace {

using ChainTable = std::map<std::string, HEventChain, std::less<>>;

// One object's events. The object's life record tells a live owner from a
// new object that happens to sit at the address of a destroyed one.
struct EntityTable {
  // Shared ownership keeps the record readable after the object is gone, so Belongs can still
  // compare its target with the address asked about.
  std::shared_ptr<Corvel::ObjectLife> life;
  ChainTable chains;

  bool Belongs(const Corvel::EngineObject* obj) const { return life && life->target == obj; }
};

// Built on first call, so registering from another file's static initialiser finds a constructed
// table.
ChainTable& GlobalTable() {
  static ChainTable s_GlobalEventTable;
  return s_GlobalEventTable;
}

std::unordered_map<const Corvel::EngineObject*, EntityTable>& EntityTables() {
  static std::unordered_map<const Corvel::EngineObject*, EntityTable> s_EventTable;
  return s_EventTable;
}

HEventChain* FindChain(ChainTable& table, std::string_view eventName) {
  auto it = table.find(eventName);
  return it == table.end() ? nullptr : &it->second;
}

EntityTable* FindEntity(const Corvel::EngineObject* obj) {
  auto& tables = EntityTables();
  auto it = tables.find(obj);
  return it == tables.end() ? nullptr : &it->second;
}

} // namespace

void HEventHandler::RegisterEvent(std::string_view eventName, const HEventCallback& handler) {
  ChainTable& table = GlobalTable();
  // The table's transparent comparator looks the string_view up directly; a std::string is built
  // only for a new name.
  auto it = table.find(eventName);
  if (it == table.end()) it = table.emplace(std::string(eventName), HEventChain()).first;
  it->second.Append(handler, eventName);
}

void HEventHandler::RegisterEvent(const Corvel::EngineObject* obj, std::string_view eventName,
                                  const HEventCallback& handler) {
  if (!obj) {
    HLogger::Write("HEventHandler.RegisterEvent error: target object cannot be null.");
    return;
  }
  EntityTable& entity = EntityTables()[obj];
  // A fresh entry has no life record and fails Belongs just as a destroyed owner's entry does.
  // Either way the table starts over with this object's record, so the old owner's handlers cannot
  // fire for the new one.
  if (!entity.Belongs(obj)) entity = EntityTable{obj->Life(), {}};
  auto it = entity.chains.find(eventName);
  if (it == entity.chains.end()) it = entity.chains.emplace(std::string(eventName), HEventChain()).first;
  it->second.Append(handler, eventName);
}

void HEventHandler::UnregisterEvent(std::string_view eventName, const HEventCallback& handler) {
  if (HEventChain* chain = FindChain(GlobalTable(), eventName)) chain->RemoveLast(handler);
}

// Drops the whole chain, so the name may next be registered with another signature. A firing
// already under way holds its own snapshot and still calls the remaining handlers.
void HEventHandler::UnregisterEvent(std::string_view eventName) {
  ChainTable& table = GlobalTable();
  auto it = table.find(eventName);
  if (it != table.end()) table.erase(it);
}

void HEventHandler::UnregisterEvent(const Corvel::EngineObject* obj, std::string_view eventName) {
  if (!obj) {
    HLogger::Write("HEventHandler.UnregisterEvent error: target object cannot be null.");
    return;
  }
  EntityTable* entity = FindEntity(obj);
  if (!entity) return;
  auto it = entity->chains.find(eventName);
  if (it != entity->chains.end()) entity->chains.erase(it);
}

void HEventHandler::UnregisterEvent(const Corvel::EngineObject* obj, std::string_view eventName,
                                    const HEventCallback& handler) {
  if (!obj) {
    HLogger::Write("HEventHandler.UnregisterEvent error: target object cannot be null.");
    return;
  }
  EntityTable* entity = FindEntity(obj);
  if (!entity) return;
  if (HEventChain* chain = FindChain(entity->chains, eventName)) chain->RemoveLast(handler);
}

void HEventHandler::ClearTable() {
  // Clearing comes before firing, so entity events that a handler of the global event registers
  // survive the clear.
  EntityTables().clear();
  ExecuteEvent("OnEventHandlerClear");
}

HEventHandler::Snapshot HEventHandler::GlobalHandlers(std::string_view eventName) {
  HEventChain* chain = FindChain(GlobalTable(), eventName);
  // The snapshot shares ownership of the vector, so it stays valid even if a handler erases this
  // chain while it runs.
  return chain ? chain->Snapshot() : nullptr;
}

HEventHandler::Snapshot HEventHandler::EntityHandlers(const Corvel::EngineObject* obj, std::string_view eventName) {
  if (!obj) return nullptr;
  EntityTable* entity = FindEntity(obj);
  // A table left by a destroyed object at this address is not this object's.
  if (!entity || !entity->Belongs(obj)) return nullptr;
  HEventChain* chain = FindChain(entity->chains, eventName);
  return chain ? chain->Snapshot() : nullptr;
}

// std::function needs a copyable target, so the arguments captured for a delayed event must be
// copyable.
void HEventHandler::ScheduleNextStep(std::function<void()> call) {
  HScheduler::Instance().Schedule(0.0f, std::move(call));
}

} // namespace Halvorn
