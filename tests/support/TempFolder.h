#pragma once
// A fresh folder under the system's temporary directory, removed with
// everything in it when the test ends.
#include <filesystem>
#include <string_view>

namespace ZarvoTest {

class TempFolder {
public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return _path; }
  // Writes `content` to the relative path, making folders on the way.
  std::filesystem::path Write(std::string_view relative, std::string_view content) const;

private:
  std::filesystem::path _path;
};

} // namespace ZarvoTest
