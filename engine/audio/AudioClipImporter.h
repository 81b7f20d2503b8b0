#pragma once
// Turns ".wav" and ".ogg" files of the resource store into AudioClips with
// libsndfile. Integer samples come out as floats from -1 to 1; a file that
// libsndfile cannot read gives one error naming the file and no clip.
// Sounds longer than kStreamFromSeconds (the music) are not decoded here:
// they become streamed clips that read only the file's header, so loading
// the lobby music costs neither start-up time nor megabytes of samples.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/resources/ImportSource.h"

namespace Corvel {

class AudioClipImporter {
public:
  // Effects and jingles last a few seconds, music loops fifteen or more.
  static constexpr double kStreamFromSeconds = 10.0;

  // The resource store's importer for both extensions.
  static std::shared_ptr<Resource> Import(const ImportSource& source);
  // The same read, for tools and tests that hold a file rather than a store
  // path; `sourceName` names the file in messages.
  static std::shared_ptr<AudioClip> ReadFile(const std::filesystem::path& file, const std::string& sourceName);
  // A streamed clip of `file` whatever its length; no clip when its header
  // cannot be read.
  static std::shared_ptr<AudioClip> OpenStreamed(const std::filesystem::path& file, const std::string& sourceName);
};

} // namespace Corvel
