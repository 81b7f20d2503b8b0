#pragma once
// The game's sounds through six audio sources on the manager's own scene
// object: music with an optional cross-fade, three ambient sounds, and all
// effects as overlapping one-shots on one source. Clips come from the
// resource store's "07. Sound" folder and are kept by name; a name the store
// lacks plays nothing, returns null and changes nothing, without a message.
// HEngineBase::Sound switches every play operation off; stops still work.
//
// One manager exists, placed in the start-up scene; Instance() reaches it
// once it has been created. Main thread only; asynchronous effect loads
// resume on the main thread.
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/async/Task.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Halvorn {

class HSoundManager : public Corvel::Behaviour {
public:
  using ClipPtr = std::shared_ptr<Corvel::AudioClip>;
  // Whether a music starts again from the top when it ends.
  enum class BgmLoop : bool { No, Yes };
  // Whether the old music fades out on the second source as the new one rises.
  enum class BgmFade : bool { No, Yes };

  // Set when the manager is created; null before, and once it is gone.
  static HSoundManager* Instance() { return _instance.Get(); }

  // Resource folder of music, effects and ambient sounds.
  static inline std::string _folder = "07. Sound";
  // Base path of effects loaded asynchronously ("{EffectBasePath}/{name}",
  // through the asset manager and its default kind).
  static inline std::string EffectBasePath = ".";

  // The master volume, 0 to 1. Writing it applies it at once to the music,
  // the three ambient sources and the effects, but not to music fading out.
  float _volume() const { return _volume_; }
  void Set_volume(float volume);
  // Our own split under the master volume, so the settings' music and
  // effect volumes apply each to its own sounds: music and the ambient
  // sounds play at master × MusicVolume, effects at master × EffectVolume.
  // Both are 1 at first, which leaves the master volume alone as before;
  // writing one applies it at once to the same sources as the master.
  float MusicVolume() const { return _musicVolume; }
  void SetMusicVolume(float volume);
  float EffectVolume() const { return _effectVolume; }
  void SetEffectVolume(float volume);

  // ----- music
  // Starts `name` unless it already plays; with BgmFade::Yes the old music
  // goes on on the second source and fades out while the new one rises.
  void PlayBGM(const std::string& name, BgmLoop loop = BgmLoop::Yes, BgmFade fadeInOut = BgmFade::No);
  void SetBGMPitch(float pitch);
  void StopBGM();

  // ----- ambient sounds
  // Looping ambient sounds 1 and 2, at master × `volumeScale`.
  ClipPtr PlayEnvBGM(const std::string& name, float volumeScale = 1.0f);
  ClipPtr PlayEnvBGM2(const std::string& name, float volumeScale = 1.0f);
  // Ambient sound 3, not looping, started again every `time` seconds of game time.
  ClipPtr PlayEnvBGM3(const std::string& name, float time, float volumeScale = 1.0f);
  void StopEnvBGM();

  // ----- effects
  // Loaded from the store on first use, then played as a one-shot.
  ClipPtr PlayEffectSync(const std::string& name, float volumeScale = 1.0f, int iLoopNum = 0);
  // As PlayEffectSync with the clip from the asynchronous effect cache: the
  // first request of a name leaves a null entry while it loads, and a failed
  // load leaves it null for good, so that name stays silent.
  Corvel::Task<ClipPtr> PlayEffectAsync(std::string name, float volumeScale = 1.0f, int iLoopNum = 0);
  // With a maximum distance above 0, the effect source takes the distances
  // and the manager's object moves to `position` before the clip plays.
  Corvel::Task<ClipPtr> PlayEffectAsync(std::string name, Corvel::Vector3 position, float min_distance,
                                        float max_distance, float volumeScale = 1.0f, int iLoopNum = 0);
  // PlayEffectAsync without waiting; a failure is logged.
  void PlayEffect(const std::string& name, float volumeScale = 1.0f, int iLoopNum = 0);
  void PlayEffect(const std::string& name, Corvel::Vector3 position, float min_distance, float max_distance,
                  float volumeScale, int iLoopNum);
  // Positional with the distances 0 and 10.
  void PlayEffect(const std::string& name, Corvel::Vector3 position);
  void PlayEffect(const std::string& name, Corvel::Vector3 position, float volumeScale);
  void StopEffect();

  void StopAll();

  // ----- state, for whoever needs to look
  const std::string& PrevBgmName() const { return _prevBgmName; }
  bool IsFadingBGM() const { return _fadeInOutBGM; }
  const std::optional<std::string>& EnvSoundName() const { return _envSoundName; }

protected:
  void Awake() override;
  void Update() override;

private:
  bool LoadBGM(const std::string& name);
  ClipPtr FindEnvClip(const std::string& name);
  ClipPtr FindEffectClip(const std::string& name);
  Corvel::Task<ClipPtr> FindEffectClipAsync(std::string name);
  ClipPtr PlayEnvOn(Corvel::AudioSource* source, const std::string& name, bool loop, float volumeScale);
  void PlayOnEffectSource(const ClipPtr& clip, float volumeScale, int iLoopNum);
  void StepCrossFade();
  void StepEnvRepeat();
  void ApplyVolumes();
  float MusicLevel() const { return _volume_ * _musicVolume; }
  float EffectLevel() const { return _volume_ * _effectVolume; }

  // Missing clips are silent by design here.
  static ClipPtr LoadClip(const std::string& path);

  static inline Corvel::Ref<HSoundManager> _instance;

  std::unordered_map<std::string, ClipPtr> _bgms;
  std::unordered_map<std::string, ClipPtr> _effectSounds;
  std::unordered_map<std::string, ClipPtr> _envBgms;
  Corvel::Ref<Corvel::AudioSource> _bgmAudio;
  Corvel::Ref<Corvel::AudioSource> _bgmAudio2;
  Corvel::Ref<Corvel::AudioSource> _envAudio;
  Corvel::Ref<Corvel::AudioSource> _envAudio2;
  Corvel::Ref<Corvel::AudioSource> _envAudio3;
  Corvel::Ref<Corvel::AudioSource> _effectAudio;
  bool _fadeInOutBGM = false;
  float _fadeInOutVolume = 0;
  float _envSoundTime = 0;
  double _envSoundPlayTime = 0;
  std::optional<std::string> _envSoundName;
  float _volume_ = 1;
  std::string _prevBgmName;
  float _musicVolume = 1;
  float _effectVolume = 1;
};

} // namespace Halvorn
