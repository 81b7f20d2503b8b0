// Fuzzes what a program file reaches: the XML reader on its own, and the
// file loader that splits a file at its "#" lines and rebuilds every block
// into a programming environment. Besides crashes and sanitizer reports it
// checks one promise: a block that reads is written back to XML that reads
// as the same records.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "blocks/Pyx_BlockTypes.h"
#include "blocks/Pyx_ProgramBuilder.h"
#include "blocks/serializer/Pyx_BlocksSerializer.h"
#include "blocks/serializer/Pyx_ProgramFile.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace {

struct Scene {
  Corvel::World world;
  Pyx_ProgramBuilder program;
  std::filesystem::path file;
};

Scene* TheScene() {
  static Scene* scene = [] {
    Corvel::Log::SetConsoleEnabled(false);
    RegisterBlockTypes();
    auto* made = new Scene();
    made->file = std::filesystem::temp_directory_path() / ("zarvo-fuzz-" + std::to_string(::getpid()) + ".Pyx");
    return made;
  }();
  return scene;
}

void CheckRoundTrip(const std::string& text) {
  auto read = Pyx_BlocksSerializer::XMLToSerializable(text);
  if (!read) return;
  std::string error;
  auto again = Pyx_BlocksSerializer::XMLToSerializable(Pyx_BlocksSerializer::SerializableToXML(*read), &error);
  if (!again || !(*again == *read)) {
    std::fprintf(stderr, "a block read from XML did not read back the same after writing: %s\n", error.c_str());
    std::abort();
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Scene* scene = TheScene();
  const std::string text(reinterpret_cast<const char*>(data), size);
  CheckRoundTrip(text);
  {
    std::ofstream out(scene->file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
  }
  Pyx_ProgramFile::Load(scene->file, scene->program.Env());
  scene->program.Env()->ClearBlocks();
  scene->world.Step();
  return 0;
}
