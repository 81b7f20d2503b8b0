/*
 * Turns a named asset descriptor into an engine resource and then into scene instances. The load
 * templates in the header fetch through LoadFromStore or LoadFromStoreAsync and leave the result
 * in _implAsset, which Instantiate reads, so a load has to come first. InstantiateAsync runs the
 * same synchronous path and hands back a finished task.
 */
#include "framework/asset/HAsset.h"

#include <exception>
#include <utility>

#include "engine/core/World.h"
#include "engine/reflection/Demangle.h"
#include "engine/resources/Resources.h"
#include "framework/schedule/HLogger.h"

namespace Halvorn {

HAsset::HAsset(eAssetType asset_type, std::string asset_name)
    : _assetType(asset_type), _assetName(std::move(asset_name)) {}

Corvel::SceneObject* HAsset::Instantiate(Corvel::Vector3 pos, Corvel::Quaternion rot, Corvel::SceneObject* parent) {
  if (!_implAsset || _assetType != eAssetType::CorvelResources) return nullptr;
  auto* loaded = dynamic_cast<const Corvel::TemplateResource*>(_implAsset.get());
  // Keep stores a resource before it checks the class, so one that failed a template load can
  // still be held here. ThrowCastError never returns, so the next line has a non-null pointer.
  if (!loaded) ThrowCastError(*_implAsset, typeid(Corvel::TemplateResource));
  return loaded->Get().Instantiate(pos, rot, parent);
}

Corvel::Task<Corvel::Ref<Corvel::SceneObject>> HAsset::InstantiateAsync(Corvel::Vector3 pos, Corvel::Quaternion rot,
                                                                        Corvel::SceneObject* parent) {
  using Result = Corvel::Task<Corvel::Ref<Corvel::SceneObject>>;
  if (_assetType != eAssetType::CorvelResources) return Result::FromResult(nullptr);
  try {
    return Result::FromResult(Instantiate(pos, rot, parent));
  } catch (const std::exception& e) {
    // HAssetCastError derives from std::runtime_error, so a wrong class ends up here and falls
    // through to the null result.
    HLogger::WriteError("[HAsset][{0}]{1}", _assetName, e.what());
  }
  return Result::FromResult(nullptr);
}

bool HAsset::AddressableResourceExists(const std::string&) { return false; }

Corvel::Task<> HAsset::DownloadAllAssets(std::vector<std::string>) { return Corvel::Task<>::Completed(); }

void HAsset::ThrowCastError(const Corvel::Resource& loaded, const std::type_info& wanted) const {
  throw HAssetCastError("'" + _assetName + "' is a " + Corvel::ShortTypeName(typeid(loaded)) + ", not a " +
                        Corvel::ShortTypeName(wanted));
}

std::shared_ptr<Corvel::Resource> HAsset::LoadFromStore(const std::string& path) {
  // A null from here makes Keep clear _implAsset, so a failed reload also drops the resource
  // loaded before.
  if (!Corvel::Resources::Exists(path)) return nullptr;
  return Corvel::Resources::LoadResource(path);
}

// Like the store's own asynchronous load, the work waits for the routine
// phase of the next frame step, so the task never completes inside the call.
Corvel::Task<std::shared_ptr<Corvel::Resource>> HAsset::LoadFromStoreAsync(std::string path) {
  auto source = std::make_shared<Corvel::TaskSource<std::shared_ptr<Corvel::Resource>>>();
  Corvel::Task<std::shared_ptr<Corvel::Resource>> task = source->GetTask();
  // The lambda holds the source and the path itself, because both must outlive this call.
  Corvel::World::Current().MainThread().Post(
      [source, path = std::move(path)] { source->SetResult(LoadFromStore(path)); });
  return task;
}

} // namespace Halvorn
