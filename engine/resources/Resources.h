#pragma once
// The resource store: a path without extension, such as "01. Levels/Level01-03"
// or "07. Sound/Click_4", names a file under the root folder; the importer
// registered for the file's extension turns it into a resource. Loads are
// cached by path, so repeated loads and instantiations are cheap.
//
// When files with different extensions share a path, the extension whose
// importer was registered first wins; ".json" (templates) always comes first.
// A resource class that names its own extension (Model::kExtension) is
// loaded from exactly that file, so a model and its controller can share
// one path ("03. Models/Dinosaur").
// Paths are outside input and are checked (ResourcePath.h). Main thread only.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/async/Task.h"
#include "engine/core/World.h"
#include "engine/resources/ImportSource.h"
#include "engine/resources/Resource.h"

namespace Corvel {

class Resources {
public:
  // Null, after logging what is wrong with the content, when it is bad.
  using Importer = std::function<std::shared_ptr<Resource>(const ImportSource&)>;

  // The root is, in order: the folder set here, the environment variable
  // ZARVO_ASSETS, then the first folder found of share/zarvo/Resources
  // beside the installed program, the source tree's assets/Resources and
  // the installed data folder (ContentRoot.h). An empty path goes back to
  // the default. Changing the root empties the cache.
  static void SetRoot(std::filesystem::path root);
  static std::filesystem::path Root();

  // `extension` with or without its dot. Registering one again replaces its
  // importer and keeps its place in the order.
  static void RegisterImporter(std::string extension, Importer importer);

  // Null, with one warning naming the path, when no file is there; null with
  // the importer's error when the content is bad; null with an error when
  // the resource is not a T.
  template <class T>
  static std::shared_ptr<T> Load(std::string_view path);
  // The same load, done on the main thread in the routine phase of the next
  // frame step, so the task never completes during the call.
  template <class T>
  static Task<std::shared_ptr<T>> LoadAsync(std::string path);
  // Loads a template and builds it under `parent`; null when it did not load.
  static SceneObject* InstantiateTemplate(std::string_view path, SceneObject* parent = nullptr);

  static std::shared_ptr<Resource> LoadResource(std::string_view path);
  // The file of `path` with exactly this extension (".model.json"), cached
  // apart from the other files that share the path.
  static std::shared_ptr<Resource> LoadResource(std::string_view path, std::string_view extension);
  // Whether a load of `path` would find a file (or a cached resource),
  // without loading it or logging anything: for callers whose missing
  // content is silent by design (the sound manager's clips). A refused path
  // is not there.
  static bool Exists(std::string_view path);
  static void ClearCache();
  // Forgets the cached resources that nobody else holds; held ones stay, so
  // loading them again gives the same object.
  static void UnloadUnused();

private:
  static void ReportWrongClass(std::string_view path, const Resource& resource, const std::type_info& wanted);
};

// ----- templates

template <class T>
std::shared_ptr<T> Resources::Load(std::string_view path) {
  static_assert(std::is_base_of_v<Resource, T>, "Load takes a resource class");
  std::shared_ptr<Resource> resource;
  if constexpr (requires { T::kExtension; }) resource = LoadResource(path, T::kExtension);
  else resource = LoadResource(path);
  if (!resource) return nullptr;
  std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(resource);
  if (!typed) ReportWrongClass(path, *resource, typeid(T));
  return typed;
}

template <class T>
Task<std::shared_ptr<T>> Resources::LoadAsync(std::string path) {
  // Queued work must be copyable; the source is shared with it. When the
  // world goes before the work runs, the source is dropped and the task
  // fails as abandoned.
  auto source = std::make_shared<TaskSource<std::shared_ptr<T>>>();
  Task<std::shared_ptr<T>> task = source->GetTask();
  World::Current().MainThread().Post([source, path = std::move(path)] { source->SetResult(Load<T>(path)); });
  return task;
}

} // namespace Corvel
