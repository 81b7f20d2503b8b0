/*
 * Turns sound names into clips and plays them on the sources that Awake adds. A play call checks
 * HEngineBase::Sound, looks the name up in the cache for its kind (music, ambient or effect),
 * loads on a miss and only then touches a source, so a failed call leaves what is playing alone.
 * Update advances two timed jobs from state the play calls leave behind: the cross-fade set by
 * PlayBGM and the repeat set by PlayEnvBGM3. Asynchronous effects suspend while a clip loads and
 * check that the manager still exists before they use it again.
 */
#include "framework/sound/HSoundManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "framework/asset/HAssetManager.h"
#include "framework/schedule/HEngineBase.h"
#include "framework/schedule/HLogger.h"

namespace Halvorn {

namespace {

// Volume units per second by which a cross-fade raises the new music and
// lowers the old; from the starting 0.1 to full volume it takes 1.8 s.
constexpr float kFadeSpeed = 0.5f;
// The new music of a cross-fade starts this loud.
constexpr float kFadeStartVolume = 0.1f;
// Must stay above 0: PlayEffectAsync places the sound only when the maximum distance is positive.
constexpr float kPositionalMaxDistance = 10.0f;

} // namespace

// ----- lifecycle

// The sources' order is part of the manager's contract: music, the three
// ambient sounds, the fading music, effects.
void HSoundManager::Awake() {
  _instance = this;
  Corvel::SceneObject* holder = Owner();
  _bgmAudio = holder->AddComponent<Corvel::AudioSource>();
  _envAudio = holder->AddComponent<Corvel::AudioSource>();
  _envAudio2 = holder->AddComponent<Corvel::AudioSource>();
  _envAudio3 = holder->AddComponent<Corvel::AudioSource>();
  _bgmAudio2 = holder->AddComponent<Corvel::AudioSource>();
  _effectAudio = holder->AddComponent<Corvel::AudioSource>();
  // Loaded ahead so the first PlayBGM of either finds its clip in _bgms. The results can be
  // ignored, because PlayBGM tries the load again for a name that is not there.
  LoadBGM("MainBGM");
  LoadBGM("BattleBGM");
}

void HSoundManager::Update() {
  StepCrossFade();
  StepEnvRepeat();
}

void HSoundManager::StepCrossFade() {
  if (!_fadeInOutBGM || !_bgmAudio || !_bgmAudio2) return;
  float step = kFadeSpeed * Corvel::Time::deltaTime();
  _bgmAudio->SetVolume(std::min(1.0f, _bgmAudio->Volume() + step));
  _bgmAudio2->SetVolume(std::max(0.0f, _bgmAudio2->Volume() - step));
  // The new music alone decides when the fade ends. With a target of 0.4 it needs (0.4 - 0.1) /
  // 0.5 = 0.6 s; old music that began at 0.4 has then fallen to about 0.1 and is stopped there.
  if (_bgmAudio->Volume() >= _fadeInOutVolume) {
    _fadeInOutBGM = false;
    _bgmAudio2->Stop();
  }
}

void HSoundManager::StepEnvRepeat() {
  if (!_envSoundName) return;
  // Checked once per frame, so a repeat comes in the first Update past the interval. PlayEnvBGM3
  // then counts from the actual restart, so a late frame shifts the later repeats instead of being
  // caught up.
  if (Corvel::Time::time() - _envSoundPlayTime > _envSoundTime) {
    // Copied because PlayEnvBGM3 takes the name by reference and assigns _envSoundName itself.
    std::string name = *_envSoundName;
    PlayEnvBGM3(name, _envSoundTime, 1.0f);
  }
}

// ----- volume

// Above 1 a cross-fade could never reach its target: sources stop at 1.
void HSoundManager::Set_volume(float volume) {
  _volume_ = std::clamp(volume, 0.0f, 1.0f);
  ApplyVolumes();
}

void HSoundManager::SetMusicVolume(float volume) {
  // Master and split are each kept within 0 to 1, so their product is too: master 0.5 and music
  // 0.4 give a music level of 0.2.
  _musicVolume = std::clamp(volume, 0.0f, 1.0f);
  ApplyVolumes();
}

void HSoundManager::SetEffectVolume(float volume) {
  _effectVolume = std::clamp(volume, 0.0f, 1.0f);
  ApplyVolumes();
}

// The music fading out keeps falling from where it was.
void HSoundManager::ApplyVolumes() {
  for (auto* source : {_bgmAudio.Get(), _envAudio.Get(), _envAudio2.Get(), _envAudio3.Get()}) {
    if (source) source->SetVolume(MusicLevel());
  }
  if (_effectAudio) _effectAudio->SetVolume(EffectLevel());
}

// ----- music

bool HSoundManager::LoadBGM(const std::string& name) {
  ClipPtr clip = LoadClip(_folder + "/" + name);
  // A missing clip is not stored, so a later request for the name looks in the store again.
  if (!clip) return false;
  _bgms[name] = std::move(clip);
  return true;
}

void HSoundManager::PlayBGM(const std::string& name, BgmLoop loop, BgmFade fade) {
  const bool fadeInOut = fade == BgmFade::Yes;
  if (!HEngineBase::Sound || !_bgmAudio || !_bgmAudio2) return;
  // Comes before _prevBgmName is written: a name without a clip leaves the current music and its
  // name as they were.
  if (!_bgms.contains(name) && !LoadBGM(name)) return;
  if (name == _prevBgmName) return;
  _prevBgmName = name;

  // The old music goes on where it was on the second source, to fade out.
  if (fadeInOut && _bgmAudio->Clip()) {
    // Clip, volume and position are read from _bgmAudio, so this must come before it is stopped
    // and given the new clip.
    _bgmAudio2->SetClip(_bgmAudio->Clip());
    _bgmAudio2->SetVolume(_bgmAudio->Volume());
    _bgmAudio2->SetTime(_bgmAudio->Time());
    _bgmAudio2->Play();
  }
  _bgmAudio->Stop();
  _bgmAudio->SetClip(_bgms[name]);
  _bgmAudio->SetLoop(loop == BgmLoop::Yes);
  _bgmAudio->SetVolume(kFadeStartVolume);
  if (!fadeInOut) _bgmAudio->SetVolume(MusicLevel());
  _bgmAudio->Play();

  _fadeInOutBGM = fadeInOut;
  // The target is fixed here for StepCrossFade, which compares the rising volume with it.
  _fadeInOutVolume = MusicLevel();
}

void HSoundManager::SetBGMPitch(float pitch) {
  if (_bgmAudio) _bgmAudio->SetPitch(pitch);
}

void HSoundManager::StopBGM() {
  HLogger::Write("StopBGM");
  if (_bgmAudio) _bgmAudio->Stop();
  // Without this, PlayBGM would take the stopped music for the current one and refuse to start it
  // again.
  _prevBgmName.clear();
}

// ----- ambient sounds

HSoundManager::ClipPtr HSoundManager::FindEnvClip(const std::string& name) {
  if (auto hit = _envBgms.find(name); hit != _envBgms.end()) return hit->second;
  ClipPtr clip = LoadClip(_folder + "/Env/" + name);
  if (!clip) return nullptr;
  HLogger::Write("Load EnvSound:{0}", name);
  _envBgms[name] = clip;
  return clip;
}

HSoundManager::ClipPtr HSoundManager::PlayEnvOn(Corvel::AudioSource* source, const std::string& name, bool loop,
                                                float volumeScale) {
  if (!HEngineBase::Sound || !source) return nullptr;
  // The clip is looked up before the source is stopped, so an unknown name does not cut off the
  // sound already playing.
  ClipPtr clip = FindEnvClip(name);
  if (!clip) return nullptr;
  source->Stop();
  source->SetClip(clip);
  source->SetLoop(loop);
  source->SetVolume(MusicLevel() * volumeScale);
  source->Play();
  return clip;
}

HSoundManager::ClipPtr HSoundManager::PlayEnvBGM(const std::string& name, float volumeScale) {
  return PlayEnvOn(_envAudio.Get(), name, true, volumeScale);
}

HSoundManager::ClipPtr HSoundManager::PlayEnvBGM2(const std::string& name, float volumeScale) {
  return PlayEnvOn(_envAudio2.Get(), name, true, volumeScale);
}

HSoundManager::ClipPtr HSoundManager::PlayEnvBGM3(const std::string& name, float time, float volumeScale) {
  ClipPtr clip = PlayEnvOn(_envAudio3.Get(), name, false, volumeScale);
  // The repeat state changes only after a successful start; a failed call leaves an earlier repeat
  // running with its own name and interval.
  if (!clip) return nullptr;
  _envSoundName = name;
  _envSoundTime = time;
  _envSoundPlayTime = Corvel::Time::time();
  return clip;
}

void HSoundManager::StopEnvBGM() {
  for (auto* source : {_envAudio.Get(), _envAudio2.Get(), _envAudio3.Get()}) {
    if (source) source->Stop();
  }
  // Ends the repeat as well; otherwise StepEnvRepeat would start the third sound again once its
  // interval had passed.
  _envSoundName.reset();
}

// ----- effects

HSoundManager::ClipPtr HSoundManager::FindEffectClip(const std::string& name) {
  // The cache is shared with FindEffectClipAsync, so a null entry left there counts as a hit and
  // returns null without a load.
  if (auto hit = _effectSounds.find(name); hit != _effectSounds.end()) return hit->second;
  ClipPtr clip = LoadClip(_folder + "/" + name);
  if (clip) _effectSounds[name] = clip;
  return clip;
}

// The null entry written first keeps a second request of the same name from
// starting a second load, and after a failed load keeps the name silent.
Corvel::Task<HSoundManager::ClipPtr> HSoundManager::FindEffectClipAsync(std::string name) {
  // A request made while the same name is loading gets the null entry at once; it does not wait
  // for the clip.
  if (auto hit = _effectSounds.find(name); hit != _effectSounds.end()) co_return hit->second;
  _effectSounds[name] = nullptr;
  Corvel::Ref<HSoundManager> self(this);
  ClipPtr clip = co_await HAssetManager::LoadAsync<Corvel::AudioClip>(EffectBasePath + "/" + name, false);
  // The map belongs to the manager, which may have been destroyed during the load, so it is
  // written only while self still holds. The clip is returned either way.
  if (clip && self) _effectSounds[name] = clip;
  co_return clip;
}

void HSoundManager::PlayOnEffectSource(const ClipPtr& clip, float volumeScale, int iLoopNum) {
  if (!_effectAudio) return;
  float volume = EffectLevel() * volumeScale;
  _effectAudio->SetLoop(iLoopNum < 0);
  _effectAudio->SetVolume(volume);
  _effectAudio->PlayOneShot(clip, volume);
}

HSoundManager::ClipPtr HSoundManager::PlayEffectSync(const std::string& name, float volumeScale, int iLoopNum) {
  if (!HEngineBase::Sound) return nullptr;
  ClipPtr clip = FindEffectClip(name);
  if (!clip) return nullptr;
  PlayOnEffectSource(clip, volumeScale, iLoopNum);
  return clip;
}

Corvel::Task<HSoundManager::ClipPtr> HSoundManager::PlayEffectAsync(std::string name, float volumeScale,
                                                                    int iLoopNum) {
  if (!HEngineBase::Sound) co_return nullptr;
  Corvel::Ref<HSoundManager> self(this);
  ClipPtr clip = co_await FindEffectClipAsync(std::move(name));
  // Tests self after the await because the manager can go away while the clip loads, and
  // PlayOnEffectSource uses its members.
  if (!clip || !self) co_return nullptr;
  PlayOnEffectSource(clip, volumeScale, iLoopNum);
  co_return clip;
}

Corvel::Task<HSoundManager::ClipPtr> HSoundManager::PlayEffectAsync(std::string name, Corvel::Vector3 position,
                                                                    float min_distance, float max_distance,
                                                                    float volumeScale, int iLoopNum) {
  if (!HEngineBase::Sound) co_return nullptr;
  Corvel::Ref<HSoundManager> self(this);
  ClipPtr clip = co_await FindEffectClipAsync(std::move(name));
  if (!clip || !self) co_return nullptr;
  // With 0 or less the effect plays without moving anything. Distances and position set here stay
  // in force afterwards, since the overload without a position sets neither.
  if (max_distance > 0) {
    if (_effectAudio) {
      _effectAudio->SetMinDistance(min_distance);
      _effectAudio->SetMaxDistance(max_distance);
    }
    // The manager's object carries every source, so they all move with it.
    GetTransform()->SetPosition(position);
  }
  PlayOnEffectSource(clip, volumeScale, iLoopNum);
  co_return clip;
}

void HSoundManager::PlayEffect(const std::string& name, float volumeScale, int iLoopNum) {
  // The task takes its own copy of the name, so the caller's string need not outlive this call.
  Corvel::Forget(PlayEffectAsync(name, volumeScale, iLoopNum), "HSoundManager.PlayEffect " + name);
}

void HSoundManager::PlayEffect(const std::string& name, Corvel::Vector3 position, float min_distance,
                               float max_distance, float volumeScale, int iLoopNum) {
  Corvel::Forget(PlayEffectAsync(name, position, min_distance, max_distance, volumeScale, iLoopNum),
                 "HSoundManager.PlayEffect " + name);
}

void HSoundManager::PlayEffect(const std::string& name, Corvel::Vector3 position) {
  PlayEffect(name, position, 0.0f, kPositionalMaxDistance, 1.0f, 0);
}

void HSoundManager::PlayEffect(const std::string& name, Corvel::Vector3 position, float volumeScale) {
  PlayEffect(name, position, 0.0f, kPositionalMaxDistance, volumeScale, 0);
}

void HSoundManager::StopEffect() {
  if (_effectAudio) _effectAudio->Stop();
}

void HSoundManager::StopAll() {
  StopBGM();
  StopEnvBGM();
  StopEffect();
}

HSoundManager::ClipPtr HSoundManager::LoadClip(const std::string& path) {
  // Asking first keeps a missing path from reaching Load; callers treat the null as nothing to
  // play.
  if (!Corvel::Resources::Exists(path)) return nullptr;
  return Corvel::Resources::Load<Corvel::AudioClip>(path);
}

} // namespace Halvorn
