#pragma once
// One asset by name: its kind, its path and, once loaded, the engine resource
// (a template, a clip). Only the CorvelResources kind loads, from the
// engine's resource store, by a path without extension; for any other kind
// loads and instantiations yield null. An asset the store does not hold
// yields null with no message: callers that care log their own.
//
// Loading as a template (Corvel::TemplateResource) or as one of its bases
// fires the global event "OnGameObjectAssetLoaded" with the result, a
// std::shared_ptr of the class asked for (null when nothing was found).
// Descriptors are shared (HAssetManager caches them); asynchronous loads
// keep theirs alive until they complete. Main thread only.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/resources/Resource.h"
#include "engine/resources/TemplateResource.h"
#include "framework/asset/HAssetCastError.h"
#include "framework/asset/eAssetType.h"
#include "framework/event/HEventHandler.h"
#include "framework/event/HEvents.h"

namespace Halvorn {

class HAsset : public std::enable_shared_from_this<HAsset> {
public:
  HAsset(eAssetType asset_type, std::string asset_name);

  const std::string& AssetName() const { return _assetName; }
  eAssetType AssetType() const { return _assetType; }
  bool IsLoaded() const { return _implAsset != nullptr; }
  const std::shared_ptr<Corvel::Resource>& ImplAsset() const { return _implAsset; }

  // Loads now and keeps the result (a load is made even when one was before).
  // A resource of another class than T throws HAssetCastError.
  template <class T>
  std::shared_ptr<T> Load();
  // The same load in the routine phase of the next frame step, resumed on
  // the main thread; other kinds complete at once with null.
  template <class T>
  Corvel::Task<std::shared_ptr<T>> LoadAsync();

  // A new instance of the loaded template at world `pos` and `rot`, under
  // `parent` when given; null when nothing is loaded or for other kinds.
  // A loaded resource that is not a template throws HAssetCastError.
  Corvel::SceneObject* Instantiate(Corvel::Vector3 pos, Corvel::Quaternion rot, Corvel::SceneObject* parent = nullptr);
  // Instantiate at once; what it throws is logged as "[HAsset][name]message"
  // and yields null.
  Corvel::Task<Corvel::Ref<Corvel::SceneObject>> InstantiateAsync(Corvel::Vector3 pos, Corvel::Quaternion rot,
                                                                  Corvel::SceneObject* parent = nullptr);

  // Stores without progress or downloads: these answer as a store that has
  // nothing to fetch.
  float GetLoadProgress() const { return 0; }
  bool IsLoadDone() const { return false; }
  void Release() {}
  static bool AddressableResourceExists(const std::string& key);
  static Corvel::Task<> DownloadAllAssets(std::vector<std::string> keys);
  static float GetDownloadPercent() { return 0; }

private:
  template <class T>
  std::shared_ptr<T> Keep(std::shared_ptr<Corvel::Resource> loaded);
  template <class T>
  static void Announce(const std::shared_ptr<T>& result);
  [[noreturn]] void ThrowCastError(const Corvel::Resource& loaded, const std::type_info& wanted) const;

  // Missing content is silent here, unlike a plain store load.
  static std::shared_ptr<Corvel::Resource> LoadFromStore(const std::string& path);
  static Corvel::Task<std::shared_ptr<Corvel::Resource>> LoadFromStoreAsync(std::string path);

  eAssetType _assetType;
  std::string _assetName;
  std::shared_ptr<Corvel::Resource> _implAsset;
};

// ----- templates

template <class T>
std::shared_ptr<T> HAsset::Load() {
  static_assert(std::is_base_of_v<Corvel::Resource, T>, "HAsset::Load takes a resource class");
  std::shared_ptr<T> result;
  if (_assetType == eAssetType::CorvelResources) result = Keep<T>(LoadFromStore(_assetName));
  Announce(result);
  return result;
}

template <class T>
Corvel::Task<std::shared_ptr<T>> HAsset::LoadAsync() {
  static_assert(std::is_base_of_v<Corvel::Resource, T>, "HAsset::LoadAsync takes a resource class");
  std::shared_ptr<HAsset> keepAlive = weak_from_this().lock();
  std::shared_ptr<T> result;
  if (_assetType == eAssetType::CorvelResources) result = Keep<T>(co_await LoadFromStoreAsync(_assetName));
  Announce(result);
  co_return result;
}

template <class T>
std::shared_ptr<T> HAsset::Keep(std::shared_ptr<Corvel::Resource> loaded) {
  _implAsset = std::move(loaded);
  if (!_implAsset) return nullptr;
  std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(_implAsset);
  if (!typed) ThrowCastError(*_implAsset, typeid(T));
  return typed;
}

template <class T>
void HAsset::Announce(const std::shared_ptr<T>& result) {
  if constexpr (std::is_base_of_v<T, Corvel::TemplateResource>) {
    HEventHandler::ExecuteEvent(HEvents::OnGameObjectAssetLoaded, result);
  }
}

} // namespace Halvorn
