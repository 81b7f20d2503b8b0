/*
 * Turns a resource path into an OpenGL texture with a full mipmap chain and remembers the result.
 * Get answers from the map and calls Load only for a path it has not met. Load checks the path,
 * finds a file, decodes it and uploads it, returning a Picture with texture 0 if a step before the
 * upload fails. Textures live until the cache is destroyed, and loading and destruction both need
 * the GL context current.
 */
#include "engine/platform/desktop/PictureCache.h"

#include <filesystem>

#include <stb_image.h>

#include "engine/log/Log.h"
#include "engine/platform/desktop/MipLevels.h"
#include "engine/resources/ResourcePath.h"
#include "engine/resources/Resources.h"

namespace Corvel::Desktop {

namespace {

// Every level down to 1 × 1 into the bound texture, each made from the last.
void UploadSmallerLevels(const stbi_uc* pixels, int width, int height) {
  MipLevel level{width, height, {}};
  const std::uint8_t* above = pixels;
  // Runs until both sides are 1, so an 8 × 1 level still continues. Index starts at 1 because Load
  // has already uploaded level 0.
  for (int index = 1; level.width > 1 || level.height > 1; ++index) {
    level = HalfLevel(above, level.width, level.height);
    glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 level.rgba.data());
    // The assignment above replaced the storage `above` pointed into, so it must be aimed at the
    // new level before the next pass.
    above = level.rgba.data();
  }
}

} // namespace

PictureCache::~PictureCache() {
  for (auto& [path, picture] : _pictures) {
    if (picture.texture) glDeleteTextures(1, &picture.texture);
  }
}

const Picture& PictureCache::Get(const std::string& resourcePath) {
  auto hit = _pictures.find(resourcePath);
  if (hit != _pictures.end()) return hit->second;
  // Failures are stored too, so a bad path is not looked up or logged again. The returned
  // reference survives later insertions, because an unordered_map does not move its elements when
  // it rehashes.
  return _pictures.emplace(resourcePath, Load(resourcePath)).first->second;
}

Picture PictureCache::Load(const std::string& resourcePath) const {
  Picture picture;
  if (auto problem = ResourcePath::Problem(resourcePath)) {
    Log::Error("Pictures: refused path '{0}': {1}", ResourcePath::Printable(resourcePath), *problem);
    return picture;
  }
  std::filesystem::path file;
  for (const char* extension : {".png", ".jpg"}) {
    std::filesystem::path candidate = Resources::Root() / (resourcePath + extension);
    std::error_code error;
    // The error_code overload makes a failed query count as no file instead of throwing. A .png
    // wins over a .jpg of the same name.
    if (std::filesystem::is_regular_file(candidate, error)) {
      file = candidate;
      break;
    }
  }
  if (file.empty()) {
    Log::Warning("Pictures: no picture at '{0}' (looked for .png and .jpg under {1})", resourcePath,
                 Resources::Root().string());
    return picture;
  }
  int channels = 0;
  // The final 4 asks for RGBA whatever the file holds, matching the upload format below;
  // `channels` only receives the file's own count.
  stbi_uc* pixels = stbi_load(file.string().c_str(), &picture.width, &picture.height, &channels, 4);
  if (!pixels) {
    Log::Error("Pictures: {0} cannot be read: {1}", file.string(), stbi_failure_reason());
    return picture;
  }
  glGenTextures(1, &picture.texture);
  glBindTexture(GL_TEXTURE_2D, picture.texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  UploadSmallerLevels(pixels, picture.width, picture.height);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // Clamping stops linear filtering from blending an edge with the opposite one, as the default
  // repeat would.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_2D, 0);
  stbi_image_free(pixels);
  return picture;
}

} // namespace Corvel::Desktop
