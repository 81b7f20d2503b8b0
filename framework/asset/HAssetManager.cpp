/*
 * Finds or creates the descriptor for a name, loads its template if it has none yet, and builds an
 * instance from it. The shorter InstantiateAsync forms fill in defaults and end in the one
 * coroutine that does the work. Cached descriptors sit in one static map shared by all callers and
 * keep their loaded resources alive until the map is cleared.
 */
#include "framework/asset/HAssetManager.h"

#include <utility>

#include "engine/resources/Resources.h"
#include "engine/resources/TemplateResource.h"

namespace Halvorn {

std::shared_ptr<HAsset> HAssetManager::GetAsset(eAssetType asset_type, std::string_view assetName, bool caching) {
  if (caching) {
    // The map's std::less<> lets a string_view be looked up without building a std::string. The
    // kind is not compared: a name cached as AddressableAsset comes back as that even when
    // CorvelResources is asked for.
    if (auto hit = _cachingAssets.find(assetName); hit != _cachingAssets.end()) return hit->second;
  }
  auto asset = std::make_shared<HAsset>(asset_type, std::string(assetName));
  if (caching) _cachingAssets.emplace(std::string(assetName), asset);
  return asset;
}

std::shared_ptr<HAsset> HAssetManager::GetAsset(std::string_view assetName, bool caching) {
  return GetAsset(_defaultAssetType, assetName, caching);
}

void HAssetManager::ReleaseAsset(std::string_view) {}

void HAssetManager::ReleaseCachingAssets() {
  for (auto& [name, asset] : _cachingAssets) asset->Release();
  // Must come before UnloadUnused, since the cached descriptors hold references to their
  // resources. A descriptor a caller still holds keeps its own.
  _cachingAssets.clear();
  Corvel::Resources::UnloadUnused();
}

Corvel::SceneObject* HAssetManager::Instantiate(eAssetType asset_type, std::string_view assetName, Vector3 pos,
                                                Quaternion rot, SceneObject* parent) {
  if (assetName.empty()) return nullptr;
  std::shared_ptr<HAsset> asset = GetAsset(asset_type, assetName, false);
  // The result can be ignored because the descriptor keeps it; when the store has no such
  // template, Instantiate finds nothing loaded and returns null.
  if (!asset->IsLoaded()) asset->Load<Corvel::TemplateResource>();
  return asset->Instantiate(pos, rot, parent);
}

Corvel::Task<Corvel::Ref<Corvel::SceneObject>> HAssetManager::InstantiateAsync(eAssetType asset_type,
                                                                               std::string assetName, Vector3 pos,
                                                                               Quaternion rot, SceneObject* parent,
                                                                               bool caching) {
  if (assetName.empty()) co_return nullptr;
  std::shared_ptr<HAsset> asset = GetAsset(asset_type, assetName, caching);
  // The parent may go while the template loads; a weak handle tells.
  Corvel::Ref<SceneObject> parentRef(parent);
  // An empty parentRef alone could mean either no parent was given or the parent was destroyed;
  // only the second must cancel the build.
  bool hadParent = parent != nullptr;
  // What this load throws leaves through the returned task, while errors from the instantiation
  // below are logged and become null.
  if (!asset->IsLoaded()) co_await asset->LoadAsync<Corvel::TemplateResource>();
  if (hadParent && !parentRef) co_return nullptr;
  co_return co_await asset->InstantiateAsync(pos, rot, parentRef.Get());
}

Corvel::Task<Corvel::Ref<Corvel::SceneObject>> HAssetManager::InstantiateAsync(std::string assetName, Vector3 pos,
                                                                               Quaternion rot, SceneObject* parent,
                                                                               bool caching) {
  // The default kind is read at the call, so changing it later does not affect a load already
  // under way.
  return InstantiateAsync(_defaultAssetType, std::move(assetName), pos, rot, parent, caching);
}

Corvel::Task<Corvel::Ref<Corvel::SceneObject>> HAssetManager::InstantiateAsync(eAssetType asset_type,
                                                                               std::string assetName) {
  return InstantiateAsync(asset_type, std::move(assetName), Vector3::Zero(), Quaternion::Identity(), nullptr, false);
}

Corvel::Task<Corvel::Ref<Corvel::SceneObject>> HAssetManager::InstantiateAsync(std::string assetName) {
  return InstantiateAsync(_defaultAssetType, std::move(assetName));
}

Corvel::Task<> HAssetManager::DownloadAllAssets(std::vector<std::string> downloadAssetKeys) {
  if (!downloadAssetKeys.empty()) co_await HAsset::DownloadAllAssets(std::move(downloadAssetKeys));
}

} // namespace Halvorn
