// Fuzzes the block engine's "code.txt": the input is written as that file in
// the saves folder (a temporary one) and read back into a block of the
// scene's programming environment, as the engine's own tools load it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <unistd.h>

#include "blocks/Pyx_BlockTypes.h"
#include "blocks/Pyx_ProgramBuilder.h"
#include "blocks/serializer/Pyx_BlocksSerializer.h"
#include "blocks/serializer/Pyx_DataFolder.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace {

struct Scene {
  Corvel::World world;
  Pyx_ProgramBuilder program;
  std::filesystem::path folder;
};

Scene* TheScene() {
  static Scene* scene = [] {
    Corvel::Log::SetConsoleEnabled(false);
    RegisterBlockTypes();
    auto* made = new Scene();
    made->folder = std::filesystem::temp_directory_path() / ("zarvo-fuzz-code-" + std::to_string(::getpid()));
    std::filesystem::create_directories(made->folder / "Saves");
    Pyx_DataFolder::Set(made->folder);
    // The scene itself stays to the end (its blocks outlive static teardown).
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(Pyx_DataFolder::Get(), ignored);
    });
    return made;
  }();
  return scene;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Scene* scene = TheScene();
  {
    std::ofstream out(Pyx_DataFolder::SavesFolder() / "code.txt", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  if (Corvel::SceneObject* block = Pyx_BlocksSerializer::Load()) Corvel::DestroyImmediate(block);
  scene->program.Env()->ClearBlocks();
  scene->world.Step();
  return 0;
}
