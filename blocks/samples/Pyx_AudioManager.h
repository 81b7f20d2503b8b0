#pragma once
// The small audio player of the sample sound block: a list of clips and a
// source to play them on. The first one created is the instance.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Corvel {
class AudioSource;
}

class Pyx_AudioManager : public Corvel::Behaviour {
public:
  static inline Corvel::Ref<Pyx_AudioManager> instance;

  // Sets clip `audioIndex` on the source and plays it; nothing for an index
  // outside the list.
  void PlaySound(int audioIndex);
  // The index of the clip of that name, or -1.
  int IndexOf(const std::string& clipName) const;
  std::vector<std::string> ClipNames() const;

  // The clips' resource paths, the form layouts write.
  std::vector<std::string> ClipPaths() const;
  void SetClipPaths(const std::vector<std::string>& paths);

  std::vector<std::shared_ptr<Corvel::AudioClip>> audiosArray;
  Corvel::Ref<Corvel::AudioSource> source;

protected:
  void Awake() override;
};
