#pragma once
// Base of everything the resource store hands out: templates now, clips and
// pictures later. Resources are shared and immutable once imported.
#include <string>

namespace Corvel {

class Resource {
public:
  Resource() = default;
  virtual ~Resource();
  Resource(const Resource&) = delete;
  Resource& operator=(const Resource&) = delete;

  // The store path it was loaded from ("01. Levels/Level01-03"); empty when
  // it was made in code.
  const std::string& ResourcePath() const { return _resourcePath; }

private:
  friend class Resources;
  std::string _resourcePath;
};

} // namespace Corvel
