/*
 * Plays clips from a list by index and converts that list to names and to and from resource paths.
 * IndexOf turns a name into the index PlaySound takes; its -1 for an unknown name is outside the
 * accepted range, so a failed lookup plays nothing.
 */
#include "blocks/samples/Pyx_AudioManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/resources/Resources.h"

void Pyx_AudioManager::Awake() {
  if (!instance) instance = this;
  if (!source) source = GetComponent<Corvel::AudioSource>();
}

void Pyx_AudioManager::PlaySound(int audioIndex) {
  if (audioIndex < 0 || audioIndex >= static_cast<int>(audiosArray.size()) || !source) return;
  source->SetClip(audiosArray[static_cast<std::size_t>(audioIndex)]);
  source->Play();
}

int Pyx_AudioManager::IndexOf(const std::string& clipName) const {
  for (std::size_t i = 0; i < audiosArray.size(); ++i) {
    if (audiosArray[i] && audiosArray[i]->Name() == clipName) return static_cast<int>(i);
  }
  return -1;
}

std::vector<std::string> Pyx_AudioManager::ClipNames() const {
  std::vector<std::string> names;
  // An empty slot gives an empty text instead of being skipped, so a name's position in the result
  // is still its clip's index.
  for (const auto& clip : audiosArray) names.push_back(clip ? clip->Name() : std::string());
  return names;
}

std::vector<std::string> Pyx_AudioManager::ClipPaths() const {
  std::vector<std::string> paths;
  for (const auto& clip : audiosArray) paths.push_back(clip ? clip->ResourcePath() : std::string());
  return paths;
}

void Pyx_AudioManager::SetClipPaths(const std::vector<std::string>& paths) {
  audiosArray.clear();
  for (const auto& path : paths) audiosArray.push_back(Corvel::Resources::Load<Corvel::AudioClip>(path));
}
