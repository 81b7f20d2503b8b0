/*
 * Resolves a resource path to a file, runs the importer for its extension and keeps the result in
 * one store for the whole program. A load checks the path, then asks the cache, and only on a miss
 * looks on disk and imports. Failures give null and are not cached, so a later load tries again.
 * The typed loads and InstantiateTemplate come through LoadResource as well. Root, importer list
 * and cache are shared state without a lock.
 */
#include "engine/resources/Resources.h"

#include <cstdlib>
#include <exception>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/animation/AnimationGraph.h"
#include "engine/audio/AudioClipImporter.h"
#include "engine/render/Model.h"
#include "engine/render/SkyMaterial.h"
#include "engine/resources/ContentRoot.h"
#include "engine/log/Log.h"
#include "engine/reflection/Demangle.h"
#include "engine/resources/ResourcePath.h"
#include "engine/resources/TemplateResource.h"

#ifndef ZARVO_SOURCE_ASSETS
#define ZARVO_SOURCE_ASSETS "assets/Resources"
#endif
#ifndef ZARVO_INSTALLED_ASSETS
#define ZARVO_INSTALLED_ASSETS "/usr/local/share/zarvo/Resources"
#endif

namespace Corvel {

namespace {

struct ResourceStore {
  // Unset until SetRoot gives a folder; while it is unset, Root() goes on to the environment and
  // the default folders.
  std::optional<std::filesystem::path> root;
  std::vector<std::pair<std::string, Resources::Importer>> importers{{".json", &TemplateResource::ImportJson},
                                                                     {".wav", &AudioClipImporter::Import},
                                                                     {".ogg", &AudioClipImporter::Import},
                                                                     {Model::kExtension, &Model::Import},
                                                                     {SkyMaterial::kExtension, &SkyMaterial::Import},
                                                                     {AnimationGraph::kExtension, &AnimationGraph::Import}};
  // Keyed by the bare path, or by path, NUL and extension when the load names one, so the two
  // kinds of load do not share an entry. The pointer held here keeps a resource alive after its
  // users let go.
  std::unordered_map<std::string, std::shared_ptr<Resource>> cache;
};

ResourceStore& Store() {
  static ResourceStore store;
  return store;
}

struct FoundFile {
  ImportSource source;
  // Points into the store's importer list, so it must be used before that list changes.
  const Resources::Importer* importer;
};

// The first importer's file that exists, or only `extension`'s when given.
std::optional<FoundFile> FindFile(const std::string& path, std::string_view extension = {}) {
  std::filesystem::path root = Resources::Root();
  for (const auto& [ownExtension, importer] : Store().importers) {
    if (!extension.empty() && ownExtension != extension) continue;
    // The extension is added as text, so one with two dots works too: "03. Models/Dinosaur" and
    // ".model.json" give "03. Models/Dinosaur.model.json". Both callers check the path first,
    // because joining an absolute path would discard the root.
    std::filesystem::path file = root / (path + ownExtension);
    std::error_code error;
    // A folder of that name, or a file the system cannot examine, counts as not there and the
    // search goes on to the next extension.
    if (std::filesystem::is_regular_file(file, error)) {
      return FoundFile{{path, file, path + ownExtension}, &importer};
    }
  }
  return std::nullopt;
}

std::string ExtensionList() {
  std::string list;
  for (const auto& entry : Store().importers) list += (list.empty() ? "" : ", ") + entry.first;
  return list;
}

// Importers wrap libraries (JSON, audio, pictures) that may throw; what they
// throw is bad content like any other.
std::shared_ptr<Resource> Import(const FoundFile& found) {
  try {
    return (*found.importer)(found.source);
  } catch (const std::exception& e) {
    Log::Error("{0}: cannot be imported: {1}", found.source.sourceName, e.what());
  } catch (...) {
    Log::Error("{0}: cannot be imported", found.source.sourceName);
  }
  return nullptr;
}

} // namespace

void Resources::SetRoot(std::filesystem::path root) {
  ResourceStore& store = Store();
  if (root.empty()) store.root.reset();
  else store.root = std::move(root);
  // Cached resources came from the old root, and the same path may mean another file under the new
  // one. Resources held elsewhere live on.
  store.cache.clear();
}

std::filesystem::path Resources::Root() {
  if (Store().root) return *Store().root;
  // A variable that is set but empty counts as unset. It is read again on each call, unlike the
  // folder search below, which runs once.
  if (const char* fromEnvironment = std::getenv("ZARVO_ASSETS"); fromEnvironment && *fromEnvironment) {
    return fromEnvironment;
  }
  // The program does not move while it runs: look for the folders once.
  static const std::filesystem::path found =
      ChooseContentRoot({RunningProgram(), ZARVO_SOURCE_ASSETS, ZARVO_INSTALLED_ASSETS});
  return found;
}

void Resources::RegisterImporter(std::string extension, Importer importer) {
  // "wav" becomes ".wav", the form that FindFile appends and compares.
  if (extension.empty() || extension.front() != '.') extension.insert(extension.begin(), '.');
  auto& importers = Store().importers;
  for (auto& entry : importers) {
    if (entry.first == extension) {
      // Resources already in the cache stay as the old importer made them.
      entry.second = std::move(importer);
      return;
    }
  }
  importers.emplace_back(std::move(extension), std::move(importer));
}

std::shared_ptr<Resource> Resources::LoadResource(std::string_view path) { return LoadResource(path, {}); }

std::shared_ptr<Resource> Resources::LoadResource(std::string_view path, std::string_view extension) {
  if (auto problem = ResourcePath::Problem(path)) {
    Log::Error("Resources.Load: refused path '{0}': {1}", ResourcePath::Printable(path), *problem);
    return nullptr;
  }
  std::string name(path);
  // A path never holds a NUL (refused above), so typed keys never meet plain ones.
  std::string key = extension.empty() ? name : name + '\0' + std::string(extension);
  ResourceStore& store = Store();
  // A hit hands out the same shared object without touching the disk, so an edited file shows up
  // only once its entry is dropped.
  if (auto hit = store.cache.find(key); hit != store.cache.end()) return hit->second;
  std::optional<FoundFile> found = FindFile(name, extension);
  if (!found) {
    Log::Warning("Resources.Load: no resource at '{0}' (looked for {1} under {2})", name,
                 extension.empty() ? ExtensionList() : std::string(extension), Root().string());
    return nullptr;
  }
  std::shared_ptr<Resource> resource = Import(*found);
  if (!resource) return nullptr;
  // The bare path without an extension, also when the load named one. It is set before the
  // resource is cached or returned, so callers find it filled.
  resource->_resourcePath = name;
  store.cache[key] = resource;
  return resource;
}

bool Resources::Exists(std::string_view path) {
  if (ResourcePath::Problem(path)) return false;
  std::string key(path);
  // A cached resource counts even if its file has gone since. Otherwise the extensions are tried
  // on disk in registration order.
  return Store().cache.contains(key) || FindFile(key).has_value();
}

SceneObject* Resources::InstantiateTemplate(std::string_view path, SceneObject* parent) {
  std::shared_ptr<TemplateResource> resource = Load<TemplateResource>(path);
  // The local pointer keeps the template alive while its tree is being built, even if the cache is
  // emptied meanwhile.
  return resource ? resource->Get().Instantiate(parent) : nullptr;
}

void Resources::ClearCache() { Store().cache.clear(); }

void Resources::UnloadUnused() {
  // A count of 1 is the cache's own pointer. The count can be relied on because the store is used
  // from the main thread alone.
  std::erase_if(Store().cache, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void Resources::ReportWrongClass(std::string_view path, const Resource& resource, const std::type_info& wanted) {
  Log::Error("Resources.Load: '{0}' is a {1}, not a {2}", path, ShortTypeName(typeid(resource)), ShortTypeName(wanted));
}

} // namespace Corvel
