#pragma once
// Textures of the pictures UI images name by resource path ("UI/Button"),
// read from the resource store's ".png" (or ".jpg") files on first use. A
// picture that is missing or unreadable is logged once and drawn as its
// image's plain colour.
#include <string>
#include <unordered_map>

#include <epoxy/gl.h>

namespace Corvel::Desktop {

struct Picture {
  GLuint texture = 0;  // 0 when it did not load
  int width = 0;
  int height = 0;
};

class PictureCache {
public:
  PictureCache() = default;
  ~PictureCache();
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;

  const Picture& Get(const std::string& resourcePath);

private:
  Picture Load(const std::string& resourcePath) const;

  std::unordered_map<std::string, Picture> _pictures;
};

} // namespace Corvel::Desktop
