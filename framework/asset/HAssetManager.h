#pragma once
// Loads authored assets (templates, clips) by name and builds instances of
// templates, at once or as tasks resumed on the main thread. Every name goes
// through an HAsset descriptor; with `caching` the descriptor is kept by
// name (whatever its kind), so its template loads once. Without it, each
// call makes a fresh descriptor and loads again (the store's own cache keeps
// that cheap). All static; the cache is process-wide and only
// ReleaseCachingAssets empties it. Main thread only.
//
//   HAssetManager::SetDefaultAssetType(eAssetType::CorvelResources);   at start-up
//   Ref<SceneObject> board = co_await HAssetManager::InstantiateAsync("01. Levels/Level01-01", pos, rot, root);
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "framework/asset/HAsset.h"
#include "framework/asset/eAssetType.h"

namespace Halvorn {

class HAssetManager {
public:
  using Vector3 = Corvel::Vector3;
  using Quaternion = Corvel::Quaternion;
  using SceneObject = Corvel::SceneObject;

  // The kind of every operation that takes none; AddressableAsset (which
  // loads nothing) until the game sets CorvelResources.
  static eAssetType DefaultAssetType() { return _defaultAssetType; }
  static void SetDefaultAssetType(eAssetType type) { _defaultAssetType = type; }

  // With `caching` and a descriptor cached under the name: that one, of
  // whatever kind. Otherwise a new descriptor, cached when `caching` is set.
  static std::shared_ptr<HAsset> GetAsset(eAssetType asset_type, std::string_view assetName, bool caching = false);
  static std::shared_ptr<HAsset> GetAsset(std::string_view assetName, bool caching = false);

  template <class T>
  static std::shared_ptr<T> Load(eAssetType asset_type, std::string_view assetName, bool caching = false) {
    return GetAsset(asset_type, assetName, caching)->Load<T>();
  }
  template <class T>
  static std::shared_ptr<T> Load(std::string_view assetName, bool caching = false) {
    return Load<T>(_defaultAssetType, assetName, caching);
  }
  template <class T>
  static Corvel::Task<std::shared_ptr<T>> LoadAsync(eAssetType asset_type, std::string assetName, bool caching = false);
  template <class T>
  static Corvel::Task<std::shared_ptr<T>> LoadAsync(std::string assetName, bool caching = false) {
    return LoadAsync<T>(_defaultAssetType, std::move(assetName), caching);
  }

  // Nothing to release per asset; a cached descriptor stays cached.
  static void ReleaseAsset(std::string_view assetName);
  // Releases and forgets every cached descriptor, then lets the store unload
  // what nothing holds any more.
  static void ReleaseCachingAssets();

  // An instance built now from a fresh, uncached descriptor; null for an
  // empty name or a template the store lacks.
  static SceneObject* Instantiate(eAssetType asset_type, std::string_view assetName, Vector3 pos, Quaternion rot,
                                  SceneObject* parent);
  // The instance's T component (the instance itself when T is SceneObject),
  // or null; the shorter forms fill in the default kind, the origin, no
  // rotation and no parent.
  template <class T>
  static T* Instantiate(eAssetType asset_type, std::string_view assetName, Vector3 pos, Quaternion rot,
                        SceneObject* parent) {
    return Pick<T>(Instantiate(asset_type, assetName, pos, rot, parent));
  }
  template <class T>
  static T* Instantiate(eAssetType asset_type, std::string_view assetName) {
    return Instantiate<T>(asset_type, assetName, Vector3::Zero(), Quaternion::Identity(), nullptr);
  }
  template <class T>
  static T* Instantiate(std::string_view assetName, Vector3 pos, Quaternion rot, SceneObject* parent) {
    return Instantiate<T>(_defaultAssetType, assetName, pos, rot, parent);
  }
  template <class T>
  static T* Instantiate(std::string_view assetName) {
    return Instantiate<T>(_defaultAssetType, assetName);
  }

  // 1. an empty name yields null; 2. the descriptor (cached or not); 3. when
  // it has nothing loaded, its asynchronous template load; 4. its
  // instantiation. A parent destroyed while the template loaded yields null
  // and builds nothing.
  static Corvel::Task<Corvel::Ref<SceneObject>> InstantiateAsync(eAssetType asset_type, std::string assetName,
                                                                 Vector3 pos, Quaternion rot, SceneObject* parent,
                                                                 bool caching);
  static Corvel::Task<Corvel::Ref<SceneObject>> InstantiateAsync(std::string assetName, Vector3 pos, Quaternion rot,
                                                                 SceneObject* parent, bool caching = false);
  static Corvel::Task<Corvel::Ref<SceneObject>> InstantiateAsync(eAssetType asset_type, std::string assetName);
  static Corvel::Task<Corvel::Ref<SceneObject>> InstantiateAsync(std::string assetName);

  // The untyped form, then the instance itself when T is SceneObject, else
  // its T component (null when it has none; the instance stays in the scene).
  template <class T>
  static Corvel::Task<Corvel::Ref<T>> InstantiateAsync(eAssetType asset_type, std::string assetName, Vector3 pos,
                                                       Quaternion rot, SceneObject* parent, bool caching);
  template <class T>
  static Corvel::Task<Corvel::Ref<T>> InstantiateAsync(std::string assetName, Vector3 pos, Quaternion rot,
                                                       SceneObject* parent, bool caching = false) {
    return InstantiateAsync<T>(_defaultAssetType, std::move(assetName), pos, rot, parent, caching);
  }
  template <class T>
  static Corvel::Task<Corvel::Ref<T>> InstantiateAsync(eAssetType asset_type, std::string assetName) {
    return InstantiateAsync<T>(asset_type, std::move(assetName), Vector3::Zero(), Quaternion::Identity(), nullptr,
                               false);
  }
  template <class T>
  static Corvel::Task<Corvel::Ref<T>> InstantiateAsync(std::string assetName) {
    return InstantiateAsync<T>(_defaultAssetType, std::move(assetName));
  }

  // Nothing to download: completes at once.
  static Corvel::Task<> DownloadAllAssets(std::vector<std::string> downloadAssetKeys = {});
  static float GetDownloadPercent() { return 0; }

private:
  template <class T>
  static T* Pick(SceneObject* instance) {
    if (!instance) return nullptr;
    if constexpr (std::is_same_v<T, SceneObject>) return instance;
    else return instance->GetComponent<T>();
  }

  static inline std::map<std::string, std::shared_ptr<HAsset>, std::less<>> _cachingAssets;
  static inline eAssetType _defaultAssetType = eAssetType::AddressableAsset;
};

// ----- templates

template <class T>
Corvel::Task<std::shared_ptr<T>> HAssetManager::LoadAsync(eAssetType asset_type, std::string assetName, bool caching) {
  std::shared_ptr<HAsset> asset = GetAsset(asset_type, assetName, caching);
  co_return co_await asset->LoadAsync<T>();
}

template <class T>
Corvel::Task<Corvel::Ref<T>> HAssetManager::InstantiateAsync(eAssetType asset_type, std::string assetName, Vector3 pos,
                                                             Quaternion rot, SceneObject* parent, bool caching) {
  Corvel::Ref<SceneObject> instance =
      co_await InstantiateAsync(asset_type, std::move(assetName), pos, rot, parent, caching);
  co_return Corvel::Ref<T>(Pick<T>(instance.Get()));
}

} // namespace Halvorn
